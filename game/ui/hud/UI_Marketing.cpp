/*
 * Flips between two looks on _isHide, which is read before it is toggled: from false, the first H
 * press applies scale 0.01 and ColorFade.
 */
#include "game/ui/hud/UI_Marketing.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputService.h"
#include "engine/ui/Image.h"

void UI_Marketing::OnUpdate() {
    if (!engine::Input::GetKeyDown(engine::Key::H)) return;
    // Putting back writes scale 1 and opaque white, not remembered values.
    const float scale = _isHide ? 1.0f : 0.01f;
    const glm::vec4 colour = _isHide ? glm::vec4(1.0f) : ColorFade;
    for (const auto& ref : UiHideList)
        if (engine::GameObject* o = ref.Get()) o->transform().SetLocalScale(glm::vec3(scale));
    for (const auto& ref : UiFadeList)
        if (engine::Image* image = ref.Get()) image->color = colour;
    _isHide = !_isHide;
}
