#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

// Keeps its object across scene changes (the first instance only) and switches the native-ad
// object on 2 s of game time after it starts.
class AdsNativeExecute : public Quillon::MonoBase {
public:
    engine::Ref<engine::GameObject> nativeAd;
    static inline bool IsInit = false;

    void OnWake() override;
    void OnStart() override;
    engine::Routine ActivateNativeAd();
};
