/*
 * Translates SDL scancodes and mouse button numbers into the engine's own enums, giving none for
 * values without a counterpart. Letters, the digits 1 to 9 and function keys are shifted by their
 * distance from the first of their run, and the remaining keys go through a switch. No state is
 * kept.
 */
#include "engine/frontend/KeyMapping.h"

#include <SDL_mouse.h>
#include <SDL_scancode.h>

namespace engine {

std::optional<Key> KeyFromScancode(int scancode) {
    const auto code = static_cast<SDL_Scancode>(scancode);
    // Letters, digits and function keys are contiguous in both tables.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL places 0 after 9, so 0 is left to the switch. The scancode for 4 lies 3 past that for 1
    // and gives Digit1 + 3, which holds only while the engine's digits stay adjacent and in order.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    // Return and the keypad's Enter share one engine key, so callers cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    default: return std::nullopt;
    }
}

std::optional<MouseButton> MouseButtonFromSdl(int button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    default: return std::nullopt;
    }
}

} // namespace engine
