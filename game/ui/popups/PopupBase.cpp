/*
 * Moves a panel and its overlay between shown and hidden with tweens. A transition kills what is
 * running, then starts its own tweens; steps that must wait for the end of one sit in its
 * completion callback. Those callbacks hold handles and check them, so they do nothing once their
 * object is gone. The shown flag changes when a transition is started, not when its tween ends.
 */
#include "game/ui/popups/PopupBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace {
void SetObjectActive(engine::Transform* t, bool active) {
    if (t) t->gameObject().SetActive(active);
}
// The tween reaches the image through a handle, since the image may go while it runs: the getter
// then gives transparent black and the setter does nothing.
engine::Tween FadeTo(engine::Image& image, float alpha, float duration, engine::Ease ease) {
    engine::Ref<engine::Image> ref(&image);
    return engine::Tweens::Fade(
               image, [ref] { return ref ? ref->color : glm::vec4(0.0f); },
               [ref](glm::vec4 colour) {
                   if (engine::Image* target = ref.Get()) target->color = colour;
               },
               alpha, duration)
        .SetEase(ease);
}
// Switches an object off when its tween completes, if the object is still there.
std::function<void()> Deactivate(engine::Transform* t) {
    engine::Ref<engine::Transform> ref(t);
    return [ref] {
        if (engine::Transform* target = ref.Get()) target->gameObject().SetActive(false);
    };
}
} // namespace

engine::Image* PopupBase::PanelImage() const {
    engine::Transform* panel = PanelMain.Get();
    return panel ? panel->gameObject().GetComponent<engine::Image>() : nullptr;
}

engine::Image* PopupBase::OverlayImage() const {
    engine::Transform* overlay = Fade.Get();
    return overlay ? overlay->gameObject().GetComponent<engine::Image>() : nullptr;
}

// The popup's tweens run on these two objects, so killing both leaves none of its own behind.
void PopupBase::KillTweens() {
    if (engine::Transform* panel = PanelMain.Get()) engine::Tweens::Kill(panel->gameObject());
    if (engine::Transform* overlay = Fade.Get()) engine::Tweens::Kill(overlay->gameObject());
}

void PopupBase::ShowOverlay(engine::Ease ease) {
    engine::Transform* overlay = Fade.Get();
    if (!overlay) return;
    // The object is switched on before the image lookup, so an overlay without an image still
    // appears, just without a fade.
    overlay->gameObject().SetActive(true);
    if (engine::Image* image = OverlayImage()) {
        // The fade-in starts from 0 even when a hide was cut short halfway.
        image->SetAlpha(0.0f);
        FadeTo(*image, FadeValue, Time, ease);
    }
}

// With an image the overlay stays active until its alpha has reached 0; without one there is
// nothing to fade and it goes off at once.
void PopupBase::HideOverlay() {
    engine::Transform* overlay = Fade.Get();
    if (!overlay) return;
    if (engine::Image* image = OverlayImage())
        FadeTo(*image, 0.0f, Time, CurveHide).OnComplete(Deactivate(overlay));
    else
        overlay->gameObject().SetActive(false);
}

void PopupBase::Show() {
    KillTweens();
    engine::Transform* panel = PanelMain.Get();
    // Without a panel the overlay stays untouched too, and isShow_ keeps its value.
    if (!panel) return;
    switch (TweenType) {
    case PopupTweenType::Scale:
        // Set before the panel is switched on, so it does not appear at its old scale first. A
        // show during a hide therefore restarts from Stats.From.
        panel->SetLocalScale(Stats.From);
        panel->gameObject().SetActive(true);
        engine::Tweens::LocalScale(*panel, Stats.To, Time).SetEase(CurveShow);
        ShowOverlay(CurveHide);
        break;
    case PopupTweenType::Position:
        panel->SetLocalPosition(Stats.From);
        panel->gameObject().SetActive(true);
        engine::Tweens::LocalMove(*panel, Stats.To, Time).SetEase(CurveShow);
        ShowOverlay(CurveHide);
        break;
    // Panel and overlay share FadeValue: at 0.8 both end with alpha 0.8.
    case PopupTweenType::Fade:
        panel->gameObject().SetActive(true);
        if (engine::Image* image = PanelImage()) {
            image->SetAlpha(0.0f);
            FadeTo(*image, FadeValue, Time, CurveShow);
        }
        ShowOverlay(CurveShow);
        break;
    case PopupTweenType::Static:
        SetObjectActive(Fade.Get(), true);
        panel->gameObject().SetActive(true);
        break;
    }
    isShow_ = true;
}

void PopupBase::Hide() {
    // Cleared first, so IsShow is already false while the panel is still on its way out.
    isShow_ = false;
    KillTweens();
    engine::Transform* panel = PanelMain.Get();
    if (!panel) return;
    engine::Ref<PopupBase> self(this);
    // Runs when the panel's tween completes, and the overlay starts to fade only then: with Time
    // 0.3 the panel goes at 0.3 s and the overlay at 0.6 s.
    auto panelBack = [self] {
        PopupBase* popup = self.Get();
        if (!popup) return;
        popup->HideOverlay();
        SetObjectActive(popup->PanelMain.Get(), false);
    };
    switch (TweenType) {
    case PopupTweenType::Scale:
        // The start scale is not reset, so a hide in the middle of a show shrinks from wherever
        // the panel has got to.
        engine::Tweens::LocalScale(*panel, Stats.From, Time).SetEase(CurveHide).OnComplete(panelBack);
        break;
    case PopupTweenType::Position:
        engine::Tweens::LocalMove(*panel, Stats.From, Time).SetEase(CurveHide).OnComplete(panelBack);
        break;
    case PopupTweenType::Fade:
        if (engine::Image* image = PanelImage())
            FadeTo(*image, 0.0f, Time, CurveHide).OnComplete(Deactivate(panel));
        else
            panel->gameObject().SetActive(false);
        // Called directly rather than from a completion, so both fades start together and end
        // after one Time.
        HideOverlay();
        break;
    case PopupTweenType::Static:
        SetObjectActive(Fade.Get(), false);
        panel->gameObject().SetActive(false);
        break;
    }
}

void PopupBase::Exit() {
    isShow_ = false;
    // Without this, the completion of a hide still running would start an overlay fade after the
    // exit.
    KillTweens();
    SetObjectActive(Fade.Get(), false);
    SetObjectActive(PanelMain.Get(), false);
}
