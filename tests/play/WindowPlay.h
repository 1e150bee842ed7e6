#pragma once

// A play fixture in a real window: through with-display.sh, a virtual X server with Mesa's
// software OpenGL. Without a display the test is skipped, with the reason.

#include "PlayFixture.h"

#include "engine/frontend/Frontend.h"
#include "engine/frontend/Png.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace play {

template <class Base>
class WindowPlay : public Base {
protected:
    void SetUp() override {
        std::string error;
        frontend = engine::Frontend::Open(engine::WindowConfig{}, error);
        if (!frontend) GTEST_SKIP() << "no window: " << error;
    }
    // Frames drawn in the window, the game and its SDKs stepped by the fixed step.
    void Shown(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
            frontend->Frame(*this->world, kStep, [this](engine::Ticks step) {
                this->sdks->Advance(step);
                this->world->Step(step);
            });
    }
    // The frame drawn last, also written to SHOTS_DIR as NAME.png for a person to look at.
    engine::RgbaImage Shot(const std::string& name) {
        engine::RgbaImage image = frontend->Capture();
        std::string error;
        engine::Png::WriteFile((std::filesystem::path(SHOTS_DIR) / (name + ".png")).string(), image, error);
        return image;
    }
    std::unique_ptr<engine::Frontend> frontend;
};

} // namespace play
