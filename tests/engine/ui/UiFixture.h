#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

namespace test {

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.width, expected.width, tolerance) << "width";
    EXPECT_NEAR(actual.height, expected.height, tolerance) << "height";
}

// A fresh world with its interface on a 1080 x 1920 portrait screen.
class UiTest : public ::testing::Test {
protected:
    UiTest() : ui(world.Service<engine::UiService>()) {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterUiTypes();
        world.MakeCurrent();
        ui.SetScreenSize({1080.0f, 1920.0f});
    }

    engine::GameObject& MakeCanvas(const std::string& name = "Canvas") {
        engine::GameObject& o = world.CreateObject(name);
        o.AddComponent<engine::Canvas>();
        return o;
    }

    // An element anchored at its parent's centre.
    engine::RectTransform& Element(const std::string& name, engine::GameObject& parent, glm::vec2 anchored,
                                   glm::vec2 size) {
        engine::GameObject& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchored);
        return rt;
    }

    engine::Image& Box(const std::string& name, engine::GameObject& parent, glm::vec2 anchored, glm::vec2 size) {
        return Element(name, parent, anchored, size).gameObject().AddComponent<engine::Image>();
    }

    engine::World world;
    engine::UiService& ui;
};

} // namespace test
