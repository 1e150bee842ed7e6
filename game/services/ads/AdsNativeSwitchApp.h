#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

// Asks the native-ad manager for the resume card 0.2 s of real time after the application
// returns to the foreground, outside the splash scene. Several resumes within the wait lead to
// one request.
class AdsNativeSwitchApp : public engine::Component {
public:
    bool IsOff = false;
    std::string SplashScene = "SplashScene";

    void OnApplicationPause(bool paused) override;
    engine::Routine SwitchApp();
};
