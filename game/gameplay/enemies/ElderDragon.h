#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

// The boss of the elder-dragon level. From its first frame it throws a fireball at the
// avatar's aim point every 5 to 11 whole seconds of game time: a copy of the Bullet template
// taken from the pool "Pools", unrotated, at GunTip.
//
// Death (the egg calls it) happens once: the shooting stops, Camera comes on, game time slows
// to 0.3 and the explosions of ExplosionList come on one by one, every 0.5 s of game time from
// 0; the last one puts time back to 1, plays the animator state "Die", and 1.5 s later
// switches Camera off and shows the victory popup. Fireballs still flying are taken back.
// An empty ExplosionList finishes at once; the dragon switched off or destroyed while dying
// puts time back to 1, and one already switched off dies without slowing it, so a slowed
// world never outlives the sequence.
//
// The level gives Camera (switched off), the Bullet template, GunTip, at least one explosion
// (each switched off) and an Animator on the dragon's own object; what is missing is reported
// as a content error at start.
class ElderDragon : public Quillon::MonoBase {
public:
    static constexpr float SlowTimeScale = 0.3f;
    static constexpr float ExplosionStep = 0.5f;  // seconds of game time between two explosions
    static constexpr float CameraHideTime = 1.5f;

    engine::Ref<engine::GameObject> Camera;
    std::string Bullet;  // the fireball template's resource path
    engine::Ref<engine::Transform> GunTip;
    std::vector<engine::Ref<engine::GameObject>> ExplosionList;

    void OnStart() override;
    void OnDisabled() override;
    void OnDestroy() override;

    void Death();
    void Shoot();
    engine::Routine ShootRoutine();
    engine::Routine ExplosionRoutine(int id, float time);
    engine::Routine CameraHideRoutine();

    bool IsDeath() const { return _isDeath; }
    int ExplosionCount() const { return _index; }

private:
    void CheckContent() const;
    void Fire();
    void Finish();
    void RestoreTime();

    int _index = 0;
    bool _isDeath = false;
    bool _isSlowed = false;  // the time scale is this dragon's to put back
    engine::Ref<engine::Animator> _anim;
};
