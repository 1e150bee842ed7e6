#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Rigidbody;
}

// A pane of the glass bridge, held in place by its kinematic rigidbody. A breaking pane
// (IsDrop) falls under physics the first time the avatar ("Player") touches it, with the
// glass and the scream, and is switched off 2 s later; later touches do nothing. A pane that
// holds never breaks, and nothing else breaks a pane.
//
// The pane's object carries the rigidbody (authored kinematic) and a solid collider; a
// missing rigidbody is logged as a content error when the level starts.
class ItemSquidGlass : public Quillon::MonoBase {
public:
    static constexpr float HideDelay = 2.0f;

    bool IsDrop = false;

    void OnStart() override;
    void OnCollideBegin(const engine::Contact& contact) override;

    void Drop();
    engine::Routine HideRoutine();
    // Puts a fallen pane back where it was created, held again.
    void ResetDrop();

private:
    engine::Ref<engine::Rigidbody> _rigid;
};
