#pragma once

#include "game/foundation/MonoBase.h"

#include <glm/vec3.hpp>

// The elder dragon's pooled fireball. Action launches it along a direction (unit length, or
// zero to hover) at Speed and asks the pool to take it back 10 s of game time later; a later
// despawn or respawn cancels that request, so an old timer never takes back a new flight.
// The player's entry kills the avatar and returns the ball at once; anything else it meets it
// flies through. Its template gives Speed and a trigger collider.
class EnemyBullet_FireBall : public Quillon::MonoBase {
public:
    static constexpr float LifeTime = 10.0f;

    float Speed = 8.0f;  // units per second

    void Action(glm::vec3 dir);
    void OnUpdate() override;
    void OnDisabled() override;
    void OnOverlapBegin(engine::Collider& other) override;

    bool IsMove() const { return _isMove; }
    glm::vec3 Direction() const { return _dir; }

private:
    glm::vec3 _dir{0.0f};
    bool _isMove = false;
};
