#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/FoundationTypes.h"

#include <gtest/gtest.h>
#include <string>

namespace test {

// A fresh world with its interface on a screen of the given size and one root canvas.
class UiWorld : public ::testing::Test {
protected:
    explicit UiWorld(glm::vec2 screen = {1000.0f, 1000.0f}) : ui(world.Service<engine::UiService>()) {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterUiTypes();
        RegisterFoundationTypes();
        world.MakeCurrent();
        ui.SetScreenSize(screen);
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // An element anchored at its parent's centre, offset by `anchored`.
    engine::RectTransform& Element(const std::string& name, engine::GameObject& parent, glm::vec2 anchored,
                                   glm::vec2 size) {
        engine::GameObject& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchored);
        return rt;
    }

    engine::World world;
    engine::UiService& ui;
    engine::GameObject* canvas = nullptr;
};

} // namespace test
