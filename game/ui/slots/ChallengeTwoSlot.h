#pragma once

#include "engine/core/Handle.h"
#include "game/data/ZubConfig.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// Challenge row two: chests found.
// The claim costs one rewarded ad and grants the challenge's hero skin; an ad that does not
// pay out changes nothing.
class ChallengeTwoSlot : public Quillon::MonoBase {
public:
    engine::Ref<engine::Text> TxtDescription;
    engine::Ref<engine::Text> TxtChest;
    engine::Ref<engine::GameObject> Description;
    engine::Ref<engine::GameObject> ButtonClaim;
    engine::Ref<engine::GameObject> ClaimPanel;
    ChallengeOwnerTwo* _c = nullptr;  // the saved progress shown; valid until the record reloads

    void OnEnabled() override;
    void Config();
    void OnClickClaim();
};
