#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine

// The screen-capture key: each H press shrinks the listed widgets to nothing and tints the
// listed images, or puts both back.
class UI_Marketing : public Quillon::MonoBase {
public:
    glm::vec4 ColorFade{1.0f};
    std::vector<engine::Ref<engine::GameObject>> UiHideList;
    std::vector<engine::Ref<engine::Image>> UiFadeList;

    void OnUpdate() override;
    bool IsHidden() const { return _isHide; }

private:
    bool _isHide = false;
};
