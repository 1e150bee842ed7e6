#pragma once

#include "engine/core/World.h"

#include <string>

namespace app {

// Turns its object about the Y axis; the demo scene's only behaviour.
class Spinner : public engine::Component {
public:
    float degreesPerSecond = 90.0f;
    engine::Ref<engine::GameObject> follower;  // moved to stay beside the spinner, to show references

    void OnUpdate() override;
};

// Gives its object's walking character the player's input as its input actions: movement
// from the keys (WASD or arrows) and the active device's left stick (an on-screen stick),
// look from the mouse, and Jump (Space).
class PlayerWalker : public engine::Component {
public:
    void OnCreate() override;
};

void RegisterDemoTypes();

} // namespace app
