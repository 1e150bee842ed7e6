#pragma once

#include "engine/core/Handle.h"
#include "game/ui/settings/SettingBase.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

// The camera-view row: third or first person, with arrows that wrap round the list.
class SettingCameraView : public SettingBase {
public:
    engine::Ref<engine::Text> TxtCamera;
    std::vector<std::string> CameraList{"THIRD PERSON", "FIRST PERSON"};  // by view type

    void Show() override;
    void OnClickNext();
    void OnClickPrev();

private:
    void Save();
    int _index = 0;
};
