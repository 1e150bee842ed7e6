#pragma once

#include "game/foundation/SingletonGame.h"

// The controller of the active player avatar. The level manager only holds a reference.
class SteveController : public Quillon::SingletonGame<SteveController> {};
