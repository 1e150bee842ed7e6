#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

class PopupBase;

// The lose popup the death handler opens while hearts remain, with the medium-rectangle ad in
// the banner's place. Its three buttons each go through an ad and the native end card behind
// it; each request goes on at most once, on the first callback that arrives:
// - respawn: after an interstitial (or at once when none shows), revive at the checkpoint;
// - menu: after an interstitial, fade and load "MenuScene";
// - pass this lesson: after a rewarded ad that was displayed, fade and pass the lesson; a
//   rewarded ad that is unavailable or fails to display leaves the popup open and never passes
//   later (not from an end card either).
class PopupDied : public Quillon::SingletonGame<PopupDied> {
public:
    engine::Ref<::PopupBase> PopupBase;

    void Show();
    void Hide();
    void OnClickReSpawn();
    void OnClickMenu();
    void OnClickPassThisLevel();

private:
    void Respawn();
};
