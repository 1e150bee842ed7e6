#pragma once

#include "game/foundation/SingletonGame.h"

#include <functional>

namespace engine {
class Image;
}

// A full-screen image that fades to opaque over 1 s of game time and then runs a callback; used
// before the scene changes that follow an ad.
class AdsFadeIn : public Quillon::SingletonGame<AdsFadeIn> {
public:
    static constexpr float Duration = 1.0f;

    engine::Ref<engine::Image> Fade;

    // The image is neither reset before nor hidden after: the callback changes scene and the
    // opaque image ends with it. Without an image (a scene that has no fade) the callback runs at
    // once, so the flow behind it still goes on.
    void Show(std::function<void()> onComplete);
};
