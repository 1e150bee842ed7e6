/*
 * Shows two hints by stored flags: a method reads its flag, sets panel and hand to match, and then
 * stores the flag. A later call therefore hides the same hint.
 */
#include "game/ui/hud/UI_FadeTutorialBegin.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
} // namespace

void UI_FadeTutorialBegin::ShowTutorialSchool() {
    const bool shown = IsBeginTutorialSchool();
    Show(PanelSchool, !shown);
    Show(HandSchool, !shown);
    // The flag is stored as soon as the hint appears, without waiting for the player to act on it.
    if (!shown) SetBeginTutorialSchool();
}

void UI_FadeTutorialBegin::ShowTutorialClassroom() {
    const bool shown = IsBeginTutorialClassroom();
    Show(PanelClassroom, !shown);
    Show(HandClassroom, !shown);
    // Only the first showing clears the school hint; later calls leave it alone.
    if (shown) return;
    Show(PanelSchool, false);
    Show(HandSchool, false);
    SetBeginTutorialClassroom();
}

bool UI_FadeTutorialBegin::IsBeginTutorialSchool() { return engine::PlayerPrefs::GetInt(SchoolKey) == 1; }
bool UI_FadeTutorialBegin::IsBeginTutorialClassroom() { return engine::PlayerPrefs::GetInt(ClassroomKey) == 1; }
void UI_FadeTutorialBegin::SetBeginTutorialSchool() { engine::PlayerPrefs::SetInt(SchoolKey, 1); }
void UI_FadeTutorialBegin::SetBeginTutorialClassroom() { engine::PlayerPrefs::SetInt(ClassroomKey, 1); }
