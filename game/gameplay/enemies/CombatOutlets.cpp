/*
 * Connects combat code to the heads-up widgets through replaceable static functions. Combat calls
 * a named method such as GoldChanged, which forwards to the matching entry if one is set; Reset
 * fills the entries with calls to the real widgets. The entries are shared by the whole program,
 * so replacing one affects every caller.
 */
#include "game/gameplay/enemies/CombatOutlets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/items/Item_Coin_Claim.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_FloatText.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/hud/UI_Tutorial_Fight.h"
#include "game/ui/hud/UI_ZombieApocalypseCount.h"

// Overwrites all eight entries, so a replacement must be put in after this call. The singleton
// widgets are looked up when an entry is called, not here, so they need not exist yet.
void CombatOutlets::Reset() {
    ShowZombieCount = [] { UI_ZombieApocalypseCount::Instance()->Show(); };
    UpdateZombieCount = [](const std::string& text) { UI_ZombieApocalypseCount::Instance()->UpdateZombie(text); };
    // The interlude ends the level once and counts the avatar as done with it.
    ShowBeforeFinish = [] { UI_BeforeFinish::Instance()->Show(); };
    UpdateGold = [](int amount) { UI_Gold::Instance()->UpdateGold(amount); };
    ShowFloatText = [](engine::Transform& text, glm::vec3 position, const std::string& message, float scale, float time) {
        // A pooled object without the component is skipped quietly.
        if (auto* floating = text.gameObject().GetComponent<UI_FloatText>()) floating->Show(position, message, scale, time);
    };
    ThrowCoin = [](engine::Transform& coin) {
        if (auto* claim = coin.gameObject().GetComponent<Item_Coin_Claim>()) claim->Action();
    };
    UpdateTnt = [](int found, int total) { UI_Tutorial_Fight::Instance()->UpdateTnt(found, total); };
    ShowFightStep = [](int step) { UI_Tutorial_Fight::Instance()->Show(step); };
}

// The test before the call is needed here and in the methods below: calling an empty std::function
// throws std::bad_function_call.
void CombatOutlets::ZombieCountShown() {
    if (ShowZombieCount) ShowZombieCount();
}
void CombatOutlets::ZombieCountChanged(const std::string& text) {
    if (UpdateZombieCount) UpdateZombieCount(text);
}
void CombatOutlets::BeforeFinish() {
    if (ShowBeforeFinish) ShowBeforeFinish();
}
void CombatOutlets::GoldChanged(int amount) {
    if (UpdateGold) UpdateGold(amount);
}
void CombatOutlets::FloatTextShown(engine::Transform& text, glm::vec3 position, const std::string& message,
                                   float scale, float time) {
    if (ShowFloatText) ShowFloatText(text, position, message, scale, time);
}
void CombatOutlets::CoinThrown(engine::Transform& coin) {
    if (ThrowCoin) ThrowCoin(coin);
}
void CombatOutlets::TntChanged(int found, int total) {
    if (UpdateTnt) UpdateTnt(found, total);
}
void CombatOutlets::FightStepShown(int step) {
    if (ShowFightStep) ShowFightStep(step);
}
