/*
 * Checks when a world calls component hooks, and in what order, by comparing recorded lines with
 * exact lists. Recorders append "name:hook" lines to the fixture's journal, and Take empties it,
 * so each expectation covers only what happened since the previous Take. On an active object,
 * create and enable run inside AddComponent, while start, update and late wait for StepFrames and
 * teardown hooks wait for the end of a frame. Later tests use Scripted to call back into the world
 * from inside a hook, where order is easiest to break.
 */
#include "Recorder.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::World;
using test::Recorder;

class Lifecycle : public ::testing::Test {
protected:
    Lifecycle() { engine::Log::SetConsoleEnabled(false); }
    // Hands over the lines so far and leaves the journal empty but still in place, so the pointers
    // held by recorders stay valid. Calling it without using the result discards setup lines.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    Recorder& Add(GameObject& o, const std::string& name) { return o.AddComponent<Recorder>(&journal, name); }

    World world;
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(Lifecycle, CreateEnableStartUpdateLateInOrder) {
    GameObject& o = world.CreateObject("o");
    Add(o, "a");
    EXPECT_EQ(Take(), (Lines{"a:create", "a:enable"}));
    world.StepFrames(2);
    EXPECT_EQ(Take(), (Lines{"a:start", "a:update", "a:late", "a:update", "a:late"}));
}

TEST_F(Lifecycle, NothingRunsOnInactiveObjectsUntilActivated) {
    GameObject& parent = world.CreateObject("parent");
    // The child is active in its own right, but an inactive parent holds it back. Even creation is
    // put off until the parent is activated, and then it runs inside SetActive without waiting for
    // a frame.
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child", &parent);
    Add(child, "c");
    world.StepFrames(1);
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"c:create", "c:enable"}));
}

TEST_F(Lifecycle, EnableParentsFirstDisableChildrenFirst) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    Add(parent, "p1");
    Add(parent, "p2");
    Add(child, "c");
    Take();
    parent.SetActive(false);
    // Only the order through the tree is reversed. Within one object p1 comes before p2 both when
    // disabling and when enabling.
    EXPECT_EQ(Take(), (Lines{"c:disable", "p1:disable", "p2:disable"}));
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Lines{"p1:enable", "p2:enable", "c:enable"}));
}

// Adds no behaviour. It exists to have a typeid of its own, so a priority can be declared for it
// without touching Recorder.
class Early : public Recorder {
    using Recorder::Recorder;
};

TEST_F(Lifecycle, StartOrderFollowsPriorityThenWakeSequence) {
    engine::ComponentTypes::Declare(typeid(Early), "test.Early", -10);
    GameObject& o = world.CreateObject("o");
    Add(o, "late1");
    o.AddComponent<Early>(&journal, "early");
    Add(o, "late2");
    Take();
    world.StepFrames(1);
    // Priority -10 puts "early" ahead in start, update and late alike, though it was added second.
    // The other two share a priority and keep the order in which they woke.
    EXPECT_EQ(Take(), (Lines{"early:start", "late1:start", "late2:start", "early:update", "late1:update",
                             "late2:update", "early:late", "late1:late", "late2:late"}));
}

// Creates another object with a recorder from its own creation hook.
class Spawner : public engine::Component {
public:
    explicit Spawner(std::vector<std::string>* journal) : journal_(journal) {}
    // Runs inside the outer AddComponent, so the spawned recorder's create and enable are already
    // in the journal when that call returns. The Spawner itself records nothing.
    void OnCreate() override {
        GameObject& spawned = world().CreateObject("spawned");
        spawned.AddComponent<Recorder>(journal_, "spawned");
    }
    std::vector<std::string>* journal_;
};

TEST_F(Lifecycle, ObjectsMadeDuringCreationStartNextFrame) {
    GameObject& o = world.CreateObject("o");
    o.AddComponent<Spawner>(&journal);
    EXPECT_EQ(Take(), (Lines{"spawned:create", "spawned:enable"}));
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"spawned:start", "spawned:update", "spawned:late"}));
}

TEST_F(Lifecycle, DestroyIsCarriedOutAtTheEndOfTheFrame) {
    GameObject& o = world.CreateObject("o");
    GameObject& child = world.CreateObject("child", &o);
    Add(o, "a");
    Add(child, "b");
    world.StepFrames(1);
    Take();
    engine::Ref<GameObject> handle(&o);
    engine::Ref<GameObject> childHandle(&child);
    world.Destroy(&o);
    // References read empty as soon as Destroy is called, for the object and its child alike,
    // although the hooks have not run yet.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_TRUE(Take().empty());
    world.StepFrames(1);
    // No update or late lines appear, because objects waiting to be destroyed are left out of the
    // frame. The child is torn down completely before its parent's component is disabled.
    EXPECT_EQ(Take(), (Lines{"b:disable", "b:destroy", "a:disable", "a:destroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Lifecycle, DisabledComponentStartsOnlyOnceEnabled) {
    GameObject& o = world.CreateObject("o");
    Recorder& r = Add(o, "a");
    // Disabled before any frame has run, so its start is still owed. It comes in the first frame
    // that finds the component enabled, ahead of that frame's update.
    r.SetEnabled(false);
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"a:create", "a:enable", "a:disable"}));
    r.SetEnabled(true);
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"a:enable", "a:start", "a:update", "a:late"}));
}

class Thrower : public engine::Component {
public:
    void OnUpdate() override { throw std::runtime_error("boom"); }
};

TEST_F(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    // The name declared here is the one the log message is expected to use for the failing
    // component.
    engine::ComponentTypes::Declare(typeid(Thrower), "test.Thrower", 0);
    engine::LogCapture log;
    GameObject& o = world.CreateObject("o");
    o.AddComponent<Thrower>();
    Add(o, "after");
    world.StepFrames(1);
    EXPECT_TRUE(log.Contains("test.Thrower.OnUpdate failed on \"o\": boom"));
    // The second component sits on the same object, after the one that throws, and still gets its
    // update and late calls in that frame.
    EXPECT_EQ(Take(), (Lines{"after:create", "after:enable", "after:start", "after:update", "after:late"}));
}

// A recorder that also runs scripted actions from its enable, disable and destroy hooks.
class Scripted : public Recorder {
public:
    using Recorder::Recorder;
    // An empty function is skipped, so a test can switch an action off by assigning nullptr. Each
    // hook records its line before running the action, which keeps that line ahead of any the
    // action causes.
    std::function<void()> onEnable, onDisable, onDestroy;
    void OnEnable() override {
        Recorder::OnEnable();
        if (onEnable) onEnable();
    }
    void OnDisable() override {
        Recorder::OnDisable();
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (onDestroy) onDestroy();
    }
};

TEST_F(Lifecycle, DestroyHooksRunOnceWhenADestroyHookDestroysWhatHoldsIt) {
    // A destroyed component whose hook then destroys its own object, and a destroyed child
    // whose hook then destroys its parent: each hook still runs once.
    GameObject& o = world.CreateObject("o");
    auto& own = o.AddComponent<Scripted>(&journal, "own");
    own.onDestroy = [&] { world.Destroy(&o); };
    Add(o, "sibling");
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    Add(parent, "parent");
    child.AddComponent<Scripted>(&journal, "child").onDestroy = [&] { world.Destroy(&parent); };
    world.StepFrames(1);
    Take();
    world.Destroy(&own);
    world.Destroy(&child);
    world.StepFrames(1);
    // Teardown follows the order of the requests. "own" and "child" were asked for first, and
    // their destroy hooks then add o and parent, which are handled at the end of the same frame.
    // By then "own" and "child" are already gone, so only "sibling" and "parent" are left to hear
    // the hooks.
    EXPECT_EQ(Take(), (Lines{"sibling:update", "parent:update", "sibling:late", "parent:late", "own:disable",
                             "own:destroy", "child:disable", "child:destroy", "sibling:disable",
                             "sibling:destroy", "parent:disable", "parent:destroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Lifecycle, NothingJoinsADestroyedParent) {
    // Made under it later in the frame or from its own destroy hook, a child goes with it
    // unheard and reads absent at once; moving a live object under it is refused.
    GameObject& parent = world.CreateObject("parent");
    GameObject& home = world.CreateObject("home");
    GameObject& mover = world.CreateObject("mover", &home);
    Add(mover, "mover");
    // Filled in from the destroy hook, so it is only worth checking after the frame that carries
    // out the destruction.
    engine::Ref<Recorder> spawned;
    parent.AddComponent<Scripted>(&journal, "parent").onDestroy = [&] {
        spawned = &Add(world.CreateObject("spawned", &parent), "spawned");
    };
    world.StepFrames(1);
    Take();
    engine::LogCapture log;
    world.Destroy(&parent);
    GameObject& late = world.CreateObject("late", &parent);
    engine::Ref<GameObject> lateHandle(&late);
    engine::Ref<Recorder> lateRecorder(&Add(late, "late"));
    EXPECT_FALSE(lateHandle);
    EXPECT_FALSE(lateRecorder);
    mover.SetParent(&parent);
    // A refused move leaves the object under its old parent, and the refusal is logged.
    EXPECT_EQ(mover.parent(), &home);
    EXPECT_TRUE(log.Contains("destroyed"));
    world.StepFrames(2);
    EXPECT_FALSE(spawned);
    // Neither "late" nor "spawned" leaves a line, not even create. The second frame shows that the
    // mover carries on as before.
    EXPECT_EQ(Take(), (Lines{"mover:update", "mover:late", "parent:disable", "parent:destroy", "mover:update",
                             "mover:late"}));
    EXPECT_EQ(world.objectCount(), 2u);
}

TEST_F(Lifecycle, SetActiveInsideHooksSettlesOnTheLastWord) {
    // Deactivated from its own enable: the rest of the tree is never created. Reactivated from
    // a child's disable: the child hears disable then enable, its parent nothing. Deactivated
    // from a destroy hook: only what still lives hears it.
    GameObject& parent = world.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = world.CreateObject("child", &parent);
    Scripted& p = parent.AddComponent<Scripted>(&journal, "p");
    Add(parent, "p2");
    Scripted& c = child.AddComponent<Scripted>(&journal, "c");
    p.onEnable = [&] { parent.SetActive(false); };
    parent.SetActive(true);
    // The first component's enable switches the object off, so p2 and c are not reached and not
    // created. p had already heard enable, so it hears the matching disable.
    EXPECT_EQ(Take(), (Lines{"p:create", "p:enable", "p:disable"}));
    p.onEnable = nullptr;
    parent.SetActive(true);
    // p was created the first time, so it hears only enable. p2 and c get their delayed create
    // now.
    EXPECT_EQ(Take(), (Lines{"p:enable", "p2:create", "p2:enable", "c:create", "c:enable"}));

    c.onDisable = [&] { parent.SetActive(true); };
    parent.SetActive(false);
    // Children are disabled first, so c's hook reactivates the parent before p or p2 has been told
    // anything. Only c has a change to undo.
    EXPECT_EQ(Take(), (Lines{"c:disable", "c:enable"}));
    EXPECT_TRUE(parent.activeInHierarchy());
    EXPECT_TRUE(c.isActiveAndEnabled());

    // Teardown also calls disable, so the action is cleared to keep it from reactivating the
    // parent there.
    c.onDisable = nullptr;
    GameObject& other = world.CreateObject("other");
    Add(other, "o");
    Take();
    c.onDestroy = [&] {
        parent.SetActive(false);
        other.SetActive(false);
    };
    world.Destroy(&parent);
    world.StepFrames(1);
    // Only "o" starts, because the parent's tree was marked destroyed before its first frame.
    // Switching the parent off from c's destroy hook adds no extra lines: p2 and p each hear
    // disable once, in their own teardown, the last added going first. "other" is still alive, so
    // it is disabled on the spot.
    EXPECT_EQ(Take(), (Lines{"o:start", "o:update", "o:late", "c:disable", "c:destroy", "o:disable", "p2:disable",
                             "p2:destroy", "p:disable", "p:destroy"}));
}

TEST_F(Lifecycle, PauseReachesEveryLiveComponent) {
    GameObject& o = world.CreateObject("o");
    Add(o, "a");
    Take();
    world.SetApplicationPaused(true);
    world.StepFrames(3);
    world.SetApplicationPaused(false);
    // The three frames stepped while paused leave no trace: the recorder is not even started, and
    // the frame count stays at 0.
    EXPECT_EQ(Take(), (Lines{"a:pause", "a:resume"}));
    EXPECT_EQ(world.time().frameCount, 0);
}

} // namespace
