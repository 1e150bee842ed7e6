#pragma once

#include "engine/core/Handle.h"
#include "game/data/SkinMonsterModels.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// A monster skin card: watch ads toward the row's count, then Equip or Remove as the record
// says, which also dresses or undresses that monster's classroom model. Skins are worn per
// monster type, so several can be on at once. Every action saves first and then rebuilds
// every card of the popup.
class SkinMonsterSlot : public Quillon::MonoBase {
public:
    engine::Ref<engine::Text> TxtGold;
    engine::Ref<engine::Text> TxtWatchAds;
    engine::Ref<engine::GameObject> ButtonWatchAds;
    engine::Ref<engine::GameObject> ButtonBuy;
    engine::Ref<engine::GameObject> ButtonEquip;
    engine::Ref<engine::GameObject> ButtonRemove;
    engine::Ref<engine::GameObject> EquipIcon;  // never shown on a monster card
    engine::Ref<engine::GameObject> LockIcon;
    const SkinMonsterConfig* _c = nullptr;     // a row of the class-level table

    void Config(const SkinMonsterConfig& c);

    void OnClickBuy();
    void OnClickWatchAds();
    void OnClickEquip();
    void OnClickUnEquip();
};
