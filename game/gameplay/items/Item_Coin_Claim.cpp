/*
 * Takes a pooled coin through two phases, a physics launch and then a direct flight to the avatar,
 * with _isMagnet as the switch between them. Action starts the launch and the timer routine, the
 * routine sets the flag, and until then OnUpdate and Collect do nothing. As the pool reuses the
 * object, the flag is cleared both on enabling and on disabling, so a coin never starts out
 * homing.
 */
#include "game/gameplay/items/Item_Coin_Claim.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/items/PlayerTouch.h"

#include <glm/geometric.hpp>

void Item_Coin_Claim::OnEnabled() {
    MonoBase::OnEnabled();
    _isMagnet = false;
}

void Item_Coin_Claim::OnDisabled() {
    MonoBase::OnDisabled();
    _isMagnet = false;
}

void Item_Coin_Claim::Action() {
    engine::Random& random = engine::Random::Shared();
    // The sideways range is small next to the upward one, so coins thrown from one spot rise
    // together but spread apart.
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(8.0f, 12.0f);
    const float z = random.Range(-1.0f, 1.0f);
    if (engine::Rigidbody* rigid = Rigid.Get()) {
        rigid->velocity = glm::vec3(x, y, z);
        rigid->AddTorque(glm::vec3(0.0f, 200.0f, 0.0f), engine::ForceMode::Impulse);
    }
    StartRoutine("MagnetRoutine", MagnetRoutine());
}

engine::Routine Item_Coin_Claim::MagnetRoutine() {
    co_await engine::WaitSeconds(MagnetDelay);
    _isMagnet = true;
}

void Item_Coin_Claim::OnUpdate() {
    if (!_isMagnet) return;
    const engine::Transform* body = SteveController::Instance()->Body();
    if (!body) return;
    // The transform is the coin's path now; the body's fall would only fight it.
    if (engine::Rigidbody* rigid = Rigid.Get()) rigid->velocity = glm::vec3(0.0f);
    const glm::vec3 from = trans->position();
    const glm::vec3 to = body->position();
    const float step = MagnetSpeed * engine::Time::deltaTime();
    const glm::vec3 gap = to - from;
    const float distance = glm::length(gap);
    // At 0.02 s a frame the step is 0.6 units: a coin 3 units away covers a fifth of the gap, and
    // one within 0.6 lands exactly on the body. Landing also covers a distance of zero, which the
    // other branch would divide by.
    trans->SetPosition(distance <= step ? to : from + gap / distance * step);
}

void Item_Coin_Claim::OnOverlapBegin(engine::Collider& other) { Collect(other); }

void Item_Coin_Claim::OnOverlapStay(engine::Collider& other) { Collect(other); }

void Item_Coin_Claim::Collect(engine::Collider& other) {
    // Touches during the launch are ignored, so coins fly out visibly even when the avatar stands
    // right at their source.
    if (!_isMagnet || !PlayerTouch::IsPlayer(other)) return;
    Quillon::PoolUtils::Spawn("vfx_coin", trans->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SoundUtils::CoinCollect();
    Quillon::PoolUtils::Despawn(trans);
}
