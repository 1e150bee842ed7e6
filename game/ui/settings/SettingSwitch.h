#pragma once

#include "engine/core/Handle.h"
#include "game/ui/settings/SettingBase.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// An on/off switch row: the knob jumps between two places and one of two captions shows.
// The music and sound rows differ only in which switch of the sound service they work.
class SettingSwitch : public SettingBase {
public:
    engine::Ref<engine::Transform> SwitchIcon;
    glm::vec3 PositionOn{0.0f};
    engine::Ref<engine::GameObject> TxtOn;
    glm::vec3 PositionOff{0.0f};
    engine::Ref<engine::GameObject> TxtOff;

    void Show() override;
    void OnClick();
    void HideAllText();

protected:
    virtual bool IsOn() const = 0;
    virtual void TurnOn() const = 0;
    virtual void TurnOff() const = 0;

private:
    void Place(bool on);
};
