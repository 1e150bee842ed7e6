/*
 * A press records the choice in both MonsterChooseModels and GameModels, and asks for the scene
 * once both are complete.
 */
#include "game/ui/popups/ChooseMonsterSlot.h"

#include "engine/core/World.h"
#include "game/data/Constants.h"
#include "game/data/GameModels.h"
#include "game/data/MonsterChooseModels.h"

#include <string>

void ChooseMonsterSlot::OnPointerDown(const engine::PointerEvent&) { OnClickPlay(); }

void ChooseMonsterSlot::OnClickPlay() {
    MonsterChooseModels::SelectedMonsterLevelId = MonsterChooseModels::GetMonsterLevelProgress(monsterId);
    MonsterChooseModels::SelectedMonsterId = monsterId;
    MonsterChooseModels::IsChooseMonsterMode = true;
    GameModels::CurrentMonsterIndex = monsterId;
    // The flag must be cleared here: while it is set, UI_MonsterListShow picks Steve whatever the
    // monster index says.
    GameModels::IsHerobrine = false;
    world().LoadScene(std::string(Constants::LoadingScene));
}
