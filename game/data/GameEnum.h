/*
 * Gives shared choices fixed integer values and supplies the name tables used to write two of them
 * as text. Some numberings double as table indices or grade points, so reordering or renumbering
 * members changes behaviour elsewhere.
 */
#pragma once

#include <array>

#include "game/foundation/JsonUtils.h"

// The enumerations every subsystem shares. Monster indices 0 to 7 and MonsterType values
// are the same numbers throughout the game.
struct GameEnum {
    enum class GameType : int { School = 0, ElderDragon = 1 };
    enum class ControllerType : int { Mobile = 0, Keyboard = 1, BlueStack = 2 };
    enum class ViewType : int { ThirdPerson = 0, FirstPerson = 1 };
    enum class SceneType : int { MenuScene = 0, GameScene = 1 };
    enum class MoveControlType : int { Button = 0, JoyStick = 1 };
    enum class EnemyAnimationType : int { Idle = 0, Run = 1, Attack = 2, Die = 3 };
    enum class CoinType : int { Coin = 0, Chest = 1 };
    enum class SkyBoxType : int { Sunrise = 0, Night = 1, Lava = 2, Sky2 = 3, Sky3 = 4, Sky4 = 5, Sky5 = 6 };
    enum class SkinType : int { Normal = 0, Challenge = 1 };
    // Values 0 to 7 match the ids in the monster table. Steve and None have no row there, so a
    // look-up by either type finds nothing.
    enum class MonsterType : int {
        Creeper = 0,
        Elderman = 1,
        Ghost = 2,
        Skeleton = 3,
        Wither = 4,
        Zombie = 5,
        ZombiePig = 6,
        Slime = 7,
        Steve = 8,
        None = -1,
    };
    // The values equal the grade points that LessonUtils computes, so A is 5 and F is 0.
    enum class LessonPointType : int { A = 5, B = 4, C = 3, D = 2, E = 1, F = 0 };
    // This numbering differs from MonsterType: Creeper is 0 there but 3 here. Convert by name,
    // never by casting the number.
    enum class ClassroomCameraType : int {
        School = 0,
        Steve = 1,
        Skeleton = 2,
        Creeper = 3,
        Wither = 4,
        Slime = 5,
        Zombie = 6,
        Ghost = 7,
        Elderman = 8,
        ZombiePig = 9,
    };
    enum class MonsterListShowType : int { Die = 0, Win = 1 };
    // Values 0 to 4 line up with the lesson table's ids; the table has no rows for 5 to 7.
    enum class LessonTitleType : int {
        PrisonEscape = 0,
        Parkour = 1,
        SquidGame = 2,
        SirenHead = 3,
        ZombieApocalypse = 4,
        AmongUs = 5,
        Maze = 6,
        Robber = 7,
    };
};

// The saved record writes these by member name.
template <>
struct EnumNames<GameEnum::MonsterType> {
    using T = GameEnum::MonsterType;
    // A new enumerator needs a row here and a larger array size. Changing a string changes the
    // text that existing saves are matched against.
    static constexpr std::array<EnumMember<T>, 10> Members{{
        {T::Creeper, "Creeper"},
        {T::Elderman, "Elderman"},
        {T::Ghost, "Ghost"},
        {T::Skeleton, "Skeleton"},
        {T::Wither, "Wither"},
        {T::Zombie, "Zombie"},
        {T::ZombiePig, "ZombiePig"},
        {T::Slime, "Slime"},
        {T::Steve, "Steve"},
        {T::None, "None"},
    }};
};

template <>
struct EnumNames<GameEnum::SkinType> {
    using T = GameEnum::SkinType;
    static constexpr std::array<EnumMember<T>, 2> Members{{{T::Normal, "Normal"}, {T::Challenge, "Challenge"}}};
};
