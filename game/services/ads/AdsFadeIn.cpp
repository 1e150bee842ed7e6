/*
 * Activates the fade image and tweens its alpha to 1 over Duration, handing the callback to the
 * tween; with no image it runs the callback before returning.
 */
#include "game/services/ads/AdsFadeIn.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <utility>

void AdsFadeIn::Show(std::function<void()> onComplete) {
    engine::Image* image = Fade.Get();
    if (!image) {
        engine::Log::Warning("AdsFadeIn on \"" + gameObject().name() + "\" has no Fade image; going on without a fade");
        if (onComplete) onComplete();
        return;
    }
    image->gameObject().SetActive(true);
    // The tween lives no longer than the image it animates.
    engine::Tween fade = engine::Tweens::Fade(
        *image, [image] { return image->color; }, [image](glm::vec4 colour) { image->color = colour; }, 1.0f, Duration);
    // An empty function is not attached, since calling one would throw.
    if (onComplete) fade.OnComplete(std::move(onComplete));
}
