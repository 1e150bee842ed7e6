#pragma once

#include "AvatarPlay.h"

#include "engine/frontend/Frontend.h"
#include "engine/frontend/Png.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace play {

// A level in a real window: the frames go through the frontend, which draws each one, and a
// shot captures the last and keeps it beside the test's build as <name>.png. Skipped when no
// window can be opened.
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
