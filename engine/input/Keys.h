#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys the game and the input script can name.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

enum class MouseButton { Left, Right, Middle, Count };

// Names as written in input scripts: "W", "7", "Space", "LeftArrow", "F5"; matched without
// regard to case.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);
std::optional<MouseButton> MouseButtonFromName(std::string_view name);  // "left", "right", "middle"

} // namespace engine
