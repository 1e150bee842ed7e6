/*
 * Rebuilds the pad's look from nothing on each update: ResetDPad returns the images to idle, then
 * OnUpdate lights those that match the stick. No lit state carries over, so releasing the stick
 * clears the pad at the next update.
 */
#include "game/ui/hud/UI_DPad.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputService.h"
#include "engine/ui/Image.h"
#include "game/data/ZubSave.h"

void UI_DPad::OnStart() {
    // Another saved scheme leaves the panel and control as the scene set them, since nothing is
    // hidden here.
    if (ZubSave::GetSettingControlIndex() == 0) Show();
}

void UI_DPad::Show() {
    if (engine::GameObject* p = Panel.Get()) p->SetActive(true);
    if (engine::GameObject* c = JoyStickControl.Get()) c->SetActive(true);
}

void UI_DPad::Hide() {
    if (engine::GameObject* p = Panel.Get()) p->SetActive(false);
    if (engine::GameObject* c = JoyStickControl.Get()) c->SetActive(false);
}

void UI_DPad::ResetDPad() {
    for (engine::Image* image : {PadLeft.Get(), PadRight.Get(), PadTop.Get(), PadBottom.Get(), PadTopLeft.Get(), PadTopRight.Get()})
        if (image) image->color = ColorValueIdle;
    if (engine::Image* i = PadTopLeft.Get()) i->gameObject().SetActive(false);
    if (engine::Image* i = PadTopRight.Get()) i->gameObject().SetActive(false);
}

void UI_DPad::Light(engine::Image* image) const {
    if (image) image->color = ColorValuePress;
}

void UI_DPad::OnUpdate() {
    ResetDPad();
    const engine::InputDevice* device = engine::Input::activeDevice();
    // No active device counts as a centred stick, which lights nothing.
    const glm::vec2 s = device ? device->leftStick : glm::vec2(0.0f);
    auto show = [](engine::Image* image) {
        if (image) image->gameObject().SetActive(true);
    };
    // Zero belongs to neither side, so with x at 0 only the bottom image can light.
    const bool left = s.x >= -1.0f && s.x < 0.0f;
    const bool right = s.x > 0.0f && s.x <= 1.0f;
    const bool middle = s.y > -0.5f && s.y < 0.5f;
    const bool up = s.y >= 0.5f;
    if (left && middle) {
        Light(PadLeft.Get());
        Light(PadTopLeft.Get());
        show(PadTopLeft.Get());
    }
    // A stick at (-0.3, 0.8) is left and up but not middle, so the top and both corners light
    // while the left image stays idle.
    if (left && up) {
        Light(PadTop.Get());
        Light(PadTopLeft.Get());
        Light(PadTopRight.Get());
        show(PadTopLeft.Get());
        show(PadTopRight.Get());
    }
    if (right && middle) {
        Light(PadRight.Get());
        Light(PadTopRight.Get());
        show(PadTopRight.Get());
    }
    if (right && up) {
        Light(PadTop.Get());
        Light(PadTopRight.Get());
        Light(PadTopLeft.Get());
        show(PadTopLeft.Get());
        show(PadTopRight.Get());
    }
    // At y = -0.5 middle is already false, so the bottom never lights together with a side.
    if (s.x >= -1.0f && s.x <= 1.0f && s.y <= -0.5f) Light(PadBottom.Get());
}
