/*
 * Drives animators end to end: controllers are parsed from JSON, handed to an Animator on a
 * GameObject, and run by stepping a World at 60 frames a second. One fixture's states fire events
 * into listener components, the other's move a small hierarchy of transforms. The tests set
 * parameters, triggers or states, step, then compare the current state, the history, the recorded
 * events or the pose. Parsed controllers sit in a static store that outlives a single test, so it
 * has to be emptied with Reset. The tests without a fixture feed the parser bad JSON and load
 * controllers from disk.
 */
#include "engine/anim/Animator.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::Animator;
using engine::AnimatorControllers;
using engine::GameObject;
using engine::World;

// Run lists its 0.6 s event before its 0.2 s one, so hearing 0.2 first also proves that events
// fire by time and not in file order. Run leaves for Idle whenever Walk is not 1, so a test that
// wants to stay in Run has to set Walk to 1. Fall's only way out is the Any transition to Die,
// while Attack returns to Idle by itself at its end.
constexpr const char* kHero = R"({
  "parameters": [{"name": "Walk", "type": "int"}, {"name": "Speed", "type": "float", "default": 1.5},
                 {"name": "Grounded", "type": "bool", "default": true}, {"name": "Die", "type": "trigger"},
                 {"name": "Attack", "type": "trigger"}],
  "states": [{"name": "Idle", "length": 1, "loop": true},
             {"name": "Run", "length": 0.8, "loop": true,
              "events": [{"time": 0.6, "operation": "FootStep"}, {"time": 0.2, "operation": "FootStep"}]},
             {"name": "Attack", "length": 0.5,
              "events": [{"time": 0, "operation": "Swing"}, {"time": 0.25, "operation": "Hit", "argument": 3},
                         {"time": 0.5, "operation": "Swing"}]},
             {"name": "Fall", "length": 1},
             {"name": "Die", "length": 1.2}],
  "defaultState": "Idle",
  "transitions": [{"from": "Any", "to": "Die", "trigger": "Die"},
                  {"from": "Idle", "to": "Attack", "trigger": "Attack"},
                  {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Walk", "is": "equals", "value": 1}]},
                  {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Walk", "is": "notEquals", "value": 1}]},
                  {"from": "Run", "to": "Fall", "conditions": [{"parameter": "Grounded", "is": "false"},
                                                               {"parameter": "Speed", "is": "greater", "value": 2}]},
                  {"from": "Attack", "to": "Idle", "atEnd": true}]
})";

// Hears the animation events.
class Feet : public engine::Component {
public:
    // Each entry ends with the frame count at the call, so comparing the whole list checks order,
    // timing and number of calls at once.
    std::vector<std::string> heard;
    void FootStep() { heard.push_back("step " + std::to_string(world().time().frameCount)); }
    // The number comes from the event's "argument" in the controller: 3 on Attack's event at 0.25
    // s.
    void Hit(int n) { heard.push_back("hit " + std::to_string(n) + " " + std::to_string(world().time().frameCount)); }
    void Swing() { heard.push_back("swing " + std::to_string(world().time().frameCount)); }
};

using Lines = std::vector<std::string>;

// Gives each test a fresh world with one Hero object that has a listener and an animator. The
// animator is already in its default state, Idle, when the test body begins, and that entry is the
// first one in the history.
class Animation : public ::testing::Test {
protected:
    Animation() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterAnimTypes();
        // Binds the operation names used by the JSON events to member functions. An event reaches
        // a component through these names, so they must match the controller text exactly.
        engine::RegisterComponent<Feet>("test.Feet").Operation("FootStep", &Feet::FootStep).Operation("Hit", &Feet::Hit).Operation("Swing", &Feet::Swing);
        AnimatorControllers::Parse(kHero, "Hero");
        // The animator was added to an active object before it had a controller. Switching the
        // object off and on around the assignment makes the animator start over, this time with
        // the controller in place.
        object.SetActive(false);
        anim.controller = AnimatorControllers::Find("Hero");
        object.SetActive(true);
    }
    ~Animation() override { AnimatorControllers::Reset(); }

    // Keeps the state names only, so that a history can be compared with a plain list; the entry
    // times are dropped.
    std::vector<std::string> States() const {
        std::vector<std::string> out;
        for (const auto& h : anim.history()) out.push_back(h.state);
        return out;
    }

    // Members initialise in declaration order, and each of these needs one above it: the object
    // needs the world, the components need the object. All are ready before the constructor body
    // uses them.
    World world;
    GameObject& object = world.CreateObject("Hero");
    Feet& feet = object.AddComponent<Feet>();
    Animator& anim = object.AddComponent<Animator>();
};

// Run lasts 0.8 s, which is 48 frames. Its events fall on frames 12 and 36 of a lap, so they are
// heard at 12, 36, 48 + 12 = 60, 84 and 108; the next one, at 132, lies beyond the 120 frames
// stepped.
TEST_F(Animation, EventsFireAtTheirTimesLapAfterLap) {
    anim.SetInteger("Walk", 1);
    anim.Play("Run");
    world.StepFrames(120);
    EXPECT_EQ(feet.heard, (Lines{"step 12", "step 36", "step 60", "step 84", "step 108"}));
}

// Frame 1 takes the transition and fires the event at time 0. The one at 0.25 s follows 15 frames
// later, on frame 16, and the one at 0.5 s 30 frames later, on frame 31. That last event coincides
// with the end of the state and must still fire before the atEnd transition leaves it.
TEST_F(Animation, EventsAtTheStartAndEndOfAStateFireOnceWithTheirArgument) {
    anim.SetTrigger("Attack");
    world.StepFrames(60);
    EXPECT_EQ(feet.heard, (Lines{"swing 1", "hit 3 16", "swing 31"}));
    EXPECT_EQ(States(), (Lines{"Idle", "Attack", "Idle"})) << "back to idle at the end";
}

TEST_F(Animation, PlayDoesNotRestartTheStateItIsIn) {
    anim.SetInteger("Walk", 1);
    anim.Play("Run");
    world.StepFrames(30);
    // A restart would put the state time back to 0 and add a second Run to the history. Thirty
    // frames in, the time must still read 0.5 s.
    anim.Play("Run");
    EXPECT_NEAR(anim.stateTime(), 0.5, 1e-9);
    EXPECT_EQ(States(), (Lines{"Idle", "Run"}));
    // An unknown state name is ignored and leaves the current state alone.
    anim.Play("Nowhere");
    EXPECT_EQ(anim.currentState(), "Run");
}

// Compares the animator's bounded history with an unbounded list kept by the test. Reading it in
// between matters, because entries added after a read must still land in the right order.
TEST_F(Animation, TheHistoryKeepsTheLast256StatesOldestFirstAlsoWhenReadMidway) {
    const char* cycle[] = {"Fall", "Run", "Die"};
    Lines entered{"Idle"};
    auto enter = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Picks by the number of entries so far: size 1 gives Run, size 2 Die, size 3 Fall,
            // and so on. No state follows itself, which is required because Play on the current
            // state adds no entry.
            entered.push_back(cycle[entered.size() % 3]);
            anim.Play(entered.back());
        }
    };
    auto expectLast256 = [&] {
        // Needs at least 256 entries in the list, or the start iterator would lie before its
        // beginning.
        EXPECT_EQ(States(), Lines(entered.end() - 256, entered.end()));
    };
    enter(200);
    EXPECT_EQ(States(), entered);
    // 201 entries become 271, so the oldest 15 must have gone.
    enter(70);
    expectLast256();
    enter(100);  // on from where the read left the ring
    expectLast256();
    // Every entry so far was made without a step in between and has the same time. This step moves
    // the clock on, so that the newest entry is later than the oldest. The state is Run with Walk
    // at 0, so the step itself already goes back to Idle, and the Play call below finds it there;
    // the history gains one Idle.
    world.StepFrames(1);
    anim.Play("Idle");
    entered.push_back("Idle");
    expectLast256();
    EXPECT_GT(anim.history().back().time, anim.history().front().time);
}

// Walks through Idle, Run, Fall and Die, changing one input at a time so that each step shows
// which input decides the transition.
TEST_F(Animation, TriggersAndConditionsChooseTransitionsAndTriggersAreUsedUp) {
    anim.SetInteger("Walk", 1);
    world.StepFrames(1);
    EXPECT_EQ(anim.currentState(), "Run");
    // The way from Run to Fall has two conditions and needs both. Speed 3 passes "greater than 2",
    // but Grounded defaults to true and still blocks it.
    anim.SetFloat("Speed", 3.0f);
    world.StepFrames(1);
    EXPECT_EQ(anim.currentState(), "Run") << "Grounded is still true";
    anim.SetBool("Grounded", false);
    world.StepFrames(1);
    EXPECT_EQ(anim.currentState(), "Fall");
    anim.SetTrigger("Die");
    world.StepFrames(1);
    EXPECT_EQ(anim.currentState(), "Die");
    world.StepFrames(10);
    EXPECT_EQ(States(), (Lines{"Idle", "Run", "Fall", "Die"})) << "the trigger was used once";
    // The Any transition would match here as well, since the trigger is set again, but it does not
    // re-enter the state that is already current. The history stays at four entries.
    anim.SetTrigger("Die");
    world.StepFrames(1);
    EXPECT_EQ(States().size(), 4u) << "no transition from a state to itself";
    EXPECT_EQ(anim.GetInteger("Walk"), 1);
    EXPECT_FLOAT_EQ(anim.GetFloat("Speed"), 3.0f);
    EXPECT_FALSE(anim.GetBool("Grounded"));
}

TEST_F(Animation, SpeedScalesTheClockAndZeroFreezesIt) {
    anim.SetInteger("Walk", 1);
    anim.Play("Run");
    anim.speed = 0.0f;
    world.StepFrames(120);
    EXPECT_TRUE(feet.heard.empty());
    anim.speed = 2.0f;
    // Six frames are 0.1 s, doubled by the speed to 0.2 s, which is Run's first event. It is heard
    // on frame 120 + 6 = 126, which also shows that the frozen 120 frames added nothing to the
    // state time.
    world.StepFrames(6);  // 0.2 s of state time
    EXPECT_EQ(feet.heard, (Lines{"step 126"}));
    // Speed is still 2 here, so only the world's time scale can hold the clock.
    world.SetTimeScale(0.0);
    world.StepFrames(60);
    EXPECT_EQ(feet.heard.size(), 1u) << "animators run on game time";
}

// Calls made while the object is inactive, or the component disabled, are dropped and not queued.
// Enabling starts over from the default state with default parameter values.
TEST_F(Animation, AnInactiveAnimatorIgnoresCallsAndStartsOverWhenEnabled) {
    anim.Play("Run");
    anim.SetInteger("Walk", 1);
    object.SetActive(false);
    anim.Play("Die");
    anim.SetTrigger("Die");
    // The state from before the deactivation can still be read, and the ignored Play has not
    // changed it.
    EXPECT_EQ(anim.currentState(), "Run");
    world.StepFrames(60);
    EXPECT_TRUE(feet.heard.empty());
    object.SetActive(true);
    EXPECT_EQ(anim.currentState(), "Idle");
    // Walk was 1 before and has gone back to its default, so the next step does not lead to Run.
    EXPECT_EQ(anim.GetInteger("Walk"), 0);
    world.StepFrames(1);
    EXPECT_EQ(anim.currentState(), "Idle") << "the trigger set while inactive was dropped";
    // The same rule with only the component switched off and the object left active.
    anim.SetEnabled(false);
    anim.SetTrigger("Attack");
    anim.SetEnabled(true);
    world.StepFrames(1);
    EXPECT_EQ(anim.currentState(), "Idle");
}

TEST_F(Animation, TheControllerCanBeSwappedAtRunTime) {
    // Names no defaultState, so the first state, Aim, is the one entered. Walk also exists in the
    // Hero controller, but there it has no default of 4, so reading 4 proves that the parameters
    // were replaced too.
    AnimatorControllers::Parse(R"({"parameters": [{"name": "Walk", "type": "int", "default": 4}],
        "states": [{"name": "Aim", "length": 1, "loop": true}, {"name": "Shoot", "length": 0.1}]})", "Shooter");
    anim.Play("Run");
    anim.SetController(AnimatorControllers::Find("Shooter"));
    EXPECT_EQ(anim.currentState(), "Aim");
    EXPECT_EQ(anim.GetInteger("Walk"), 4);
    anim.Play("Run");
    EXPECT_EQ(anim.currentState(), "Aim") << "the new controller has no Run";
    anim.Play("Shoot");
    EXPECT_EQ(anim.currentState(), "Shoot");
}

TEST_F(Animation, EventsReachEveryComponentWithTheOperationAndAMissingReceiverIsReported) {
    // Two components of the same type on one object: the event goes to both, not just to the first
    // that has the operation.
    auto& second = object.AddComponent<Feet>();
    anim.SetInteger("Walk", 1);
    anim.Play("Run");
    world.StepFrames(12);
    EXPECT_EQ(feet.heard, (Lines{"step 12"}));
    EXPECT_EQ(second.heard, (Lines{"step 12"}));

    // Has an animator but no component with a FootStep operation, so its events have nobody to go
    // to.
    GameObject& deaf = world.CreateObject("Deaf");
    deaf.SetActive(false);
    auto& a = deaf.AddComponent<Animator>();
    a.controller = AnimatorControllers::Find("Hero");
    deaf.SetActive(true);
    a.SetInteger("Walk", 1);
    a.Play("Run");
    engine::LogCapture log;
    // In 60 frames Deaf's Run passes events at frames 12, 36 and 60, yet the missing receiver is
    // reported a single time. Hero is running in this world as well but has receivers, so it adds
    // no warning.
    world.StepFrames(60);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u) << "warned once";
    EXPECT_TRUE(log.Contains("animation event \"FootStep\" of \"Run\" on \"Deaf\" has no receiver"));
}

// Deactivates its own object from an animation event.
class Vanish : public engine::Component {
public:
    // Counts the calls, so that any event delivered after the deactivation would show.
    int calls = 0;
    void FootStep() {
        ++calls;
        gameObject().SetActive(false);
    }
};

// Guards the event loop against a handler that switches off the very animator that is calling it.
TEST_F(Animation, AnEventThatDeactivatesTheObjectStopsTheRest) {
    engine::RegisterComponent<Vanish>("test.Vanish").Operation("FootStep", &Vanish::FootStep);
    GameObject& o = world.CreateObject("Ghost");
    o.SetActive(false);
    auto& vanish = o.AddComponent<Vanish>();
    auto& a = o.AddComponent<Animator>();
    a.controller = AnimatorControllers::Find("Hero");
    o.SetActive(true);
    a.SetInteger("Walk", 1);
    a.Play("Run");
    // One frame is 100 / 60 = 1.67 s of state time, a little over two laps of 0.8 s. Events at
    // 0.2, 0.6, 1.0 and 1.4 s all fall due in the same step, and the first must cancel the other
    // three.
    a.speed = 100.0f;  // many laps in one step
    world.StepFrames(1);
    EXPECT_EQ(vanish.calls, 1);
}

// A figure whose limbs a controller moves: Run swings the arm and bobs the body, Die tips the
// body over and holds it there, Idle moves nothing.
constexpr const char* kFigure = R"({
  "parameters": [{"name": "Walk", "type": "int"}, {"name": "Die", "type": "trigger"}],
  "states": [{"name": "Idle", "length": 1, "loop": true},
             {"name": "Run", "length": 0.4, "loop": true,
              "tracks": [{"path": "Body/Arm", "rotation": [[0, 40, 0, 0], [0.2, -40, 0, 0], [0.4, 40, 0, 0]]},
                         {"path": "Body", "position": [[0, 0, 1, 0], [0.2, 0, 1.2, 0], [0.4, 0, 1, 0]]}]},
             {"name": "Die", "length": 0.5,
              "tracks": [{"path": "Body", "rotation": [[0, 0, 0, 0], [0.5, -90, 0, 0]]}]}],
  "blend": 0.1,
  "transitions": [{"from": "Any", "to": "Die", "trigger": "Die"},
                  {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Walk", "is": "equals", "value": 1}]},
                  {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Walk", "is": "equals", "value": 0}]}]
})";

// Builds Figure with Body below it and Arm below Body, and lets the tests read the pose from the
// transforms. The animator sits on Figure, and the controller's 0.1 s blend means a new state's
// pose is fully reached six frames after the transition.
class Clips : public ::testing::Test {
protected:
    Clips() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterAnimTypes();
        AnimatorControllers::Parse(kFigure, "Figure");
        // The track paths "Body" and "Body/Arm" are followed by child name from the animator's
        // object, so this nesting and the object names must match the controller.
        body.transform().SetParent(&figure.transform(), false);
        arm.transform().SetParent(&body.transform(), false);
        // The rest positions have to be set before the animator starts with its controller, since
        // the first pose it meets counts as the rest pose. A channel without a track falls back to
        // these values.
        body.transform().SetLocalPosition({0, 1, 0});
        arm.transform().SetLocalPosition({0.5f, 0.2f, 0});
        figure.SetActive(false);
        anim.controller = AnimatorControllers::Find("Figure");
        figure.SetActive(true);
    }
    ~Clips() override { AnimatorControllers::Reset(); }

    // Folds an angle above 180 degrees into the negative range, so that 320 reads as -40 and can
    // be compared with the keys in the controller.
    float ArmPitch() const {
        float x = arm.transform().localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }
    float BodyPitch() const {
        float x = body.transform().localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }

    World world;
    GameObject& figure = world.CreateObject("Figure");
    GameObject& body = world.CreateObject("Body");
    GameObject& arm = world.CreateObject("Arm");
    Animator& anim = figure.AddComponent<Animator>();
};

// Run moves Arm's rotation and Body's position. Everything else must keep its rest value, and
// Idle, which has no tracks, must bring both back.
TEST_F(Clips, ARunningStateSwingsTheLimbsLapAfterLapAndIdleLeavesThemAtRest) {
    world.StepFrames(3);
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-4f);
    EXPECT_EQ(arm.transform().localPosition(), glm::vec3(0.5f, 0.2f, 0));  // a channel no state moves stays put
    anim.SetInteger("Walk", 1);
    world.StepFrames(1);  // the transition: the fade starts from the rest pose
    EXPECT_EQ(anim.currentState(), "Run");
    // Past the 0.1 s fade the pose is the clip's: 0.1 s into the lap the arm is halfway down.
    world.StepFrames(6);
    // The arm's keys go from 40 to -40 within 0.2 s, so it passes 0 at 0.1 s. The body is then
    // halfway between 1 and 1.2, at 1.1.
    EXPECT_NEAR(ArmPitch(), 0.0f, 0.5f);
    EXPECT_NEAR(body.transform().localPosition().y, 1.1f, 1e-3f);
    world.StepFrames(6);  // 0.2 s: the far end of the swing
    EXPECT_NEAR(ArmPitch(), -40.0f, 0.5f);
    // 24 frames are 0.4 s, exactly one lap.
    world.StepFrames(24);  // a lap later, the same place
    EXPECT_NEAR(ArmPitch(), -40.0f, 0.5f);
    anim.SetInteger("Walk", 0);
    // One frame for the transition and six for the fade; the rest is slack.
    world.StepFrames(12);
    EXPECT_EQ(anim.currentState(), "Idle");
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3f);
    EXPECT_NEAR(body.transform().localPosition().y, 1.0f, 1e-5f);
}

TEST_F(Clips, AChangeOfStateFadesFromThePoseOfTheMoment) {
    anim.SetInteger("Walk", 1);
    // The first frame takes the transition and the other twelve make 0.2 s. The check below is an
    // ASSERT because the fade values that follow make sense only from this pose.
    world.StepFrames(13);  // 0.2 s into Run: arm at -40
    ASSERT_NEAR(ArmPitch(), -40.0f, 0.5f);
    anim.SetTrigger("Die");
    world.StepFrames(1);
    EXPECT_EQ(anim.currentState(), "Die");
    EXPECT_NEAR(ArmPitch(), -40.0f, 0.5f);  // the fade starts where the arm was
    // Die has no track for the arm, so it fades to the rest angle: halfway between -40 and 0 is
    // -20.
    world.StepFrames(3);                    // 0.05 s: halfway back to rest
    EXPECT_NEAR(ArmPitch(), -20.0f, 1.0f);
    world.StepFrames(3);
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3f);
    world.StepFrames(60);  // Die does not loop: it holds its last key, the body on its back
    EXPECT_NEAR(BodyPitch(), -90.0f, 0.1f);
    // Walk has to be 0 before Idle is played, or Idle would go straight on to Run.
    anim.SetInteger("Walk", 0);
    anim.Play("Idle");
    world.StepFrames(12);
    EXPECT_NEAR(BodyPitch(), 0.0f, 1e-3f);
    EXPECT_NEAR(body.transform().localPosition().y, 1.0f, 1e-5f);
}

TEST_F(Clips, AMissingPathIsSkippedWithOneWarningAndTheRestPoseSurvivesAReEnable) {
    engine::LogCapture captured;
    anim.SetInteger("Walk", 1);
    world.StepFrames(13);
    // The arm stands near -40 here. Were the rest pose taken anew on enabling, Idle would hold the
    // arm at that angle instead of 0.
    figure.SetActive(false);  // mid-swing
    figure.SetActive(true);   // starts over at Idle: the rest pose is the first one met
    world.StepFrames(1);
    EXPECT_NEAR(ArmPitch(), 0.0f, 1e-3f);

    World other;
    // Has no children, so neither of Run's two tracks finds its target. The state machine must run
    // on regardless and still reach Run.
    GameObject& bare = other.CreateObject("Bare");
    bare.SetActive(false);
    Animator& a = bare.AddComponent<Animator>();
    a.controller = AnimatorControllers::Find("Figure");
    bare.SetActive(true);
    a.SetInteger("Walk", 1);
    other.StepFrames(30);
    EXPECT_EQ(a.currentState(), "Run");
    // The search text stops before the closing quote, so it matches both "Body" and "Body/Arm".
    // Two warnings after 30 frames mean one per path and not one per frame.
    int warnings = 0;
    for (const std::string& line : captured.Texts(engine::LogLevel::Warning))
        if (line.find("moves \"Body") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);  // one per missing path, once
}

// Each case breaks one rule, and the parser must throw a ContentError whose text contains the
// expected part. Matching a substring leaves the rest of the message free to change.
TEST(AnimatorFile, RefusesBadControllersNamingWhatIsWrong) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The first case also pins the prefix: parsing under the name "Bad" reports the file as
    // animators/Bad.json.
    const Case cases[] = {
        {"[]", "animators/Bad.json: a controller is an object"},
        {R"({"states": []})", "needs at least one state"},
        {R"({"states": [{"name": "A", "length": 1}], "layers": []})", "field \"layers\": unknown key"},
        {R"({"states": [{"name": "A"}]})", "object \"state A\": \"length\" is missing"},
        {R"({"states": [{"name": "A", "length": -1}]})", "field \"length\": seconds must lie between"},
        {R"({"states": [{"name": "Any", "length": 1}]})", "\"Any\" stands for every state"},
        {R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})", "the name is used twice"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "operation": "X"}]}]})",
         "the event comes after the end of its state"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 0.5, "operation": "X", "argument": [1]}]}]})",
         "field \"argument\": an operation's argument must be"},
        {R"({"states": [{"name": "A", "length": 1}], "defaultState": "B"})", "no state named \"B\""},
        {R"({"parameters": [{"name": "T", "type": "trigger", "default": 1}], "states": [{"name": "A", "length": 1}]})",
         "a trigger has no default"},
        {R"({"parameters": [{"name": "T", "type": "string"}], "states": [{"name": "A", "length": 1}]})",
         "object \"parameter T\", field \"type\": the type is int, float, bool or trigger"},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "B", "atEnd": true}]})",
         "object \"transition A -> B\", field \"to\": no state named \"B\""},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "Any", "to": "A", "trigger": "Go"}]})",
         "no trigger named \"Go\""},
        {R"({"states": [{"name": "A", "length": 1}], "transitions": [{"from": "Any", "to": "A"}]})",
         "a transition needs a trigger, conditions or atEnd"},
        {R"({"parameters": [{"name": "On", "type": "bool"}], "states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "On", "is": "greater", "value": 1}]}]})",
         "\"greater\" does not test the bool \"On\""},
        {R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A", "length": 1}],
             "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "N", "is": "equals"}]}]})",
         "\"value\" is missing"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"path": "Arm"}]}]})",
         "a track needs position, rotation or scale keys"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"path": "Arm", "rotation": [[0, 1, 2]]}]}]})",
         "field \"tracks Arm rotation\": each key is [seconds, x, y, z]"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"path": "Arm", "scale": [[2, 1, 1, 1]]}]}]})",
         "a key comes after the end of its state"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"path": "Arm", "scale": [[0.5, 1, 1, 1], [0.2, 1, 1, 1]]}]}]})",
         "keys go in time order"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"path": "Arm", "scale": []}]}]})",
         "expected a list of keys"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"path": "/Arm", "scale": [[0, 1, 1, 1]]}]}]})",
         "is not a path of child names"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"path": "Arm", "scale": [[0, 1, 1, 1]]},
                                                               {"path": "Arm", "scale": [[0, 2, 2, 2]]}]}]})",
         "the state moves this already"},
        {R"({"states": [{"name": "A", "length": 1, "tracks": [{"path": "Arm", "position": [[0, 1e9, 0, 0]]}]}]})",
         "a key's value must lie within 1e6"},
        {R"({"states": [{"name": "A", "length": 1}], "blend": -1})", "field \"blend\": seconds must lie between"},
    };
    for (const Case& c : cases) {
        try {
            AnimatorControllers::Parse(c.text, "Bad");
            // Reached only when Parse did not throw. The failure is recorded and the loop goes on,
            // so one run shows every case that slipped through.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    AnimatorControllers::Reset();
}

TEST(AnimatorFile, ControllersComeFromContentByName) {
    // Builds a small content tree in the temporary directory, so the test does not depend on the
    // shipped content.
    auto root = std::filesystem::temp_directory_path() / "ms-anim-content";
    std::filesystem::create_directories(root / "animators");
    std::filesystem::create_directories(root / "scenes");
    engine::ContentRoot::Set(root);
    // Each stream is a temporary that is flushed and closed at the end of its statement, so the
    // files are complete before anything loads them.
    std::ofstream(root / "animators/Hero.json") << kHero;
    std::ofstream(root / "scenes/Main.json") << R"({"objects": [{"name": "Hero", "components": [
        {"type": "engine.Animator", "controller": "Hero", "speed": 0.5}]}]})";
    std::ofstream(root / "scenes/Bad.json") << R"({"objects": [{"name": "Hero", "components": [
        {"type": "engine.Animator", "controller": "../Hero"}]}]})";
    engine::Log::SetConsoleEnabled(false);
    engine::RegisterAnimTypes();
    // Drops controllers parsed earlier, so that Hero must come from the file just written.
    AnimatorControllers::Reset();
    World world;
    world.SetSceneLoader(engine::LoadSceneFile);
    ASSERT_TRUE(world.LoadSceneNow("Main")) << world.lastSceneError();
    auto* a = world.FindObject("Hero")->GetComponent<Animator>();
    EXPECT_EQ(a->currentState(), "Idle");
    EXPECT_EQ(a->speed, 0.5f);
    // A controller name is a plain name and not a path: one containing ".." makes the whole scene
    // fail to load.
    EXPECT_FALSE(world.LoadSceneNow("Bad"));
    EXPECT_NE(world.lastSceneError().find("may not contain \"..\""), std::string::npos) << world.lastSceneError();
    std::string error;
    // A failed lookup returns an empty result and reports the path it tried through the error
    // argument.
    EXPECT_FALSE(AnimatorControllers::Get("Missing", error));
    EXPECT_NE(error.find("animators/Missing.json"), std::string::npos) << error;
    AnimatorControllers::Reset();
    std::filesystem::remove_all(root);
}

} // namespace

namespace {

TEST(AnimatorFile, TheShippedControllersLoad) {
    engine::ContentRoot::Set(MS_CONTENT_DIR);
    AnimatorControllers::Reset();
    // Uses each file's name without extension as the controller name, so a newly added controller
    // is covered without touching this test. The iterator throws if the directory is missing,
    // which fails the test too.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MS_CONTENT_DIR) / "animators")) {
        std::string error;
        EXPECT_TRUE(AnimatorControllers::Get(entry.path().stem().string(), error)) << error;
    }
    AnimatorControllers::Reset();
}

} // namespace
