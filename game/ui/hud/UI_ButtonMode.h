#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/ui/PointerEvents.h"
#include "game/foundation/MonoBase.h"

#include <string>
#include <vector>

namespace engine {
class Image;
} // namespace engine

// The day-and-night button: mode 0 or 1 (the stored "env_mode") picks the scene's sky and
// the button's two sprites from the lists at that index. A press flips the stored mode.
class UI_ButtonMode : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    engine::Ref<engine::Image> ButtonImage;
    engine::Ref<engine::Image> Icon;
    std::vector<engine::Material> ModeMatList;
    std::vector<std::string> SpriteList;
    std::vector<std::string> IconList;

    void OnStart() override;
    // A list without that index leaves its part as it is.
    void Change(int mode);
    void OnPointerDown(const engine::PointerEvent& eventData) override;
};
