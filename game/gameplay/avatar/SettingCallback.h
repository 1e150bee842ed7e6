#pragma once

#include "engine/core/Event.h"
#include "game/data/GameEnum.h"
#include "game/foundation/SingletonGame.h"

// The notices of the settings rows used while a level runs. Before its first frame it attaches
// its default handlers, which apply the saved value at once: the sensitivity to the avatar's
// look factors, the camera view to the avatar (which also revives it at its checkpoint), the
// control scheme to the on-screen pad and stick.
class SettingCallback : public Quillon::SingletonGame<SettingCallback> {
public:
    GameEnum::SceneType SceneType = GameEnum::SceneType::MenuScene;  // authored; nothing reads it
    engine::Event<> SettingSensitiveCallback;
    engine::Event<> SettingCameraViewCallback;
    engine::Event<> SettingControlCallback;

    void OnStart() override;

    void Sensitive();
    void CameraView();
    void Control();

    static void DefaultSensitive();
    static void DefaultCameraView();
    static void DefaultControl();
};
