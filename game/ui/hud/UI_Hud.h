#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The level's heads-up bar: the lesson label ("LESSON " and the lesson's number counted from
// 1), the pause button, and the on-screen controls that hazards hide and show together.
class UI_Hud : public Quillon::SingletonGame<UI_Hud> {
public:
    engine::Ref<engine::Text> TxtLevel;
    std::vector<engine::Ref<engine::GameObject>> ControlList;

    void OnStart() override;
    void ShowController(bool show);
    void OnClickPause();
};
