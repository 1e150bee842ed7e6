#pragma once

#include <functional>

// What an ad request's status callback hears. A shown ad reports Show at once and again when it
// is displayed, then Close (or Failed when the display fails); the kept callback of a format's
// last request also hears Failed whenever a later load of that format fails.
enum class AdsStatusShowType { Show = 0, Close = 1, Failed = 2 };

using AdsStatusCallback = std::function<void(AdsStatusShowType)>;
using AdsRewardCallback = std::function<void(int)>;

// The reward ids that rewarded requests pass and that the facade echoes back to their success
// callback.
class AdsRewardID {
public:
    static constexpr int Skin = 1;
    static constexpr int X3Gold = 2;
    static constexpr int Reborn = 3;
    static constexpr int PassLevel = 4;
    static constexpr int SkinClaim = 5;
    static constexpr int Animal = 6;
    static constexpr int ChallengeSkin = 7;
    static constexpr int SkinMonster = 8;
    static constexpr int Radar = 9;
    static constexpr int Speed = 10;
};
