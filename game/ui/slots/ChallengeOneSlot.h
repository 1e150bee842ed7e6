#pragma once

#include "engine/core/Handle.h"
#include "game/data/ZubConfig.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// Challenge row one: play time and passed levels. Each enabling first brings the stored play
// time up to this scene's counter, until it has once reached the goal.
// The claim costs one rewarded ad and grants the challenge's hero skin; an ad that does not
// pay out changes nothing.
class ChallengeOneSlot : public Quillon::MonoBase {
public:
    engine::Ref<engine::Text> TxtDescription;
    engine::Ref<engine::Text> TxtTimer;
    engine::Ref<engine::Text> TxtLevel;
    engine::Ref<engine::GameObject> Description;
    engine::Ref<engine::GameObject> ButtonClaim;
    engine::Ref<engine::GameObject> ClaimPanel;
    ChallengeOwnerOne* _c = nullptr;  // the saved progress shown; valid until the record reloads

    void OnEnabled() override;
    void Config();
    void OnClickClaim();
};
