#include "game/data/AnimalModels.h"

#include <algorithm>

#include "game/data/ZubSave.h"

::AnimalData& AnimalModels::GetData() { return Ensure(ZubSave::ZubConfig().AnimalData); }

const AnimalConfig* AnimalModels::GetConfig(int id) {
    auto row = std::find_if(DataList.begin(), DataList.end(), [&](const AnimalConfig& r) { return r.Id == id; });
    return row == DataList.end() ? nullptr : &*row;
}

bool AnimalModels::IsBuy(int id) {
    const auto& owners = Ensure(GetData().Owners);
    return std::find(owners.begin(), owners.end(), id) != owners.end();
}

void AnimalModels::Buy(int id) {
    Ensure(GetData().Owners).push_back(id);
    Equip(id);
    ZubSave::SaveZubConfig();
}

void AnimalModels::Equip(int id) {
    GetData().EquipId = id;
    ZubSave::SaveZubConfig();
}
