#pragma once

#include "game/foundation/MonoBase.h"

// The prison-escape lesson's way out: the avatar's contact or entry first counts it as dead,
// with no death effect or lost heart, so guards and hazards leave it alone, then starts the
// end-of-level interlude.
class Item_PrisonEscape_Finish : public Quillon::MonoBase {
public:
    void OnCollideBegin(const engine::Contact& contact) override;
    void OnOverlapBegin(engine::Collider& other) override;

private:
    static void Finish();
};
