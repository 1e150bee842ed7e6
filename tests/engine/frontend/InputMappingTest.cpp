/*
 * Checks the two functions that turn SDL input codes into engine ones, a table of scancodes for
 * the keyboard and one call per mouse button, including codes that have no engine counterpart and
 * must give an empty result.
 */
#include "engine/frontend/KeyMapping.h"

#include <SDL_keyboard.h>
#include <SDL_mouse.h>
#include <SDL_scancode.h>
#include <gtest/gtest.h>

namespace {

using engine::Key;

TEST(KeyMapping, PhysicalKeysReachTheirEngineKeys) {
    // Several scancodes may share one engine key: Return and the keypad's Enter both give
    // Key::Enter.
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_W, Key::W},        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_0, Key::Digit0},     {SDL_SCANCODE_1, Key::Digit1},   {SDL_SCANCODE_9, Key::Digit9},
        {SDL_SCANCODE_F1, Key::F1},        {SDL_SCANCODE_F9, Key::F9},      {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_LEFT, Key::LeftArrow}, {SDL_SCANCODE_UP, Key::UpArrow}, {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RALT, Key::RightAlt}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    };
    for (auto [code, key] : cases) EXPECT_EQ(engine::KeyFromScancode(code), key) << SDL_GetScancodeName(code);
    // Keypad 5 stays unmapped although keypad Enter is mapped. Failures print the number, since
    // SDL has no name for SDL_SCANCODE_UNKNOWN.
    for (SDL_Scancode unknown : {SDL_SCANCODE_CAPSLOCK, SDL_SCANCODE_F13, SDL_SCANCODE_UNKNOWN, SDL_SCANCODE_KP_5})
        EXPECT_FALSE(engine::KeyFromScancode(unknown)) << static_cast<int>(unknown);
}

TEST(KeyMapping, MouseButtons) {
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_LEFT), engine::MouseButton::Left);
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_MIDDLE), engine::MouseButton::Middle);
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_RIGHT), engine::MouseButton::Right);
    EXPECT_FALSE(engine::MouseButtonFromSdl(SDL_BUTTON_X1));
}

} // namespace
