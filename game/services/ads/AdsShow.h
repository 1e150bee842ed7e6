/*
 * Holds the choice of interstitial policy and the turn state of the interspersed one, and gives
 * the policy values their names for the engine.
 */
#pragma once

#include "engine/content/TypeRegistry.h"
#include "game/foundation/SingletonGame.h"

#include <array>
#include <string_view>

enum class AdsShowType { Direct = 0, Event = 1, Interspersed = 2 };

// The names stand in the order of the enumerators' values, so a new enumerator needs its name at
// the matching index.
template <>
struct engine::EnumNames<AdsShowType> {
    static std::span<const std::string_view> Names() {
        // Static, because the returned span refers to the array without owning it.
        static constexpr std::array<std::string_view, 3> names{"Direct", "Event", "Interspersed"};
        return names;
    }
};

// An interstitial policy that only flips its flags; nothing calls it and it shows nothing.
class AdsShow : public Quillon::SingletonGame<AdsShow> {
public:
    AdsShowType Type = AdsShowType::Direct;
    AdsShowType _typeInterspersed = AdsShowType::Direct;
    bool _isShowInterspersed = false;

    void OnStart() override;
    void ShowInterDirect() {}
    void ShowInterEvent(bool /*isWatchAds*/) {}
    void ShowInterInterspersed(AdsShowType type, bool isWatchAds);
    void ResetInterspersed() { _isShowInterspersed = false; }
};
