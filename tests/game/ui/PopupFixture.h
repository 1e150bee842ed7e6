#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/popups/PopupBase.h"

#include <gtest/gtest.h>

#include <cmath>

namespace popup_test {

inline constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

// A popup as a scene authors it: the popup's object carrying its animator, a panel with an
// image, and a dimming overlay with an image, both switched off. Frames are 1/60 s.
class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        engine::Log::SetConsoleEnabled(false);
        world.MakeCurrent();
        root = &world.CreateObject("Popup");
        panel = &world.CreateObject("Panel", root);
        panelImage = &panel->AddComponent<engine::Image>();
        overlay = &world.CreateObject("Overlay", root);
        overlayImage = &overlay->AddComponent<engine::Image>();
        panel->SetActive(false);
        overlay->SetActive(false);
        popup = &root->AddComponent<PopupBase>();
        popup->PanelMain = &panel->transform();
        popup->Fade = &overlay->transform();
        popup->FadeValue = 0.6f;
        popup->Time = 0.5f;
        popup->Stats = {glm::vec3(0.0f), glm::vec3(1.0f)};
        popup->CurveShow = engine::Ease::Linear;
        popup->CurveHide = engine::Ease::Linear;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(kStep);
    }
    // Frames until `seconds` of game time have passed since the call that started the tweens.
    static int FramesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

    engine::LogCapture log;
    engine::World world;
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::Image* panelImage = nullptr;
    engine::Image* overlayImage = nullptr;
    PopupBase* popup = nullptr;
};

} // namespace popup_test
