#include "game/gameplay/enemies/CombatOutlets.h"

#include "game/gameplay/avatar/SteveController.h"

namespace {
void EndLevel() { SteveController::Instance()->TheEnd(); }
} // namespace

void CombatOutlets::Reset() {
    ShowZombieCount = nullptr;
    UpdateZombieCount = nullptr;
    ShowBeforeFinish = &EndLevel;
    UpdateGold = nullptr;
    ShowFloatText = nullptr;
    ThrowCoin = nullptr;
    UpdateTnt = nullptr;
    ShowFightStep = nullptr;
}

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
