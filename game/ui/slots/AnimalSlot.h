#pragma once

#include "engine/core/Handle.h"
#include "game/data/AnimalModels.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// A pet card: claim a free pet for one rewarded ad, buy a priced one, or equip an owned one.
// Claiming and buying both equip. The equipped card puts its pet's model on show in the menu.
class AnimalSlot : public Quillon::MonoBase {
public:
    engine::Ref<engine::Text> TxtCoin;
    engine::Ref<engine::GameObject> ButtonBuy;
    engine::Ref<engine::GameObject> ButtonClaim;
    engine::Ref<engine::GameObject> ButtonEquip;
    engine::Ref<engine::GameObject> PanelEquip;
    const AnimalConfig* _c = nullptr;  // a row of the class-level table

    void Config(const AnimalConfig& c);
    void Show();

    void OnClickBuy();
    void OnClickWatchAds();
    void OnClickEquip();
};
