/*
 * Keeps pet ownership and the equipped pet in the saved record, while prices come from the fixed
 * table. Every change is made in memory first and then saved.
 */
#include "game/data/AnimalModels.h"

#include <algorithm>

#include "game/data/Lookup.h"
#include "game/data/ZubSave.h"

::AnimalData& AnimalModels::GetData() { return Ensure(ZubSave::ZubConfig().AnimalData); }

const AnimalConfig* AnimalModels::GetConfig(int id) {
    return FindFirst(DataList, [&](const AnimalConfig& r) { return r.Id == id; });
}

bool AnimalModels::IsBuy(int id) {
    const auto& owners = Ensure(GetData().Owners);
    return std::find(owners.begin(), owners.end(), id) != owners.end();
}

// Neither takes gold nor checks ownership, so payment must be settled by the caller.
void AnimalModels::Buy(int id) {
    Ensure(GetData().Owners).push_back(id);
    Equip(id);
    ZubSave::SaveZubConfig();
}

void AnimalModels::Equip(int id) {
    GetData().EquipId = id;
    ZubSave::SaveZubConfig();
}
