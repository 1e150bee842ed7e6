#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class PopupBase;

// The classroom view of the menu: panels over the 3D room, opened from a scene binding.
// Opening shows the board's lesson and the hero panel and hides the menu objects of
// HideList; closing is instant and brings them back. The scene gives the room's parts:
// UI_ClassroomBoard, UI_LessonStats, UI_LessonSteve, UI_ClassroomCamera and the touch areas.
class PopupClassroom : public Quillon::SingletonGame<PopupClassroom> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::GameObject> ButtonSteve;           // the hero button, on while a monster is shown
    std::vector<engine::Ref<engine::GameObject>> HideList;  // menu objects hidden while open

    void Show();
    void Hide();
    void HideAll(bool status);
    void OnClickBack();
    void OnClickSteveMap();
    void OnClickWiki();
    void ShowButtonSteve(bool status);
};
