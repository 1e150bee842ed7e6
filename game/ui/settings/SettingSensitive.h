#pragma once

#include "engine/core/Handle.h"
#include "game/ui/settings/SettingBase.h"

#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

// The look-sensitivity slider, labelled with ten times its value rounded half to even.
class SettingSensitive : public SettingBase {
public:
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> TxtSensitive;

    void Show() override;
    void OnChange();
    static std::string Label(float sensitivity);
};
