/*
 * Runs two independent countdowns, one for crates and one for enemies. OnStart sets both from the
 * list sizes and adds a listener to each crate and enemy; their callbacks then drive the level.
 * The last crate opens the safe zone, and the last death starts the routine that ends the level.
 * Neither countdown waits for the other, so the level can be won with crates still unfound.
 */
#include "game/gameplay/lessons/LevelFight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/enemies/CombatOutlets.h"
#include "game/gameplay/enemies/EnemyFight.h"
#include "game/gameplay/lessons/Item_Tnt.h"

void LevelFight::OnStart() {
    CheckContent();
    // Both totals count missing entries too. Such an entry has no callback to take it off, so its
    // countdown cannot reach 0; CheckContent reports this.
    _totalTnt = static_cast<int>(TntList.size());
    _totalEnemy = static_cast<int>(EnemyList.size());
    SteveController::Instance()->SetBeginPosition(StevePosition.Get());
    CombatOutlets::TntChanged(0, static_cast<int>(TntList.size()));
    engine::Ref<LevelFight> self = this;
    for (const engine::Ref<Item_Tnt>& tnt : TntList)
        if (Item_Tnt* crate = tnt.Get()) crate->ClaimCallback.Add([self] {
                if (LevelFight* level = self.Get()) level->OnTntClaim();
            });
    for (const engine::Ref<EnemyFight>& enemy : EnemyList)
        if (EnemyFight* chaser = enemy.Get()) chaser->DeathCallback.Add([self] {
                if (LevelFight* level = self.Get()) level->OnEnemyDeath();
            });
    CombatOutlets::FightStepShown(0);
}

// Only logs: OnStart goes on whatever is found here, which is why the later uses of the lists and
// of SafeZone test for null.
void LevelFight::CheckContent() const {
    const std::string where = "content: LevelFight on \"" + gameObject().name() + "\" ";
    if (EnemyList.empty()) engine::Log::Error(where + "lists no enemy; the level cannot be won");
    if (TntList.empty()) engine::Log::Error(where + "lists no crate; the safe zone cannot open");
    for (const engine::Ref<EnemyFight>& enemy : EnemyList)
        if (!enemy) engine::Log::Error(where + "lists a missing enemy; the level cannot be won");
    for (const engine::Ref<Item_Tnt>& tnt : TntList)
        if (!tnt) engine::Log::Error(where + "lists a missing crate; the safe zone cannot open");
    if (!SafeZone) engine::Log::Error(where + "has no SafeZone");
    if (!StevePosition) engine::Log::Error(where + "has no StevePosition");
}

// With 4 crates, the first claim leaves 3 and shows 1 of 4; the fourth leaves 0, switches the zone
// on and shows 4 of 4.
void LevelFight::OnTntClaim() {
    --_totalTnt;
    if (_totalTnt <= 0) {
        if (engine::GameObject* zone = SafeZone.Get()) zone->SetActive(true);
        CombatOutlets::FightStepShown(1);
    }
    const int total = static_cast<int>(TntList.size());
    CombatOutlets::TntChanged(total - _totalTnt, total);
}

void LevelFight::OnEnemyDeath() {
    --_totalEnemy;
    // Death is counted per callback, so the routine starts once as long as each listed enemy
    // raises its DeathCallback once.
    if (_totalEnemy <= 0) StartRoutine("WinRoutine", WinRoutine());
}

engine::Routine LevelFight::WinRoutine() {
    co_await engine::WaitSeconds(1.0f);
    CombatOutlets::BeforeFinish();
}

// Deaths do not shorten EnemyList, so an enemy that has died but whose object still exists gets
// the new speed as well; a destroyed one is skipped.
void LevelFight::ChangeSpeedEnemies(float speed) {
    for (const engine::Ref<EnemyFight>& enemy : EnemyList)
        if (EnemyFight* chaser = enemy.Get()) chaser->SetSpeed(speed);
}
