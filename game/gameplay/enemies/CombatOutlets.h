#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Transform;
}

// Where combat reaches the level's heads-up display and its end: the zombie counter, the
// level's gold, the floating "-1", the flying coins, the fight objectives and the interlude.
// Each entry is one call of the widget that owns it; an empty entry does nothing. Reset puts
// the defaults in (registering the combat types does it once): the scene's heads-up widgets,
// the fight level's objective panel, and the interlude, which also counts the avatar as done
// with the level so no enemy strikes it after the goal. Tests put recorders in after a Reset.
struct CombatOutlets {
    static inline std::function<void()> ShowZombieCount;
    static inline std::function<void(const std::string&)> UpdateZombieCount;
    static inline std::function<void()> ShowBeforeFinish;
    static inline std::function<void(int)> UpdateGold;
    // A "FloatText" just taken from the pool, and what it must show.
    static inline std::function<void(engine::Transform&, glm::vec3, const std::string&, float, float)> ShowFloatText;
    // A "Coin_Claim" just taken from the pool, to be thrown out.
    static inline std::function<void(engine::Transform&)> ThrowCoin;
    static inline std::function<void(int, int)> UpdateTnt;
    static inline std::function<void(int)> ShowFightStep;

    static void Reset();

    static void ZombieCountShown();
    static void ZombieCountChanged(const std::string& text);
    static void BeforeFinish();
    static void GoldChanged(int amount);
    static void FloatTextShown(engine::Transform& text, glm::vec3 position, const std::string& message, float scale,
                               float time);
    static void CoinThrown(engine::Transform& coin);
    static void TntChanged(int found, int total);
    static void FightStepShown(int step);
};
