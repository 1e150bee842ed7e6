#pragma once

#include "engine/core/Event.h"
#include "game/data/GameEnum.h"
#include "game/foundation/SingletonGame.h"

// The avatar's notices: death, revival and a change of camera view. Before its first frame it
// attaches its default handlers: a death takes a heart and opens the died popup, or the
// reborn popup when no heart is left; a view change shows the camera-distance button in third
// person and hides it in first person. Raisers call the events directly; an empty one does
// nothing.
class PlayerCallback : public Quillon::SingletonGame<PlayerCallback> {
public:
    engine::Event<> PlayerDeathCallback;
    engine::Event<> PlayerRebornCallback;
    engine::Event<GameEnum::ViewType> PlayerCameraViewCallback;

    void OnStart() override;

    void PlayerDeath();       // appends the default death handler
    void PlayerCameraView();  // appends the default camera-view handler

    static void DefaultDeath();
    static void DefaultCameraView(GameEnum::ViewType view);
};
