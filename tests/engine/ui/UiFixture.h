/*
 * Gives the interface tests a private world, a screen of known size and short builders for
 * canvases, elements and images. A test derives from the fixture, builds its tree under a canvas,
 * drives the interface service and checks the outcome with the tolerant comparisons or the event
 * log. Scene text can be loaded into the same world, with a refusal returned as a string.
 */
#pragma once

#include "engine/content/LoadContext.h"
#include "engine/content/SceneFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// Hears every pointer event and writes it down as "object:event".
class PointerLog final : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::PointerClickHandler,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
public:
    // The list is borrowed, so it has to outlive any event sent to this component.
    explicit PointerLog(std::vector<std::string>* out) : out_(out) {}
    void OnPointerDown(const engine::PointerEvent&) override { Write("down"); }
    void OnPointerUp(const engine::PointerEvent&) override { Write("up"); }
    void OnPointerClick(const engine::PointerEvent&) override { Write("click"); }
    void OnBeginDrag(const engine::PointerEvent&) override { Write("begin"); }
    // Logs the horizontal movement only, cut towards zero: a delta of (12.7, 5) is written as
    // "drag 12".
    void OnDrag(const engine::PointerEvent& e) override { Write("drag " + std::to_string(static_cast<int>(e.delta.x))); }
    void OnEndDrag(const engine::PointerEvent&) override { Write("end"); }

private:
    // Names the object that holds this component, which may be a parent of the one that was hit.
    void Write(const std::string& what) { out_->push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>* out_;
};

// Builds a scene from text into the world's active scene, detached; gives the loader's
// refusal, or "" when it loaded.
inline std::string BuildScene(engine::World& world, const std::string& text) {
    engine::LoadContext ctx("scenes/Inline.json");
    // Parsing happens inside the try as well, so a content error from either step becomes the
    // returned text; other exceptions pass through and fail the test.
    try {
        engine::BuildSceneObjects(world, world.activeScene(), engine::ParseContentJson(text, "scenes/Inline.json"), ctx);
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return "";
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
        // Tests also read a RectTransform from this object, relying on the canvas to bring one.
        o.AddComponent<engine::Canvas>();
        return o;
    }

    // An element anchored at its parent's centre.
    engine::RectTransform& Element(const std::string& name, engine::GameObject& parent, glm::vec2 anchored,
                                   glm::vec2 size) {
        engine::GameObject& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetSizeDelta(size);
        // The offset is from the parent's centre to this element's pivot. On the default canvas
        // (100, 50) with size 200 x 100 covers x 540 to 740 and y 960 to 1060.
        rt.SetAnchoredPosition(anchored);
        return rt;
    }

    engine::Image& Box(const std::string& name, engine::GameObject& parent, glm::vec2 anchored, glm::vec2 size) {
        return Element(name, parent, anchored, size).gameObject().AddComponent<engine::Image>();
    }

    // Must stay declared before the reference below, because members are initialised in
    // declaration order and the service is fetched from the world.
    engine::World world;
    engine::UiService& ui;
};

} // namespace test
