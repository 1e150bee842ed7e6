#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/data/SkinModels.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Animator;
class GameObject;
class Text;
} // namespace engine

// A hero skin card. Its look is worked out from the row, the skin's owner record and the
// equipped skin alone, and shows the one action that fits: buy, watch an ad toward the row's
// count, equip; the equipped card shows its mark and dresses the menu hero. Every action
// saves first and then rebuilds every card of the popup. The preview model plays "Attack"
// after a pause drawn once per card, for as long as the card stays active.
class SkinSlot : public Quillon::MonoBase {
public:
    engine::Ref<engine::Text> TxtGold;
    engine::Ref<engine::Text> TxtWatchAds;
    engine::Ref<engine::GameObject> ButtonWatchAds;
    engine::Ref<engine::GameObject> ButtonBuy;
    engine::Ref<engine::GameObject> ButtonEquip;
    engine::Ref<engine::GameObject> EquipIcon;
    engine::Ref<engine::GameObject> LockIcon;
    engine::Ref<engine::GameObject> PanelChallenge;  // only on the cards of challenge rows
    const SkinConfig* _c = nullptr;                  // a row of the class-level table
    engine::Ref<engine::Animator> _anim;
    float _timeAnim = 0.0f;  // seconds between two "Attack" plays

    void OnStart() override;
    void Config(const SkinConfig& c);

    void OnClickBuy();
    void OnClickWatchAds();
    void OnClickEquip();

private:
    engine::Routine AnimRoutine(float pause);
};
