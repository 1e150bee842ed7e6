#pragma once

#include "engine/input/Keys.h"

#include <optional>

namespace engine {

// The engine key at a physical key position (an SDL scancode), so WASD stays where it is on
// any keyboard layout. Keys the game never names give none.
std::optional<Key> KeyFromScancode(int scancode);
// The engine mouse button for an SDL button number (1 left, 2 middle, 3 right).
std::optional<MouseButton> MouseButtonFromSdl(int button);

} // namespace engine
