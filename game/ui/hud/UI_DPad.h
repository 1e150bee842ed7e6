#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Image;
} // namespace engine

// The direction pad of the button control scheme. Before its first frame it shows itself when
// the saved scheme is the pad. Every frame, shown or not, it lights its images by the active
// device's left stick: left or right (with the top corner of that side) within |y| < 0.5, the
// top with both corners at y >= 0.5 (x not 0), the bottom at y <= -0.5.
class UI_DPad : public Quillon::SingletonGame<UI_DPad> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> JoyStickControl;  // the pad control feeding the left stick
    engine::Ref<engine::Image> PadLeft;
    engine::Ref<engine::Image> PadRight;
    engine::Ref<engine::Image> PadTop;
    engine::Ref<engine::Image> PadBottom;
    engine::Ref<engine::Image> PadTopLeft;   // shown only while lit
    engine::Ref<engine::Image> PadTopRight;  // shown only while lit
    glm::vec4 ColorValuePress{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 ColorValueIdle{1.0f, 1.0f, 1.0f, 0.5f};

    void OnStart() override;
    void OnUpdate() override;
    void Show();
    void Hide();
    void ResetDPad();

private:
    void Light(engine::Image* image) const;
};
