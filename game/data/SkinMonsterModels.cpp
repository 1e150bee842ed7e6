/*
 * Keeps a claim, an ad count and a worn flag for each monster type in the saved root record,
 * edited in place through the owner pointers and then written out; since the flag sits in the
 * type's own record, equipping one type leaves the others as they are.
 */
#include "game/data/SkinMonsterModels.h"

#include "game/data/Counters.h"
#include "game/data/Lookup.h"
#include "game/data/ZubSave.h"

using MonsterType = GameEnum::MonsterType;

::SkinMonsterData& SkinMonsterModels::GetData() { return Ensure(ZubSave::ZubConfig().SkinMonsterData); }

const SkinMonsterConfig* SkinMonsterModels::GetConfig(MonsterType type) {
    return FindFirst(DataList, [&](const SkinMonsterConfig& r) { return r.MonsterType == type; });
}

SkinMonsterOwner* SkinMonsterModels::GetOwner(MonsterType type) {
    auto& owners = Ensure(GetData().Owners);
    return FindFirst(owners, [&](const SkinMonsterOwner& o) { return o.MonsterType == type; });
}

bool SkinMonsterModels::IsBuy(MonsterType type) {
    const SkinMonsterOwner* owner = GetOwner(type);
    return owner && owner->IsClaim;
}

void SkinMonsterModels::Buy(MonsterType type) {
    if (SkinMonsterOwner* owner = GetOwner(type)) owner->IsClaim = true;
    else Ensure(GetData().Owners).push_back({type, 0, true, false});
    // The record has to exist by now, because Equip returns early without one.
    Equip(type);
    ZubSave::SaveZubConfig();
}

void SkinMonsterModels::Equip(MonsterType type) {
    SkinMonsterOwner* owner = GetOwner(type);
    if (!owner) return;
    owner->IsEquip = true;
    ZubSave::SaveZubConfig();
}

void SkinMonsterModels::UnEquip(MonsterType type) {
    SkinMonsterOwner* owner = GetOwner(type);
    if (!owner) return;
    owner->IsEquip = false;
    ZubSave::SaveZubConfig();
}

void SkinMonsterModels::WatchAds(MonsterType type) {
    const SkinMonsterConfig* config = GetConfig(type);
    if (!config) return;
    if (SkinMonsterOwner* owner = GetOwner(type)) {
        owner->NumberWatchAds = ClampedAdd(owner->NumberWatchAds, 1);
        // Elderman needs 2 ads: the first stores a count of 1 unclaimed, the second claims it here
        // and leaves IsEquip as it was.
        if (owner->NumberWatchAds >= config->NumberWatchAds) owner->IsClaim = true;
    } else {
        const bool claimed = config->NumberWatchAds <= 1;
        Ensure(GetData().Owners).push_back({type, 1, claimed, false});
        // Equip looks the new record up again, so this has to follow the push_back.
        if (claimed) Equip(type);
    }
    ZubSave::SaveZubConfig();
}
