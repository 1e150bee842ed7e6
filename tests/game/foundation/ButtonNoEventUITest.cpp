/*
 * Checks the press feedback of a clickable UI element: a click shrinks it at once, and about 0.1 s
 * later it goes back to its resting scale. The fixture sets up a 1000 by 1000 screen with one
 * canvas. The tests then hang buttons under that canvas, click them by object name and step frames
 * to see when the scale changes.
 */
#include "SoundScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"
#include "engine/ui/UiTypes.h"
#include "game/foundation/ButtonNoEventUI.h"

namespace {

class PressFeedback : public test::SoundScene {
protected:
    PressFeedback() : ui(world.Service<engine::UiService>()) {
        engine::RegisterUiTypes();
        ui.SetScreenSize({1000, 1000});
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        SwitchOn();
    }

    // A button element that is already scaled when the feedback component is created.
    ButtonNoEventUI& Button(glm::vec3 scaleAtCreation, const std::string& name = "Button") {
        engine::GameObject& o = world.CreateObject(name, canvas);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetSizeDelta({200, 100});
        o.AddComponent<engine::Image>();
        // The component takes its resting scale from the transform while it is being added, so the
        // scale has to be set before the last AddComponent call.
        o.transform().SetLocalScale(scaleAtCreation);
        return o.AddComponent<ButtonNoEventUI>();
    }
    static glm::vec3 ScaleOf(const ButtonNoEventUI& b) { return b.transform().localScale(); }

    engine::UiService& ui;
    engine::GameObject* canvas = nullptr;
};

TEST_F(PressFeedback, AnElementThatGrowsInFromNothingRestsAtFullSize) {
    struct Case {
        glm::vec3 atCreation;
        glm::vec3 rest;
    };
    // An x below 1 gives a rest of 1 on every axis, so {0.8, 2, 2} rests at 1, while 1.2 is kept.
    const Case cases[] = {
        {glm::vec3(0.5f), glm::vec3(1.0f)},
        {glm::vec3(0.0f), glm::vec3(1.0f)},
        {glm::vec3(0.8f, 2.0f, 2.0f), glm::vec3(1.0f)},  // x below 1
        {glm::vec3(1.0f), glm::vec3(1.0f)},
        {glm::vec3(1.2f), glm::vec3(1.2f)},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atCreation.x);
        ButtonNoEventUI& button = Button(c.atCreation, "Button" + std::to_string(i++));
        EXPECT_EQ(button.restingScale(), c.rest);
        button.transform().SetLocalScale(glm::vec3(1.0f));  // the popup has grown in
        EXPECT_EQ(ui.Click(button.gameObject().name()), engine::PointerResult::Done);
        EXPECT_EQ(ScaleOf(button), glm::vec3(0.9f));
        // Six frames cover the release time. In the last case the scale runs 1.0, 0.9, 1.2: it
        // returns to the rest, not to what it was when clicked.
        world.StepFrames(6);
        EXPECT_EQ(ScaleOf(button), c.rest);
        button.gameObject().SetActive(false);
    }
}

TEST_F(PressFeedback, ASecondClickRestartsTheRelease) {
    ButtonNoEventUI& button = Button(glm::vec3(1.0f));
    ASSERT_EQ(ui.Click("Button"), engine::PointerResult::Done);
    world.StepFrames(3);
    ASSERT_EQ(ui.Click("Button"), engine::PointerResult::Done);
    // This makes eight frames since the first click but five since the second, so a release still
    // timed from the first would already have happened.
    world.StepFrames(5);
    EXPECT_EQ(ScaleOf(button), glm::vec3(0.9f)) << "0.1 s after the first click it is still pressed";
    world.StepFrames(1);
    EXPECT_EQ(ScaleOf(button), glm::vec3(1.0f)) << "0.1 s after the second it rests";
    EXPECT_EQ(Heard(), (std::vector<std::string>{"sfx_click", "sfx_click"}));
}

TEST_F(PressFeedback, DisablingRestoresTheRestAtOnceAndEnablingDoesNotShrink) {
    ButtonNoEventUI& button = Button(glm::vec3(1.0f));
    button.Scale = glm::vec3(0.8f);
    button.NoSound = true;
    ASSERT_EQ(ui.Click("Button"), engine::PointerResult::Done);
    EXPECT_EQ(ScaleOf(button), glm::vec3(0.8f));
    button.SetEnabled(false);
    // No frame is stepped between disabling and this check, so the restore cannot wait for the
    // release timer.
    EXPECT_EQ(ScaleOf(button), glm::vec3(1.0f));
    button.SetEnabled(true);
    world.StepFrames(10);
    EXPECT_EQ(ScaleOf(button), glm::vec3(1.0f));
    EXPECT_TRUE(Heard().empty()) << "NoSound keeps the click quiet";
}

} // namespace
