#pragma once

#include "game/foundation/SingletonGame.h"

namespace ZubGame {

// The first copy ever created survives scene changes; later copies stay ordinary scene objects.
class ZubExecute : public Quillon::SingletonGame<ZubExecute> {
public:
    static inline bool IsInit = false;

    void OnWake() override;
};

} // namespace ZubGame
