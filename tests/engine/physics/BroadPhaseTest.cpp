// The broad phase keeps its tree and its pairs from step to step; what it finds must be what
// testing every pair would find, however far and however often colliders move.

#include "tests/engine/physics/PhysicsKit.h"

#include "engine/physics/AabbTree.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using engine::Aabb;
using engine::GameObject;
using engine::PairChannel;
using engine::PhysicsWorld;
using engine::World;

// Every trigger pair that testing all colliders against one another finds.
std::size_t BruteForceTriggerPairs(const PhysicsWorld& physics) {
    std::size_t count = 0;
    const auto& all = physics.colliders();
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const engine::Collider& a = *all[i];
            const engine::Collider& b = *all[j];
            if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled() || (!a.isTrigger && !b.isTrigger)) continue;
            if (&a.gameObject() == &b.gameObject()) continue;
            if (a.attachedRigidbody() && a.attachedRigidbody() == b.attachedRigidbody()) continue;
            if (engine::Separate(a.shape(), b.shape()).distance <= 0.0f) ++count;
        }
    return count;
}

// Records every enter and exit a collider hears, by the other's name.
class Listener : public engine::Component {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter(engine::Collider& other) override { heard.push_back("enter " + other.gameObject().name()); }
    void OnTriggerExit(engine::Collider& other) override { heard.push_back("exit " + other.gameObject().name()); }
};

// Moves its kinematic body by a fixed offset each step, turning back every so many steps if asked.
class Drift : public engine::Component {
public:
    glm::vec3 step{0.0f};
    int turnEvery = 0;
    void OnFixedUpdate() override {
        transform().Translate(step);
        if (turnEvery > 0 && ++steps_ % turnEvery == 0) step = -step;
    }

private:
    int steps_ = 0;
};

TEST(BroadPhase, FindsWhatTestingEveryPairFindsWhileBodiesFlyFastAndSlow) {
    engine::Log::SetConsoleEnabled(false);
    World world;
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    physics.gravity = {0, 0, 0};
    for (int i = 0; i < 60; ++i)
        test::BoxAt(world, "trigger", {static_cast<float>(i % 10) * 3.0f, 0, static_cast<float>(i / 10) * 3.0f},
                    {2, 2, 2}, true);
    for (int i = 0; i < 25; ++i) {
        GameObject& o = i % 2 ? test::BallAt(world, "ball", {1.0f * i, 0, 0.5f * i}, 0.4f)
                              : test::BoxAt(world, "crate", {1.0f * i, 0, 0.5f * i}, {0.7f, 0.7f, 0.7f});
        test::AddBody(o, true);
        // Some creep, some cross the whole field in a few steps, some turn back now and then
        // (away from where their boxes reached ahead); balls and crates overlap one another too.
        auto& drift = o.AddComponent<Drift>();
        drift.step = glm::vec3(static_cast<float>((i * 7) % 11 - 5) * (i % 5 == 0 ? 0.7f : 0.02f), 0,
                               static_cast<float>((i * 3) % 7 - 3) * (i % 4 == 0 ? 0.5f : 0.015f));
        if (i % 3 == 0) drift.turnEvery = 5 + i % 13;
    }
    for (int step = 0; step < 240; ++step) {
        world.StepFrames(1);
        ASSERT_EQ(physics.PairCount(PairChannel::Trigger), BruteForceTriggerPairs(physics)) << "step " << step;
    }
}

TEST(BroadPhase, AColliderMovedAcrossTheFieldInOneStepLeavesAndEntersOnce) {
    engine::Log::SetConsoleEnabled(false);
    World world;
    for (int i = 0; i < 50; ++i) test::BoxAt(world, "cell " + std::to_string(i), {4.0f * i, 0, 0}, {2, 2, 2}, true);
    GameObject& mover = test::BoxAt(world, "mover", {0, 0, 0}, {1, 1, 1});
    test::AddBody(mover, true);
    auto& heard = mover.AddComponent<Listener>().heard;
    world.StepFrames(1);
    mover.transform().SetPosition({196, 0, 0});  // the far end, past 48 cells
    world.StepFrames(1);
    mover.transform().SetPosition({102, 0, 0});  // between cells: nothing
    world.StepFrames(1);
    mover.transform().SetPosition({0, 0, 0});
    world.StepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter cell 0", "exit cell 0", "enter cell 49", "exit cell 49",
                                               "enter cell 0"}));
}

TEST(BroadPhase, WhichBodyAColliderBelongsToFollowsParentingAndBodiesComingAndGoing) {
    engine::Log::SetConsoleEnabled(false);
    World world;
    GameObject& carrier = test::BoxAt(world, "carrier", {0, 0, 0}, {1, 1, 1});
    auto& body = test::AddBody(carrier, true);
    GameObject& sensor = test::BoxAt(world, "sensor", {0, 0, 0}, {2, 2, 2}, true);
    sensor.SetParent(&carrier);  // on the carrier's body: no pair with it
    auto& heard = carrier.AddComponent<Listener>().heard;
    world.StepFrames(1);
    EXPECT_TRUE(heard.empty());
    sensor.SetParent(nullptr);  // its own now
    world.StepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter sensor"}));
    sensor.SetParent(&carrier);
    world.StepFrames(1);
    EXPECT_EQ(heard.back(), "exit sensor");
    body.SetEnabled(false);  // neither has a body: a trigger and a static box
    world.StepFrames(1);
    EXPECT_EQ(heard.back(), "enter sensor");
    body.SetEnabled(true);
    engine::Destroy(&body);  // gone within the frame it was enabled in
    world.StepFrames(1);
    EXPECT_EQ(heard.size(), 3u) << "still a pair once the body is gone";
}

TEST(AabbTree, QueriesMatchEveryBoxAndStayShallowUnderSortedInsertsMovesAndRemovals) {
    engine::AabbTree tree;
    std::vector<Aabb> boxes;
    std::vector<int> leaves;
    for (int i = 0; i < 512; ++i) {  // in a sorted line, the worst order for an unbalanced tree
        Aabb box{{static_cast<float>(i), 0, 0}, {static_cast<float>(i) + 1.5f, 1, 1}};
        boxes.push_back(box);
        leaves.push_back(tree.Insert(box, static_cast<std::uint32_t>(i)));
    }
    EXPECT_LE(tree.Height(), 14);
    for (int i = 0; i < 512; i += 3) {  // move a third far away, remove another third
        boxes[i] = {{static_cast<float>(i) * 0.5f, 5, static_cast<float>(i)}, {static_cast<float>(i) * 0.5f + 2, 6, static_cast<float>(i) + 2}};
        tree.Move(leaves[i], boxes[i]);
    }
    std::vector<bool> removed(512, false);
    for (int i = 1; i < 512; i += 3) {
        tree.Remove(leaves[i]);
        removed[i] = true;
    }
    EXPECT_LE(tree.Height(), 14);
    for (float x = -2; x < 520; x += 7.5f) {
        Aabb probe{{x, -1, -1}, {x + 3, 7, 300}};
        std::set<std::uint32_t> found, expected;
        tree.Query(probe, [&](std::uint32_t user) { EXPECT_TRUE(found.insert(user).second) << "reported twice"; });
        for (int i = 0; i < 512; ++i)
            if (!removed[i] && boxes[i].Overlaps(probe)) expected.insert(static_cast<std::uint32_t>(i));
        ASSERT_EQ(found, expected) << "probe at " << x;
    }
}

} // namespace
