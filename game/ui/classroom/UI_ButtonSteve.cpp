/*
 * Acts on the press itself and not on a completed click, changing the camera, the two panels and
 * the hero button in one call.
 */
#include "game/ui/classroom/UI_ButtonSteve.h"

#include "game/ui/classroom/PopupClassroom.h"
#include "game/ui/classroom/UI_ClassroomCamera.h"
#include "game/ui/classroom/UI_LessonStats.h"
#include "game/ui/classroom/UI_LessonSteve.h"

void UI_ButtonSteve::OnPointerDown(const engine::PointerEvent&) {
    UI_ClassroomCamera::Instance()->Show(Type);
    UI_LessonStats::Instance()->Hide();
    UI_LessonSteve::Instance()->Show();
    PopupClassroom::Instance()->ShowButtonSteve(false);
}
