/*
 * Checks how scene changes, lookups, transforms, events and posted work behave, by building small
 * object trees in a World and stepping it. A scene loader builds detached objects and reports
 * success or failure; their creation hooks wait until it is done. LoadScene only asks for a
 * change, applied at the end of the frame, while LoadSceneNow applies it at once. Recorders and
 * handles then show which objects lived, died or moved, and in what order. The transform tests
 * compare world poses around moves, parenting and destruction.
 */
#include "Recorder.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <map>
#include <thread>

namespace {

using engine::GameObject;
using engine::World;

// ticks rises once inside StartRoutine and then once per frame, so after n frames of life it is n
// + 1.
class Looper : public engine::Component {
public:
    int ticks = 0;
    engine::Routine Loop() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
};

// Each scene holds one object named after the scene, with a recorder.
class Scenes : public ::testing::Test {
protected:
    Scenes() {
        engine::Log::SetConsoleEnabled(false);
        // The loader must be set before the first LoadSceneNow. On Broken it makes an object
        // before it fails, so that a test can see the world clear it away.
        world.SetSceneLoader([this](World& w, engine::Scene& scene, const std::string& name, std::string& error) {
            if (name == "Broken") {
                w.CreateDetached("half built", nullptr, &scene);
                error = "broken on purpose";
                return false;
            }
            built.push_back(name);
            GameObject& o = w.CreateDetached(name, nullptr, &scene);
            o.AddComponent<test::Recorder>(&journal, name);
            return true;
        });
        world.LoadSceneNow("First");
        // Drops First's own create and enable, so journals in the tests begin with the first
        // stepped frame.
        journal.clear();
    }
    World world;
    std::vector<std::string> journal;
    std::vector<std::string> built;
};

TEST_F(Scenes, TheLastRequestOfAFrameWinsAndAppliesAtItsEnd) {
    world.LoadScene("Second");
    world.LoadScene("Third");
    EXPECT_EQ(world.activeSceneName(), "First");
    world.StepFrames(1);
    EXPECT_EQ(world.activeSceneName(), "Third");
    EXPECT_EQ(built, (std::vector<std::string>{"First", "Third"}));
    EXPECT_EQ(world.FindObject("First"), nullptr);
    EXPECT_NE(world.FindObject("Third"), nullptr);
    // First still lives out the whole frame, start to late, before it goes. Second leaves no
    // entry, as it was never built, and Third has no start yet: that is left to a later frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"First:start", "First:update", "First:late", "First:disable",
                                                 "First:destroy", "Third:create", "Third:enable"}));
}

TEST_F(Scenes, OldHandlesAndRoutinesDieKeptObjectsGoOn) {
    GameObject& old = *world.FindObject("First");
    engine::Ref<GameObject> oldHandle(&old);
    Looper& oldLooper = old.AddComponent<Looper>();
    oldLooper.StartRoutine("loop", oldLooper.Loop());

    GameObject& kept = world.CreateObject("Kept");
    world.KeepAcrossScenes(kept);
    Looper& keptLooper = kept.AddComponent<Looper>();
    keptLooper.StartRoutine("loop", keptLooper.Loop());

    world.LoadScene("Second");
    world.StepFrames(3);
    EXPECT_FALSE(oldHandle);
    // One tick on starting and one in each of the three frames; the scene change at the end of the
    // first frame costs it none.
    EXPECT_EQ(keptLooper.ticks, 4);
    EXPECT_EQ(world.FindObject("Kept"), &kept);
    EXPECT_EQ(world.FindFirst<Looper>(), &keptLooper);
}

TEST_F(Scenes, WhatGoesOnFollowsTheRootItHangsFrom) {
    GameObject& kept = world.CreateObject("Kept");
    world.KeepAcrossScenes(kept);
    world.CreateObject("Unparented", &kept).SetParent(nullptr);      // stays kept
    // Made below First's object, then moved below a kept root, so it stays when First goes. Once
    // that root is parented into Second, it leaves together with it, while Unparented, by then a
    // root of its own, remains.
    world.CreateObject("Adopted", world.FindObject("First")).SetParent(&kept);
    world.LoadScene("Second");
    world.StepFrames(1);
    for (const char* name : {"Kept", "Unparented", "Adopted"}) EXPECT_NE(world.FindObject(name), nullptr) << name;
    kept.SetParent(world.FindObject("Second"));  // back into a scene: goes with it
    world.LoadScene("Third");
    world.StepFrames(1);
    EXPECT_EQ(world.FindObject("Kept"), nullptr);
    EXPECT_EQ(world.FindObject("Adopted"), nullptr);
    EXPECT_NE(world.FindObject("Unparented"), nullptr);
}

TEST_F(Scenes, AFailedLoadKeepsTheOldSceneAndFreesWhatWasHalfBuilt) {
    std::size_t before = world.objectCount();
    world.LoadScene("Broken");
    world.StepFrames(1);
    EXPECT_EQ(world.activeSceneName(), "First");
    EXPECT_EQ(world.lastSceneError(), "broken on purpose");
    // The half-built object is gone again: the count is the one taken before the request.
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_EQ(world.FindObject("half built"), nullptr);
}

struct Hub : engine::Component {};

// Looks for the scene's hub from its creation hook.
struct Seeker : engine::Component {
    Hub* found = nullptr;
    void OnCreate() override { found = world().FindFirst<Hub>(); }
};

TEST(SceneLoad, ACreationHookFindsComponentsOnLaterRootsAndTheirChildren) {
    World world;
    world.SetSceneLoader([](World& w, engine::Scene& scene, const std::string&, std::string&) {
        // Manager is the first root, so its Seeker looks for the hub before Holder's turn to come
        // to life. The lookup can only succeed if the later root and its children are already in
        // the scene by then, and it has to get past the inactive Hidden to reach Deep.
        w.CreateDetached("Manager", nullptr, &scene).AddComponent<Seeker>();
        GameObject& holder = w.CreateDetached("Holder", nullptr, &scene);
        w.CreateDetached("Hidden", &holder).SetActive(false);
        w.CreateDetached("Deep", &holder).AddComponent<Hub>();
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("Main"));
    Seeker* seeker = world.FindFirst<Seeker>();
    ASSERT_NE(seeker, nullptr);
    EXPECT_EQ(seeker->found, world.FindFirst<Hub>());
    EXPECT_NE(seeker->found, nullptr);
    EXPECT_FALSE(world.FindObject("Hidden")->activeInHierarchy());
}

// Leaves something behind when it goes, the way an effect is spawned on death.
class Spawner : public engine::Component {
public:
    void OnDisable() override { Spawn(); }
    void OnDestroy() override { Spawn(); }

private:
    // Runs twice per Spawner, on disable and on destroy, so two objects appear while the scene is
    // being taken down.
    void Spawn() { world().CreateObject("left behind").AddComponent<Looper>(); }
};

TEST_F(Scenes, ObjectsSpawnedWhileTheOldSceneGoesGoWithIt) {
    world.FindObject("First")->AddComponent<Spawner>();
    engine::Ref<GameObject> fromHook;
    world.AddPhaseHook(engine::FramePhase::SceneUnload, [&] { fromHook = &world.CreateObject("from unload hook"); });
    world.LoadScene("Second");
    world.StepFrames(1);
    EXPECT_EQ(world.activeSceneName(), "Second");
    EXPECT_FALSE(fromHook);
    EXPECT_EQ(world.FindObject("left behind"), nullptr);
    // Only Second's own object is left: the two made by Spawner and the one from the unload hook
    // went with First.
    EXPECT_EQ(world.objectCount(), 1u);
    world.LoadScene("Third");
    world.StepFrames(2);
    EXPECT_EQ(world.objectCount(), 1u);
}

// Moves objects from a later part of the scene while the scene comes to life, the way a
// level root places the avatar.
class Placer : public test::Recorder {
public:
    Placer(std::vector<std::string>* journal, GameObject* hat, GameObject* cape)
        : Recorder(journal, "level"), hat_(hat), cape_(cape) {}
    void OnCreate() override {
        // Noted before the moves, which bring hat and cape to life and so add their own entries.
        Recorder::OnCreate();
        hat_->SetParent(&gameObject());
        cape_->SetParent(nullptr);
    }

private:
    GameObject* hat_;
    GameObject* cape_;
};

TEST(SceneActivation, AnObjectMovedByAnEarlierRootsCreationComesToLifeWhereItLands) {
    engine::Log::SetConsoleEnabled(false);
    World world;
    std::vector<std::string> journal;
    world.SetSceneLoader([&](World& w, engine::Scene& scene, const std::string&, std::string&) {
        GameObject& level = w.CreateDetached("Level", nullptr, &scene);
        GameObject& rack = w.CreateDetached("Rack", nullptr, &scene);
        GameObject& hat = w.CreateDetached("Hat", &rack);
        GameObject& cape = w.CreateDetached("Cape", &rack);
        hat.AddComponent<test::Recorder>(&journal, "hat");
        cape.AddComponent<test::Recorder>(&journal, "cape");
        // Hat and cape get their recorders before level does, yet level:create comes first in the
        // journal: adding to a detached object runs no creation hook.
        level.AddComponent<Placer>(&journal, &hat, &cape);
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("Main"));
    world.StepFrames(1);
    // Both moved objects are created and enabled before level's own enable, and once only, though
    // Rack, their former parent, comes after Level. Starts, updates and late updates then run in
    // the order level, hat, cape.
    EXPECT_EQ(journal, (std::vector<std::string>{"level:create", "hat:create", "hat:enable", "cape:create",
                                                 "cape:enable", "level:enable", "level:start", "hat:start",
                                                 "cape:start", "level:update", "hat:update", "cape:update",
                                                 "level:late", "hat:late", "cape:late"}));
    EXPECT_NE(world.FindObject("Hat"), nullptr);
    EXPECT_NE(world.FindObject("Cape"), nullptr);
}

TEST(Lookups, FindFirstAndCountActiveSkipInactiveObjectsInSceneOrder) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& bChild = world.CreateObject("b child", &b);
    GameObject& c = world.CreateObject("c");
    struct Mark : engine::Component {};
    a.AddComponent<Mark>();
    Mark& second = bChild.AddComponent<Mark>();
    c.AddComponent<Mark>();
    a.SetActive(false);
    EXPECT_EQ(world.FindFirst<Mark>(), &second);
    EXPECT_EQ(world.CountActive<Mark>(), 2);
    EXPECT_EQ(world.FindAll<Mark>(true).size(), 3u);
    EXPECT_EQ(b.GetComponentInChildren<Mark>(), &second);
    // The search upwards begins with the object itself, so it finds its own transform and not b's.
    EXPECT_EQ(bChild.GetComponentInParent<engine::Transform>(), &bChild.transform());
}

TEST(Transforms, EulerAnglesReadBackAsWrittenAndParentingKeepsTheWorldPose) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child");
    // Angles must read back between 0 and 360: 350 must not return as -10, nor 300 about x as -60,
    // though they are the same rotation.
    const glm::vec3 angles[] = {{0, 0, 0}, {10, 20, 30}, {80, 350, 5}, {300, 45, 0}, {0, 180, 270}};
    for (glm::vec3 e : angles) {
        child.transform().SetLocalEulerAngles(e);
        glm::vec3 back = child.transform().localEulerAngles();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], e[i], 1e-3f) << e[0] << "," << e[1] << "," << e[2];
    }
    child.transform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_NEAR(engine::Transform::Yaw({1, 0, 0}), 90.0f, 1e-5f);

    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetPosition({1, 2, 3});
    child.SetParent(&parent);
    EXPECT_NEAR(glm::distance(child.transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    // The child had scale 1 as a root; below a parent of scale 2 its local scale becomes 0.5, and
    // 0.5 x 2 keeps its world size.
    EXPECT_NEAR(child.transform().lossyScale().x, 1.0f, 1e-5f);
    parent.transform().SetPosition({11, 0, 0});
    EXPECT_NEAR(glm::distance(child.transform().position(), glm::vec3(2, 2, 3)), 0.0f, 1e-5f);

    child.transform().LookAt(child.transform().position() + glm::vec3(0, 0, -5));
    EXPECT_NEAR(glm::distance(child.transform().forward(), glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
}

TEST(Transforms, AParentScaledToNothingLeavesItsChildrenWhereTheyWereAsked) {
    // A parent growing in from zero scale has no inverse; a child placed meanwhile stands where
    // it was asked, at its own size, once the parent is back to full scale.
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({0, 0, 0});
    GameObject& placed = world.CreateObject("placed", &parent);
    placed.transform().SetPosition({1, 2, 3});
    GameObject& moved = world.CreateObject("moved");
    moved.transform().SetPosition({4, 5, 6});
    moved.transform().SetLocalScale({2, 2, 2});
    // Keeping the world size would mean dividing by the parent's scale, which is zero here, so the
    // local scale of 2 stays as it is and holds once the parent is at 1.
    moved.SetParent(&parent);
    parent.transform().SetLocalScale({1, 1, 1});
    EXPECT_NEAR(glm::distance(placed.transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(moved.transform().position(), glm::vec3(4, 5, 6)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(moved.transform().localScale(), glm::vec3(2, 2, 2)), 0.0f, 1e-5f);
}

TEST(Transforms, AMoveReachesExactlyWhatHangsBelowAfterReparentingAndDestruction) {
    // A hangs c, which hangs g; s is c's sibling. Every world pose is read before the change,
    // so a move that fails to reach a child shows as a stale cached pose.
    struct Case {
        const char* name;
        // Plain function pointers, so the lambdas capture nothing and reach the objects by name
        // through the map. After the change, moved and watched must name objects that still live.
        void (*change)(World&, std::map<std::string, GameObject*>&);
        const char* moved;
        const char* watched;
        bool follows;
    };
    const Case cases[] = {
        {"a grandchild follows", [](World&, auto&) {}, "A", "g", true},
        {"reparented to B, A's move leaves it", [](World&, auto& o) { o["c"]->SetParent(o["B"]); }, "A", "c", false},
        {"reparented to B, B's move takes it", [](World&, auto& o) { o["c"]->SetParent(o["B"]); }, "B", "c", true},
        {"reparented to B, its child goes along", [](World&, auto& o) { o["c"]->SetParent(o["B"]); }, "B", "g", true},
        {"made a root", [](World&, auto& o) { o["c"]->SetParent(nullptr); }, "A", "c", false},
        {"a sibling destroyed, the other follows",
         [](World& w, auto& o) {
             engine::Destroy(o["c"]);
             w.StepFrames(1);
         },
         "A", "s", true},
        {"an only child destroyed, then one made there",
         [](World& w, auto& o) {
             engine::Destroy(o["g"]);
             w.StepFrames(1);
             // Replaces the entry, whose pointer went stale with the destroyed object, because
             // this case goes on to watch g.
             o["g"] = &w.CreateObject("new g", o["c"]);
         },
         "A", "g", true},
        {"an only child destroyed, then one moved there",
         [](World& w, auto& o) {
             engine::Destroy(o["g"]);
             w.StepFrames(1);
             o["B"]->SetParent(o["c"]);
         },
         "A", "B", true},
        {"moved out before its parent is destroyed",
         [](World& w, auto& o) {
             o["c"]->SetParent(o["B"]);
             engine::Destroy(o["A"]);
             w.StepFrames(1);
         },
         "B", "g", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        World world;
        std::map<std::string, GameObject*> o;
        o["A"] = &world.CreateObject("A");
        o["B"] = &world.CreateObject("B");
        o["B"]->transform().SetPosition({100, 0, 0});
        o["c"] = &world.CreateObject("c", o["A"]);
        o["c"]->transform().SetLocalPosition({1, 0, 0});
        o["s"] = &world.CreateObject("s", o["A"]);
        o["g"] = &world.CreateObject("g", o["c"]);
        o["g"]->transform().SetLocalPosition({0, 1, 0});
        for (auto& [name, object] : o) object->transform().position();

        test.change(world, o);
        // The parent link kept by each transform must agree with the one kept by its object after
        // every kind of change.
        for (engine::Transform* t : world.FindAll<engine::Transform>(true)) {
            GameObject* parent = t->gameObject().parent();
            EXPECT_EQ(t->parent(), parent ? &parent->transform() : nullptr) << t->gameObject().name();
        }
        engine::Transform& watched = o[test.watched]->transform();
        glm::vec3 before = watched.position();
        // Nothing here is turned or scaled, so 5 along z on the moved object is also 5 along z for
        // what hangs below it.
        o[test.moved]->transform().Translate({0, 0, 5});
        glm::vec3 expected = before + (test.follows ? glm::vec3(0, 0, 5) : glm::vec3(0));
        EXPECT_NEAR(glm::distance(watched.position(), expected), 0.0f, 1e-5f);
    }
}

TEST(Events, HandlersAddedOrRemovedWhileRaisingHearTheSnapshot) {
    engine::Event<int> e;
    std::vector<std::string> heard;
    engine::EventToken second = 0;
    e.Add([&](int v) {
        heard.push_back("first " + std::to_string(v));
        // The raise of 1 goes to the handlers present when it began: second still hears it after
        // its removal, and the late one added meanwhile does not. The raise of 2 runs this again,
        // so removing the same token twice must do no harm, and the late handler added then is not
        // heard either.
        e.Remove(second);
        e.Add([&](int w) { heard.push_back("late " + std::to_string(w)); });
    });
    second = e.Add([&](int v) { heard.push_back("second " + std::to_string(v)); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1", "first 2", "late 2"}));
}

TEST(MainThread, WorkPostedFromAnotherThreadRunsAtTheNextFrame) {
    World world;
    std::vector<std::string> ran;
    std::thread worker([&] { world.queue().Post([&] { ran.push_back("report"); }); });
    // Joining first makes the order certain: the work is already posted, and still has not run,
    // when ran is checked.
    worker.join();
    EXPECT_TRUE(ran.empty());
    world.StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"report"}));
    world.SetApplicationPaused(true);
    world.queue().Post([&] { ran.push_back("while paused"); });
    // A step empties the queue even while the application is paused.
    world.StepFrames(1);
    EXPECT_EQ(ran.back(), "while paused");
}

} // namespace
