/*
 * Drives a popup animator frame by frame through show, hide, exit and a show that interrupts a
 * hide, once per row of a table of tween types, then checks a message box built on the same
 * animator. Each row carries the frames at which panel and overlay must switch off, so one test
 * body serves both the tweens that run over time and the Static type that finishes within the
 * call. The base fixture builds the scene, SetUp adapts it to the row, and only then does a test
 * call Show. The message box tests step no frames and log callbacks as strings.
 */
#include "PopupFixture.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/PopupConfirm.h"

#include <optional>
#include <string>
#include <vector>

namespace popup_test {
namespace {

// Time is 0.5 s: 30 frames.
constexpr int kTime = 30;

// One parameter row. Each frame count is the first frame at which the object must be inactive, so
// 0 means gone when Hide returns, and 30 means still active after 29 frames.
struct TypeCase {
    const char* name;
    PopupTweenType type;
    bool withOverlay;
    int panelGoneAfter;    // frames after Hide
    int overlayGoneAfter;  // frames after Hide; -1 without an overlay
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypeCase; without it, failure output would show a row as raw bytes.
void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.name; }


// With Scale and Position the overlay outlives the panel by 30 frames and goes at 60, while Fade
// drops both at 30.
const TypeCase kTypes[] = {
    {"Scale", PopupTweenType::Scale, true, kTime, 2 * kTime},
    {"Scale without overlay", PopupTweenType::Scale, false, kTime, -1},
    {"Position", PopupTweenType::Position, true, kTime, 2 * kTime},
    {"Fade", PopupTweenType::Fade, true, kTime, kTime},
    {"Static", PopupTweenType::Static, true, 0, 0},
};

class PopupTypes : public PopupTest, public ::testing::WithParamInterface<TypeCase> {
protected:
    void SetUp() override {
        popup->TweenType = GetParam().type;
        // Position travels from 600 below the origin up to it, and PanelProgress divides by that
        // same 600; the other types run from 0 to 1.
        popup->Stats = GetParam().type == PopupTweenType::Position
                           ? TweenStats{glm::vec3(0, -600, 0), glm::vec3(0, 0, 0)}
                           : TweenStats{glm::vec3(0.0f), glm::vec3(1.0f)};
        // The overlay object stays in the scene but the popup no longer refers to it, so it must
        // keep the inactive state the base fixture gave it.
        if (!GetParam().withOverlay) popup->Fade = nullptr;
        overlayImage->SetAlpha(0.3f);  // a Static show leaves it as it is
    }
    // How far the panel is towards its shown state, 0 to 1.
    float PanelProgress() const {
        // Maps each type's own quantity to one scale: y = -300 gives 1 - 300/600 = 0.5, and an
        // alpha of 0.3 against the fixture's FadeValue of 0.6 also gives 0.5.
        switch (GetParam().type) {
        case PopupTweenType::Scale: return panel->transform().localScale().x;
        case PopupTweenType::Position: return 1.0f + panel->transform().localPosition().y / 600.0f;
        case PopupTweenType::Fade: return panelImage->color.a / 0.6f;
        case PopupTweenType::Static: return panel->activeSelf() ? 1.0f : 0.0f;
        }
        // Lies outside 0 to 1, so a type added without a case cannot pass for a start or end
        // state.
        return -1.0f;
    }
};

TEST_P(PopupTypes, ShowBringsPanelAndOverlayInOverTime) {
    const TypeCase& c = GetParam();
    popup->Show();
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(overlay->activeSelf(), c.withOverlay);
    // Static is complete when Show returns, so the frame checks below do not apply to it.
    if (c.type == PopupTweenType::Static) {
        EXPECT_FLOAT_EQ(PanelProgress(), 1.0f);
        EXPECT_FLOAT_EQ(overlayImage->color.a, 0.3f) << "a Static popup never touches its overlay's alpha";
        return;
    }
    EXPECT_FLOAT_EQ(PanelProgress(), 0.0f);
    Frames(kTime - 1);
    // The fixture's linear curves make progress equal to elapsed frames over 30; the overlay
    // should be at 0.6 * 29/30 = 0.58.
    EXPECT_NEAR(PanelProgress(), 29.0f / 30.0f, 1e-4f);
    if (c.withOverlay) {
        EXPECT_NEAR(overlayImage->color.a, 0.6f * 29.0f / 30.0f, 1e-4f);
    }
    Frames(1);
    EXPECT_FLOAT_EQ(PanelProgress(), 1.0f);
    if (c.withOverlay) {
        EXPECT_FLOAT_EQ(overlayImage->color.a, 0.6f);
    }
    // Another full duration would expose a tween that overshoots or keeps running after its end.
    Frames(kTime);
    EXPECT_FLOAT_EQ(PanelProgress(), 1.0f);
    if (c.type == PopupTweenType::Fade) {
        EXPECT_FLOAT_EQ(panelImage->color.a, 0.6f) << "FadeValue, not full opacity";
    }
    EXPECT_TRUE(panel->activeSelf());
}

TEST_P(PopupTypes, HideTakesThePanelAfterTimeAndAScaledOverlayAfterTwiceTime) {
    const TypeCase& c = GetParam();
    popup->Show();
    Frames(kTime);
    popup->Hide();
    EXPECT_FALSE(popup->IsShow()) << "false from the start of the hide";
    // The checks come before the step, so frame 0 sees the state Hide itself leaves, and the last
    // pass, 61, is one beyond the latest switch-off at 60.
    for (int frame = 0; frame <= 2 * kTime + 1; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(panel->activeSelf(), frame < c.panelGoneAfter);
        if (c.withOverlay) {
            EXPECT_EQ(overlay->activeSelf(), frame < c.overlayGoneAfter);
        }
        if (frame == c.panelGoneAfter) {
            EXPECT_FLOAT_EQ(PanelProgress(), 0.0f);
        }
        Frames(1);
    }
    // A Static overlay keeps its alpha of 0.3, and a detached one is not faded, so neither is
    // expected to reach 0.
    if (c.withOverlay && c.type != PopupTweenType::Static) {
        EXPECT_FLOAT_EQ(overlayImage->color.a, 0.0f);
    }
}

TEST_P(PopupTypes, ExitDuringAShowTakesBothAwayAtOnceAndForGood) {
    popup->Show();
    Frames(kTime / 2);
    popup->Exit();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    const float stoppedAt = PanelProgress();
    // 90 frames is longer than the 60 a full hide takes, so a leftover tween or completion would
    // have shown itself by then.
    Frames(3 * kTime);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    if (GetParam().type != PopupTweenType::Static) {
        EXPECT_FLOAT_EQ(PanelProgress(), stoppedAt) << "the show tween was killed";
    }
}

TEST_P(PopupTypes, AShowDuringAHideIsNotUndoneByTheHidesCompletion) {
    popup->Show();
    Frames(kTime);
    popup->Hide();
    // Halfway through the hide, its switch-offs at frames 30 and 60 are still pending; the 90
    // frames after the new Show run past both.
    Frames(kTime / 2);
    popup->Show();
    Frames(3 * kTime);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(overlay->activeSelf(), GetParam().withOverlay);
    EXPECT_FLOAT_EQ(PanelProgress(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EachTweenType, PopupTypes, ::testing::ValuesIn(kTypes),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "Scale without overlay" becomes "Scale_without_overlay".
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// The message box on a Static animator, so it opens and closes within the call.
class MessageBox : public PopupTest {
protected:
    MessageBox() {
        popup->TweenType = PopupTweenType::Static;
        box = &root->AddComponent<PopupConfirm>();
        box->PopupBase = popup;
        box->TxtTitle = &Label("Title");
        box->TxtMessage = &Label("Message");
        box->TxtYes = &Label("YesLabel");
        box->TxtNo = &Label("NoLabel");
        box->ButtonYes = &world.CreateObject("Yes", panel);
        box->ButtonNo = &world.CreateObject("No", panel);
    }
    engine::Text& Label(const std::string& name) { return world.CreateObject(name, panel).AddComponent<engine::Text>(); }
    // The returned callback reads IsShow when it runs, not when it is made, which is how a test
    // learns whether it ran before or after the hide. It captures this, so it must not outlive the
    // fixture.
    PopupConfirm::Callback Note(const std::string& what) {
        return [this, what] {
            heard.push_back(what + (popup->IsShow() ? " while shown" : " after the hide"));
        };
    }

    PopupConfirm* box = nullptr;
    std::vector<std::string> heard;
};

TEST_F(MessageBox, ANoticeChainsHideNoAndEveryShowRestoresBothButtons) {
    box->Show("Locked", "Reach level 50 first.", nullptr, nullptr).HideNo().EditTextYes("OK");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(box->TxtTitle->text, "Locked");
    EXPECT_EQ(box->TxtMessage->text, "Reach level 50 first.");
    EXPECT_TRUE(box->ButtonYes->activeSelf());
    EXPECT_FALSE(box->ButtonNo->activeSelf());
    EXPECT_EQ(box->TxtYes->text, "OK");

    box->OnClickYes();
    EXPECT_FALSE(panel->activeSelf());
    // Together with the first notice, both labels have now been edited and both buttons hidden, so
    // the next Show has each of them to restore.
    box->HideYes().EditTextNo("Later");
    box->Show("Again", "Both buttons", nullptr, nullptr);
    EXPECT_TRUE(box->ButtonYes->activeSelf());
    EXPECT_TRUE(box->ButtonNo->activeSelf());
    EXPECT_EQ(box->TxtYes->text, "Yes");
    EXPECT_EQ(box->TxtNo->text, "No");
}

TEST_F(MessageBox, CallbacksLastUntilTheBoxClosesAndYesRunsBeforeTheHide) {
    box->Show("Title", "Text", Note("yes"), Note("no"));
    box->Show("Title", "Text again", nullptr, nullptr);  // still open: the earlier callbacks stay
    box->OnClickYes();
    EXPECT_EQ(heard, (std::vector<std::string>{"yes while shown"}));
    EXPECT_FALSE(box->YesCallback);
    EXPECT_FALSE(box->NoCallback);

    box->Show("Title", "Text", Note("yes"), Note("no"));
    box->OnClickNo();
    box->Show("Title", "Text", Note("yes"), Note("no"));
    box->OnClickExit();  // the close runs neither
    box->OnClickYes();   // a closed box holds no callback
    // The first entry is left from the earlier round; the third pair of callbacks adds nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"yes while shown", "no while shown"}));
}

} // namespace
} // namespace popup_test
