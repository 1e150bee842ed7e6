#pragma once

#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

// Keeps interstitials apart: each interstitial the facade shows closes a class-level gate for
// `Time` seconds of game time, and requests made while it is closed are refused.
class AdsCapping : public Quillon::SingletonGame<AdsCapping> {
public:
    AdsCapping();

    int Time = 0;            // from the settings' interstitial capping seconds
    bool IsIgnore = false;   // a shown interstitial never closes the gate
    bool IsRemote = false;   // Time follows the remote-configuration component's capping event
    // Closed when the program starts; the first AdsCapping of a scene opens it at its first
    // frame, unless it was made to close it.
    static inline bool IsCanShowInter = false;

    void OnStart() override;

    void Capping();
    void ResetCapping();
    engine::Routine CappingRoutine(int seconds);
};
