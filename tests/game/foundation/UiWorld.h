#pragma once

#include "game/foundation/FoundationTypes.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {

// The interface test world on a screen of the given size, with one root canvas and the
// foundation's types registered.
class UiWorld : public UiTest {
protected:
    explicit UiWorld(glm::vec2 screen = {1000.0f, 1000.0f}) {
        RegisterFoundationTypes();
        ui.SetScreenSize(screen);
        canvas = &MakeCanvas();
    }

    engine::GameObject* canvas = nullptr;
};

} // namespace test
