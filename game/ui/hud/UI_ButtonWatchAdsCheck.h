#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
} // namespace engine

// The face of a button that offers a rewarded ad: the value face while an interstitial or a
// rewarded ad is ready, the loading face otherwise, checked every 0.2 s of game time while
// the button is active. The button itself stays pressable either way.
class UI_ButtonWatchAdsCheck : public Quillon::MonoBase {
public:
    engine::Ref<engine::GameObject> ValuePanel;
    engine::Ref<engine::GameObject> LoadingPanel;

    void OnEnabled() override;

private:
    engine::Routine WatchAdsRoutine();
};
