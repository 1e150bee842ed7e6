/*
 * Hands one press to four single-instance UI parts in turn, giving the highlight and the side
 * panel the same Type so that both show one monster.
 */
#include "game/ui/classroom/ButtonMonsterSlot.h"

#include "game/ui/classroom/PopupClassroom.h"
#include "game/ui/classroom/UI_ClassroomCamera.h"
#include "game/ui/classroom/UI_LessonStats.h"
#include "game/ui/hud/UI_Monster.h"

void ButtonMonsterSlot::OnPointerDown(const engine::PointerEvent&) {
    UI_Monster::Instance()->Show(Type);
    UI_LessonStats::Instance()->Show(Type);
    UI_ClassroomCamera::Instance()->Show(ClassroomCameraType);
    PopupClassroom::Instance()->ShowButtonSteve(true);
}
