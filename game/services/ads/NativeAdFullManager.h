#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"
#include "game/services/ads/NativeAdFullHandler.h"

#include <functional>
#include <string_view>

// Holds the scene's two full-screen native handlers: the end card after mediation ads and the
// card shown when the player returns to the game. Counts game starts in "GameOpenCount"; the
// resume card needs at least 2.
//
// Callers that chain the end card use the class-level EndCard helpers, which look the manager
// up without creating one: with no manager or no handler there is no card, so `onAdLoadFailed`
// runs at once and closing does nothing.
class NativeAdFullManager : public Quillon::SingletonGame<NativeAdFullManager> {
public:
    static constexpr std::string_view GameOpenCountKey = "GameOpenCount";

    engine::Ref<NativeAdFullHandler> nativeAdHandler;
    engine::Ref<NativeAdFullHandler> nativeAdAppOpenHandler;

    void OnStart() override;
    void ShowSwitchApp();
    engine::Routine ResetRoutine();

    // The live manager of the current scene, or none; never creates one.
    static NativeAdFullManager* Find();
    static NativeAdFullHandler* FindEndCardHandler();
    static void ShowEndCard(std::function<void()> onAdLoadFailed, std::function<void()> onAdClosed);
    static void CloseEndCard();
};
