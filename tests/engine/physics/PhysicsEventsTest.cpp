/*
 * Scenes of colliders are stepped through a World while listeners on their objects write what they
 * hear into one shared journal, and the tests compare that journal, order included, with the lines
 * they expect. Step advances the world and drains the journal, so an expectation covers just the
 * frames since the last drain. Tests move, switch or destroy objects between steps, or in the
 * middle of a hand-out through a listener's callback. The listener also checks the sequence it
 * hears, so a step whose result is ignored is still tested.
 */
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsKit.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::Collider;
using engine::GameObject;
using engine::World;
using Lines = std::vector<std::string>;

// Hears the trigger and contact events of its object and fails the test on a sequence that
// cannot happen: a second begin of a pair still open, a stay or an end of a pair that never
// began, a begin or stay about a collider that is gone, or anything at all heard while its
// own object is no longer live (deactivated earlier in the same hand-out, say). It starts
// afresh when its object is deactivated, since it hears nothing more then.
class Listener : public engine::Component {
public:
    // The journal is borrowed, not owned. Listeners of one test share it, which is what makes the
    // order across objects comparable.
    explicit Listener(Lines* journal) : journal_(journal) {}

    // Runs after an event is noted, with the event's name ("enter", "begin", ...).
    std::function<void(const std::string&, Collider&)> react;

    // Trigger events go to channel 0 and contacts to channel 1, so the two kinds of pair are
    // tracked apart.
    void OnTriggerEnter(Collider& other) override { Hear(0, "enter", other); }
    void OnTriggerStay(Collider& other) override { Hear(0, "stay", other); }
    void OnTriggerExit(Collider& other) override { Hear(0, "exit", other); }
    void OnContactBegin(const engine::Contact& c) override {
        // Stored before Hear, so a callback run from there already sees this contact's normal.
        lastNormal = c.normal;
        if (c.gameObject != &c.collider->gameObject()) ADD_FAILURE() << "contact names another object";
        // Compared by name, so this tells objects apart only while the names in a scene differ.
        if (c.thisCollider->gameObject().name() != gameObject().name()) ADD_FAILURE() << "contact for another object";
        Hear(1, "begin", *c.collider);
    }
    void OnContactEnd(const engine::Contact& c) override { Hear(1, "end", *c.collider); }
    void OnDisable() override {
        // If the object is still active and the listener not destroyed, just the listener was
        // switched off, and its open pairs are kept. Otherwise they must go: an object that is
        // reactivated inside a volume hears a new enter, which would count as a second one.
        if (gameObject().activeInHierarchy() && !IsDestroyed()) return;
        open_[0].clear();
        open_[1].clear();
    }

    glm::vec3 lastNormal{0.0f};

private:
    // Checks the event against the open pairs of its channel, updates them, notes the line and
    // then runs the callback. Failures here do not stop the test, so an event out of order still
    // reaches the journal.
    void Hear(int channel, const std::string& what, Collider& other) {
        const std::string me = gameObject().name(), them = other.gameObject().name();
        if (!gameObject().activeInHierarchy() || gameObject().IsDestroyed())
            ADD_FAILURE() << me << " heard " << what << " of " << them << " while gone";
        bool ending = what == "exit" || what == "end";
        // Endings are exempt, because an exit is often about a collider that has just been
        // switched off or deactivated.
        if (!ending && !other.isActiveAndEnabled()) ADD_FAILURE() << me << " heard " << what << " about gone " << them;
        auto& open = open_[channel];
        auto it = std::find(open.begin(), open.end(), &other);
        if (what == "enter" || what == "begin") {
            // A repeated begin is not stored twice, so a single end still closes the pair.
            if (it != open.end()) ADD_FAILURE() << me << " heard a second " << what << " of " << them;
            else open.push_back(&other);
        } else if (it == open.end()) {
            ADD_FAILURE() << me << " heard " << what << " of " << them << " without a begin";
        } else if (ending) {
            // A stay of an open pair matches no branch and leaves the list as it is.
            open.erase(it);
        }
        journal_->push_back(me + ":" + what + ":" + them);
        // Last on purpose: the callback may throw, or deactivate this object and so clear the
        // lists through OnDisable. By now the event is noted and the iterator is no longer needed.
        if (react) react(what, other);
    }

    Lines* journal_;
    // Used for comparing addresses only; the pointers are never followed, so a partner that has
    // since been destroyed does no harm here.
    std::vector<const Collider*> open_[2];
};

class PhysicsEvents : public ::testing::Test {
protected:
    PhysicsEvents() { engine::Log::SetConsoleEnabled(false); }

    Listener& Listen(GameObject& o) { return o.AddComponent<Listener>(&journal); }
    // The size is a full edge length: the default 2 at the origin reaches from -1 to 1 on each
    // axis.
    GameObject& Volume(std::string name, glm::vec3 at, float size = 2.0f) {
        GameObject& o = test::BoxAt(world, std::move(name), at, glm::vec3(size), true);
        Listen(o);
        return o;
    }
    // A small kinematic ball that code moves around.
    GameObject& Mover(std::string name, glm::vec3 at) {
        GameObject& o = test::BallAt(world, std::move(name), at, 0.25f);
        test::AddBody(o, true);
        Listen(o);
        return o;
    }
    Lines Step(int frames = 1) {
        world.StepFrames(frames);
        // The exchange leaves an empty journal behind, so the next step starts clean.
        return std::exchange(journal, {});
    }

    World world;
    Lines journal;
};

TEST_F(PhysicsEvents, TriggerEntersStaysAndExitsOnBothSidesLowerSerialFirst) {
    Volume("volume", {0, 0, 0});
    GameObject& m = Mover("mover", {-3, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    // The ball of radius 0.25 now straddles the volume's face at x = -1; at -3 it reached only to
    // -2.75.
    m.transform().SetPosition({-1, 0, 0});
    EXPECT_EQ(Step(), (Lines{"volume:enter:mover", "mover:enter:volume"}));
    // Both sides hear the stay of one frame before the stays of the next.
    EXPECT_EQ(Step(2), (Lines{"volume:stay:mover", "mover:stay:volume", "volume:stay:mover", "mover:stay:volume"}));
    m.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(Step(), (Lines{"volume:exit:mover", "mover:exit:volume"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(PhysicsEvents, OneStepHandsOutExitsThenEntersThenStays) {
    Volume("left", {0, 0, 0});
    Volume("right", {10, 0, 0});
    Volume("still", {20, 0, 0});
    GameObject& m = Mover("mover", {0, 0, 0});
    Mover("resting", {20, 0, 0});
    // Opens the pairs left-mover and still-resting and drops their enters, so the next step has
    // one pair to end, one to begin and one that lasts.
    Step();
    m.transform().SetPosition({10, 0, 0});
    EXPECT_EQ(Step(), (Lines{"left:exit:mover", "mover:exit:left", "right:enter:mover", "mover:enter:right",
                             "still:stay:resting", "resting:stay:still"}));
}

TEST_F(PhysicsEvents, ObjectActivatedOrPlacedInsideAVolumeEntersAtTheNextStep) {
    Volume("volume", {0, 0, 0});
    GameObject& sleeper = world.CreateObject("sleeper");
    sleeper.SetActive(false);
    // No body is added: a trigger pair can form between two colliders that have none.
    sleeper.AddComponent<engine::SphereCollider>().radius = 0.25f;
    Listen(sleeper);
    GameObject& m = Mover("mover", {5, 0, 0});
    EXPECT_EQ(Step(3), Lines{});

    sleeper.SetActive(true);
    m.transform().SetPosition({0.5f, 0, 0});
    EXPECT_TRUE(journal.empty()) << "nothing before the step";
    // The sleeper's collider joined physics only now, after the mover's.
    EXPECT_EQ(Step(), (Lines{"volume:enter:mover", "mover:enter:volume", "volume:enter:sleeper", "sleeper:enter:volume"}));
    Step(5);  // the listeners fail on a second enter
}

TEST_F(PhysicsEvents, ObjectDeactivatedDuringTheHandOutHearsNothingMoreAndItsPartnerGetsItsExit) {
    // Two volumes side by side, both reaching the coin's place.
    Volume("early", {-0.65f, 0, 0}, 1.1f);
    GameObject& coin = Mover("coin", {5, 0, 0});
    Volume("late", {0.65f, 0, 0}, 1.1f);  // a higher serial than the coin: its pair comes after
    coin.GetComponent<Listener>()->react = [&](const std::string& what, Collider&) {
        if (what == "enter") coin.SetActive(false);
    };
    // At 0 the coin spans x from -0.25 to 0.25. "early" ends at -0.1 and "late" starts at 0.1, so
    // both reach the coin but not each other.
    coin.transform().SetPosition({0, 0, 0});
    // "early" hears first and keeps its enter; the coin goes on its own enter, so "late" never
    // hears of it.
    EXPECT_EQ(Step(), (Lines{"early:enter:coin", "coin:enter:early"}));
    // "early" was told of the enter, so it is owed an exit, which comes with the next step. The
    // inactive coin hears none.
    EXPECT_EQ(Step(), (Lines{"early:exit:coin"}));
    EXPECT_EQ(Step(3), Lines{});

    // Without this the coin would switch itself off again on its first enter.
    coin.GetComponent<Listener>()->react = nullptr;
    coin.SetActive(true);
    EXPECT_EQ(Step(), (Lines{"early:enter:coin", "coin:enter:early", "coin:enter:late", "late:enter:coin"}));
}

TEST_F(PhysicsEvents, PartnerThatHeardNothingIsOwedNothing) {
    // Created before the volume, the coin hears first and is gone before the volume's turn. With
    // no enter heard, the volume must get no exit either.
    GameObject& coin = Mover("coin", {5, 0, 0});
    Volume("volume", {0, 0, 0});
    coin.GetComponent<Listener>()->react = [&](const std::string&, Collider&) { coin.SetActive(false); };
    coin.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"coin:enter:volume"}));
    EXPECT_EQ(Step(3), Lines{});
}

TEST_F(PhysicsEvents, DestroyedDuringTheHandOutItsPartnerHearsTheExitAtItsDestruction) {
    Volume("volume", {0, 0, 0});
    GameObject& coin = Mover("coin", {0, 0, 0});
    engine::Ref<GameObject> ref(&coin);
    coin.GetComponent<Listener>()->react = [&](const std::string&, Collider&) { world.Destroy(&coin); };
    // Unlike after a deactivation, the exit arrives within the same Step call, and the destroyed
    // coin hears none of its own.
    EXPECT_EQ(Step(), (Lines{"volume:enter:coin", "coin:enter:volume", "volume:exit:coin"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Step(3), Lines{});
}

TEST_F(PhysicsEvents, SwitchedOffColliderEndsItsPairsOnBothSidesAndBeginsAgainWhenOn) {
    Volume("volume", {0, 0, 0});
    GameObject& m = Mover("mover", {0, 0, 0});
    Step();
    auto* collider = m.GetComponent<engine::SphereCollider>();
    // Only the collider goes off. The object stays active, so the mover can still hear its own
    // exit.
    collider->SetEnabled(false);
    EXPECT_EQ(Step(), (Lines{"volume:exit:mover", "mover:exit:volume"}));
    EXPECT_EQ(Step(2), Lines{});
    collider->SetEnabled(true);
    EXPECT_EQ(Step(), (Lines{"volume:enter:mover", "mover:enter:volume"}));
}

TEST_F(PhysicsEvents, LastingContactBeginsOnceAndEndsWhenLifted) {
    GameObject& floor = test::Floor(world);
    Listen(floor);
    GameObject& box = test::BoxAt(world, "box", {0, 2, 0}, glm::vec3(1.0f));
    test::AddBody(box);
    Listener& boxListener = Listen(box);
    // The box falls 1.5 before it touches, about 0.55 s or 33 steps of 1/60. The remaining frames
    // in contact add no lines, since a contact has no stay event.
    Lines heard = Step(120);
    EXPECT_EQ(heard, (Lines{"floor:begin:box", "box:begin:floor"}));
    EXPECT_NEAR(boxListener.lastNormal.y, 1.0f, 1e-3f) << "the normal points from the floor to the box";
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.01f) << "rests on the floor";

    box.transform().SetPosition({0, 5, 0});
    EXPECT_EQ(Step(), (Lines{"floor:end:box", "box:end:floor"}));
}

TEST_F(PhysicsEvents, StaticAndKinematicSolidsRaiseNoContacts) {
    Listen(test::Floor(world));
    // The pane spans y from -0.3 to 0.7, so it really is sunk 0.3 into the floor. With no dynamic
    // body in the pair there is neither a contact nor a push outwards.
    GameObject& pane = test::BoxAt(world, "pane", {0, 0.2f, 0}, glm::vec3(1.0f));
    test::AddBody(pane, true);
    Listen(pane);
    EXPECT_EQ(Step(10), Lines{});
    EXPECT_NEAR(pane.transform().position().y, 0.2f, 1e-6f);
}

TEST_F(PhysicsEvents, FailingHookIsLoggedAndTheOtherSideStillHears) {
    engine::LogCapture log;
    GameObject& v = Volume("volume", {0, 0, 0});
    // The throw comes after Hear has written its line, so the failing side still shows up in the
    // journal.
    v.GetComponent<Listener>()->react = [](const std::string&, Collider&) { throw std::runtime_error("boom"); };
    Mover("mover", {0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"volume:enter:mover", "mover:enter:volume"}));
    EXPECT_TRUE(log.Contains("OnTriggerEnter")) << "the hook is named";
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(PhysicsEvents, NothingStepsAtTimeScaleZero) {
    Volume("volume", {0, 0, 0});
    Mover("mover", {0, 0, 0});
    // Frames pass but physics does not step. The overlap is not lost: it enters at the first step
    // after the scale is restored.
    world.SetTimeScale(0.0);
    EXPECT_EQ(Step(10), Lines{});
    world.SetTimeScale(1.0);
    EXPECT_EQ(Step(), (Lines{"volume:enter:mover", "mover:enter:volume"}));
}

} // namespace
