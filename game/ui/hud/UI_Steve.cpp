/*
 * Switches all models off and then one back on, before the first frame with the equipped id.
 * Models are matched by their own Id, not by list position, and the first match ends the search.
 */
#include "game/ui/hud/UI_Steve.h"

#include "engine/core/GameObject.h"
#include "game/data/SkinModels.h"
#include "game/ui/hud/SteveSlot.h"

void UI_Steve::OnStart() { ShowByEquip(); }

void UI_Steve::ShowById(int id) {
    for (const auto& ref : Slots)
        if (SteveSlot* slot = ref.Get()) slot->gameObject().SetActive(false);
    for (const auto& ref : Slots)
        if (SteveSlot* slot = ref.Get(); slot && slot->Id == id) {
            slot->gameObject().SetActive(true);
            return;
        }
}

void UI_Steve::ShowByEquip() { ShowById(SkinModels::GetData().EquipId); }
