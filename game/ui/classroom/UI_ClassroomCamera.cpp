/*
 * Switches views by activating the game object of one camera slot and deactivating the rest.
 */
#include "game/ui/classroom/UI_ClassroomCamera.h"

#include "engine/core/GameObject.h"
#include "game/ui/classroom/ClassroomCameraSlot.h"

void UI_ClassroomCamera::OnStart() { Show(GameEnum::ClassroomCameraType::School); }

void UI_ClassroomCamera::Show(GameEnum::ClassroomCameraType type) {
    // Turning everything off first keeps two placements from being live together. If two slots
    // share a type, the first one in the list is used.
    for (const auto& slot : Slots)
        if (ClassroomCameraSlot* s = slot.Get()) s->gameObject().SetActive(false);
    for (const auto& slot : Slots)
        if (ClassroomCameraSlot* s = slot.Get(); s && s->Type == type) {
            s->gameObject().SetActive(true);
            return;
        }
}
