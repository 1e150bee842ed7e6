#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "game/foundation/MonoBase.h"
#include "game/ui/popups/PopupTweenType.h"
#include "game/ui/popups/TweenStats.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

// The show-and-hide animator each popup owns. Only the panel and its optional dimming
// overlay are switched on and off; the popup's own object stays active.
//
// Show: Scale and Position start the panel at Stats.From and tween it to Stats.To with
// CurveShow; Fade tweens the panel image's alpha from 0 to FadeValue; the overlay fades in
// beside it (CurveHide for Scale and Position, CurveShow for Fade). Static switches both on
// at once and leaves the overlay's alpha alone. Every tween lasts Time seconds of game time.
// Hide: Scale and Position take the panel back to From, then switch it off and fade the
// overlay out, so the overlay leaves after twice Time; Fade takes both out side by side;
// Static switches both off at once. Exit switches both off at once.
//
// Each of the three first kills the tweens still running on the panel and the overlay,
// without completing them, so a hide's completion cannot switch off a popup shown since.
class PopupBase : public Quillon::MonoBase {
public:
    engine::Ref<engine::Transform> PanelMain;  // required; for Fade it carries the image
    engine::Ref<engine::Transform> Fade;       // optional overlay carrying an image
    float FadeValue = 0.0f;
    PopupTweenType TweenType = PopupTweenType::Scale;
    float Time = 0.0f;
    TweenStats Stats;
    engine::Ease CurveShow = engine::Ease::Linear;
    engine::Ease CurveHide = engine::Ease::Linear;

    bool IsShow() const { return isShow_; }

    void Show();
    void Hide();
    void Exit();

private:
    engine::Image* PanelImage() const;
    engine::Image* OverlayImage() const;
    void KillTweens();
    void ShowOverlay(engine::Ease ease);
    void HideOverlay();

    bool isShow_ = false;
};
