#pragma once

#include "game/foundation/SingletonGame.h"

#include <functional>
#include <string>

// A record of three fallback interstitial unit ids (high, medium and all-price floors), from the
// settings. Nothing reads it.
class AdsBackFillNetwork : public Quillon::SingletonGame<AdsBackFillNetwork> {
public:
    AdsBackFillNetwork();

    bool IsOff = false;
    std::string InterId;
    std::string InterMediumId;
    std::string InterAllPriceId;
    std::function<void(bool)> AdsShowCallback;
};

// An empty placeholder.
class AdsInterContent : public Quillon::SingletonGame<AdsInterContent> {};
