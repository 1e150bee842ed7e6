/*
 * Tells the content loader which combat components exist and which of their members content may
 * fill in. Each registration pairs a type name with its class, and each field pairs a key with a
 * member pointer. Once the types are known, the combat outlets get their default widget calls, so
 * one call of RegisterCombatTypes prepares both the loader and the display hooks.
 */
#include "game/gameplay/enemies/CombatTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sight/SightDetectSystem.h"
#include "game/gameplay/avatar/Explosion.h"
#include "game/gameplay/avatar/Gun.h"
#include "game/gameplay/avatar/SteveAttack.h"
#include "game/gameplay/enemies/CombatOutlets.h"
#include "game/gameplay/enemies/Enemy.h"
#include "game/gameplay/enemies/EnemyFight.h"
#include "game/gameplay/enemies/EnemyTakeDamage.h"
#include "game/gameplay/enemies/SphereCast.h"
#include "game/gameplay/lessons/Item_SafeZone.h"
#include "game/gameplay/lessons/Item_SpawnEnemy.h"
#include "game/gameplay/lessons/Item_Tnt.h"
#include "game/gameplay/lessons/LevelFight.h"
#include "game/gameplay/lessons/Lesson_ZombieApocalypse.h"

void RegisterCombatTypes() {
    using engine::RegisterComponent;

    // The strings are the names content uses, separate from the C++ identifiers: renaming a member
    // leaves content working as long as its string stays the same.
    RegisterComponent<Gun>("Gun")
        .Field("Sight", &Gun::Sight)
        .Field("FireRate", &Gun::FireRate)
        .Field("MuzzleFlash", &Gun::MuzzleFlash)
        .Field("Source", &Gun::Source)
        .Field("Clip", &Gun::Clip);
    RegisterComponent<SteveAttack>("SteveAttack")
        .Field("CastAttack", &SteveAttack::CastAttack)
        .Field("Anim", &SteveAttack::Anim);
    RegisterComponent<Explosion>("Explosion").Field("TimeDestroy", &Explosion::TimeDestroy);

    RegisterComponent<SphereCast>("SphereCast")
        .Field("Radius", &SphereCast::Radius)
        .Field("Mask", &SphereCast::Mask)
        .Field("IsDebug", &SphereCast::IsDebug)
        .Field("ColorDebug", &SphereCast::ColorDebug);
    // CastAttack is also a key of SteveAttack; the two do not clash, because each key belongs to
    // the registration it is chained to.
    RegisterComponent<EnemyFight>("EnemyFight")
        .Field("CastAttack", &EnemyFight::CastAttack)
        .Field("AttackTime", &EnemyFight::AttackTime)
        .Field("CoinReward", &EnemyFight::CoinReward);
    RegisterComponent<EnemyTakeDamage>("EnemyTakeDamage")
        .Field("Enemy", &EnemyTakeDamage::Enemy)
        .Field("Health", &EnemyTakeDamage::Health)
        .Field("HitEffect", &EnemyTakeDamage::HitEffect);
    // Enemy reads StartAnimation once, in OnStart, so a value set later does not change the
    // animation being played.
    RegisterComponent<Enemy>("Enemy").Field("StartAnimation", &Enemy::StartAnimation);

    RegisterComponent<Lesson_ZombieApocalypse>("Lesson_ZombieApocalypse")
        .Field("SpawnList", &Lesson_ZombieApocalypse::SpawnList);
    RegisterComponent<Item_SpawnEnemy>("Item_SpawnEnemy")
        .Field("SpawnPoint", &Item_SpawnEnemy::SpawnPoint)
        .Field("NumberSpawn", &Item_SpawnEnemy::NumberSpawn)
        .Field("EnemySpeed", &Item_SpawnEnemy::EnemySpeed)
        .Field("EnemyList", &Item_SpawnEnemy::EnemyList);
    // After the avatar controller (priority -10): the root places the avatar at its start.
    RegisterComponent<LevelFight>("LevelFight")
        .Field("SafeZone", &LevelFight::SafeZone)
        .Field("StevePosition", &LevelFight::StevePosition)
        .Field("EnemyList", &LevelFight::EnemyList)
        .Field("TntList", &LevelFight::TntList);
    // This type and the next expose no fields, so content can only place them, not configure them.
    RegisterComponent<Item_Tnt>("Item_Tnt");
    RegisterComponent<Item_SafeZone>("Item_SafeZone");

    // Replaces whatever the outlets held before, so custom entries have to be installed after
    // registration.
    CombatOutlets::Reset();
}
