/*
 * Looks skins up in the fixed table and keeps claims, ad counts and the equipped id in the saved
 * root record, which is edited in place through the owner pointers and then written out.
 */
#include "game/data/SkinModels.h"

#include "game/data/Counters.h"
#include "game/data/Lookup.h"
#include "game/data/ZubSave.h"

::SkinData& SkinModels::GetData() { return Ensure(ZubSave::ZubConfig().SkinData); }

const SkinConfig* SkinModels::GetConfig(int id) {
    return FindFirst(DataList, [&](const SkinConfig& r) { return r.Id == id; });
}

SkinOwner* SkinModels::GetOwner(int id) {
    auto& owners = Ensure(GetData().Owners);
    return FindFirst(owners, [&](const SkinOwner& o) { return o.Id == id; });
}

bool SkinModels::IsBuy(int id) {
    const SkinOwner* owner = GetOwner(id);
    return owner && owner->IsClaim;
}

void SkinModels::Buy(int id) {
    // An existing record keeps its ad count; a new one starts claimed with no ads.
    if (SkinOwner* owner = GetOwner(id)) owner->IsClaim = true;
    else Ensure(GetData().Owners).push_back({id, 0, true});
    Equip(id);
    ZubSave::SaveZubConfig();
}

void SkinModels::Equip(int id) {
    GetData().EquipId = id;
    ZubSave::SaveZubConfig();
}

void SkinModels::WatchAds(int id) {
    const SkinConfig* config = GetConfig(id);
    if (!config) return;
    if (SkinOwner* owner = GetOwner(id)) {
        owner->NumberWatchAds = ClampedAdd(owner->NumberWatchAds, 1);
        // Skin 3 needs 2 ads: the first stores {3, 1, false} below, the second raises the count to
        // 2 and claims it.
        if (owner->NumberWatchAds >= config->NumberWatchAds) owner->IsClaim = true;
    } else {
        Ensure(GetData().Owners).push_back({id, 1, config->NumberWatchAds <= 1});
    }
    ZubSave::SaveZubConfig();
}
