#pragma once

// A level in a real window (run through with-display.sh): the play fixture's game drawn by the
// desktop frontend, stepped at fixed frames, with screenshots kept beside the tests.

#include "AvatarPlay.h"

#include "engine/frontend/Frontend.h"
#include "engine/frontend/Png.h"
#include "tests/engine/frontend/WindowPixels.h"

#include <cmath>
#include <filesystem>

namespace play {

class WindowPlay : public AvatarPlay {
protected:
    void SetUp() override {
        std::string error;
        frontend = engine::Frontend::Open(engine::WindowConfig{}, error);
        if (!frontend) GTEST_SKIP() << "no window: " << error;
    }
    void Shown(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i)
            frontend->Frame(*world, kStep, [this](engine::Ticks step) {
                sdks->Advance(step);
                world->Step(step);
            });
    }
    engine::RgbaImage Shot(const std::string& name) {
        engine::RgbaImage image = frontend->Capture();
        std::string error;
        engine::Png::WriteFile((std::filesystem::path(SHOTS_DIR) / (name + ".png")).string(), image, error);
        return image;
    }
    std::unique_ptr<engine::Frontend> frontend;
};

} // namespace play
