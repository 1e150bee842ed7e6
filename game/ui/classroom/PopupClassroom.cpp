/*
 * Opens and closes the classroom view and keeps the menu objects, the hero panel and the hero
 * button in step with it. Show fills the board and brings up the hero panel, which in turn hides
 * the monster's side panel. OnClickBack puts the side panel away and returns the camera to the
 * school placement before it closes the view.
 */
#include "game/ui/classroom/PopupClassroom.h"

#include "engine/core/GameObject.h"
#include "game/data/GameEnum.h"
#include "game/ui/classroom/PopupSteveMap.h"
#include "game/ui/classroom/PopupWiki.h"
#include "game/ui/classroom/UI_ClassroomBoard.h"
#include "game/ui/classroom/UI_ClassroomCamera.h"
#include "game/ui/classroom/UI_LessonStats.h"
#include "game/ui/classroom/UI_LessonSteve.h"
#include "game/ui/popups/PopupBase.h"

void PopupClassroom::Show() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Show();
    UI_ClassroomBoard::Instance()->Show();
    UI_LessonSteve::Instance()->Show();
    HideAll(false);
    // The hero panel is already up, so the button that leads to it stays off.
    ShowButtonSteve(false);
}

void PopupClassroom::Hide() {
    if (::PopupBase* popup = PopupBase.Get()) popup->Exit();
    HideAll(true);
}

// The flag is the active state given to the objects: false hides them, true brings them back.
// Empty references are skipped.
void PopupClassroom::HideAll(bool status) {
    for (const auto& object : HideList)
        if (engine::GameObject* o = object.Get()) o->SetActive(status);
}

void PopupClassroom::OnClickBack() {
    UI_LessonStats::Instance()->Hide();
    UI_ClassroomCamera::Instance()->Show(GameEnum::ClassroomCameraType::School);
    Hide();
}

void PopupClassroom::OnClickSteveMap() { PopupSteveMap::Instance()->Show(); }

void PopupClassroom::OnClickWiki() { PopupWiki::Instance()->Show(); }

void PopupClassroom::ShowButtonSteve(bool status) {
    if (engine::GameObject* button = ButtonSteve.Get()) button->SetActive(status);
}
