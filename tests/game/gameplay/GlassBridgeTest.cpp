/*
 * Drops a pupil or a crate on glass panes and watches whether they hold. A pane is held by a
 * kinematic body; breaking lets that body fall, plays the break sound and later switches the
 * pane's object off. The tests read these three signs through small helpers and measure time in
 * frames of the stepped world. The last test covers the bridge's root, which places the pupil, and
 * a pane that has no body.
 */
#include "WatchScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/enemies/ItemSquidGlass.h"
#include "game/gameplay/lessons/Lesson_SquidGame_GlassBridge.h"

namespace {

// Panes of the bridge 5 units above the floor; the pupil, or another body, is dropped on one.
class GlassBridge : public test::WatchScene {
protected:
    // Sound has to be on, since the break is counted by the clips heard.
    GlassBridge() { SwitchOn(); }

    // The body is added before ItemSquidGlass, which reports a pane without one as a content
    // error. At 0.2 thick, a pane centred at y = 5 has its top at 5.1.
    ItemSquidGlass& Pane(glm::vec3 at, bool isDrop) {
        engine::GameObject& o = test::BoxAt(world, isDrop ? "Pane.Wrong" : "Pane.Right", at, {2.0f, 0.2f, 2.0f});
        test::AddBody(o, true);
        auto& pane = o.AddComponent<ItemSquidGlass>();
        pane.IsDrop = isDrop;
        return pane;
    }
    // Needs a rigidbody on the pane, so it cannot be used on a bare one.
    static bool Held(const ItemSquidGlass& pane) { return pane.gameObject().GetComponent<engine::Rigidbody>()->isKinematic; }
    static bool Shown(const ItemSquidGlass& pane) { return pane.gameObject().activeSelf(); }
    std::size_t Breaks() { return HeardAt("sfx_glass_break").size(); }
};

TEST_F(GlassBridge, AWrongPaneBreaksOnceUnderThePupilAndIsGoneTwoSecondsLater) {
    ItemSquidGlass& pane = Pane({0.0f, 5.0f, 0.0f}, true);
    Pupil({0.0f, 6.5f, 0.0f});
    double brokeAt = -1.0;
    // Allows 120 frames, two seconds, for the fall, and stops at the first frame in which the pane
    // is no longer held.
    for (int i = 0; i < 120 && brokeAt < 0; ++i) {
        Frames(1);
        if (!Held(pane)) brokeAt = Now();
    }
    ASSERT_GE(brokeAt, 0.0) << "the pupil's landing breaks the pane";
    EXPECT_EQ(Breaks(), 1u);
    EXPECT_EQ(HeardAt("sfx_famous_6").size(), 1u);
    pane.Drop();  // landing again on a falling pane
    Seconds(1.0);
    EXPECT_TRUE(Shown(pane));
    EXPECT_LT(pane.transform().position().y, 5.0f) << "it falls";
    // Completes the two seconds since the break, with two frames to spare. The second Drop() must
    // neither restart that time nor add a break sound.
    Seconds(1.0 + 2.0 / 60.0);
    EXPECT_FALSE(Shown(pane));
    EXPECT_EQ(Breaks(), 1u);
    EXPECT_LT(PupilBody().position().y, 4.0f) << "the pupil falls through";
}

// One case: which kind of pane is touched and by whom. The name becomes the last part of the
// test's name.
struct Touch {
    const char* name;
    bool isDrop;
    bool byPlayer;
};

class PaneThatHolds : public GlassBridge, public ::testing::WithParamInterface<Touch> {};

TEST_P(PaneThatHolds, StaysWholeHoweverOftenItIsTouched) {
    ItemSquidGlass& pane = Pane({0.0f, 5.0f, 0.0f}, GetParam().isDrop);
    if (GetParam().byPlayer) {
        Pupil({0.0f, 6.5f, 0.0f});
        for (int jump = 0; jump < 3; ++jump) {  // lands, is lifted and lands again
            Seconds(1.0);
            steve->ThirdPersonBody->SetPosition({0.0f, 6.5f, 0.0f});
        }
        Seconds(4.0);
        // The pane's top at 5.1 plus 1.0 from the body's underside to its centre gives 6.1.
        EXPECT_NEAR(PupilBody().position().y, 6.1f, 0.05f) << "the pupil stands on the pane";
    } else {
        engine::GameObject& crate = test::BoxAt(world, "Crate", {0.0f, 6.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
        test::AddBody(crate);
        Seconds(4.0);
        // Half of the crate's 0.5 height above the top: 5.1 + 0.25 = 5.35.
        EXPECT_NEAR(crate.transform().position().y, 5.35f, 0.05f) << "the crate lies on the pane";
    }
    EXPECT_TRUE(Held(pane));
    EXPECT_TRUE(Shown(pane));
    EXPECT_NEAR(pane.transform().position().y, 5.0f, 1e-5f);
    EXPECT_EQ(Breaks(), 0u);
}

// A pane holds if it is a right one or if the body is not the player's; each case meets just one
// of these conditions.
INSTANTIATE_TEST_SUITE_P(Touches, PaneThatHolds,
                         ::testing::Values(Touch{"RightPaneUnderThePupil", false, true},
                                           Touch{"WrongPaneUnderAnotherBody", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlassBridge, ResetDropPutsAFallenPaneBackHeld) {
    ItemSquidGlass& pane = Pane({0.0f, 5.0f, 0.0f}, true);
    // Lets the pane start up in its place before it is dropped.
    Frames(1);
    pane.Drop();
    Seconds(0.5);
    // Half a second in, the pane is still falling and has not been switched off yet.
    pane.ResetDrop();
    EXPECT_TRUE(Held(pane));
    EXPECT_EQ(pane.transform().localPosition(), glm::vec3(0.0f, 5.0f, 0.0f));
    // A dot product of 1 between unit quaternions means that no rotation from the fall is left.
    EXPECT_NEAR(glm::dot(pane.transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1.0f, 1e-6f);
}

TEST_F(GlassBridge, TheRootPlacesThePupilAndAPaneWithoutABodyIsAContentError) {
    engine::GameObject& start = world.CreateObject("Start");
    start.transform().SetPosition({3.0f, 1.0f, 3.0f});
    Pupil({0.0f, 1.0f, 0.0f});
    auto& root = world.CreateObject("Lesson_SquidGame_GlassBridge").AddComponent<Lesson_SquidGame_GlassBridge>();
    root.MonsterPosition = &start.transform();
    // Made without AddBody, which is the fault the pane must report.
    engine::GameObject& bare = test::BoxAt(world, "Pane.Bare", {0.0f, 5.0f, 8.0f}, {2.0f, 0.2f, 2.0f});
    bare.AddComponent<ItemSquidGlass>().IsDrop = true;
    Seconds(0.1);
    EXPECT_NEAR(glm::distance(PupilBody().position(), glm::vec3(3.0f, 1.0f, 3.0f)), 0.0f, 0.05f);
    EXPECT_EQ(steve->CurrentCheckPoint(), &start.transform());
    EXPECT_TRUE(logged.Contains(engine::LogLevel::Error, "content error: ItemSquidGlass on \"Pane.Bare\": no rigidbody"));
}

} // namespace
