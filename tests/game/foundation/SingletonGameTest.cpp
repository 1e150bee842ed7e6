/*
 * Covers how SingletonGame finds or creates its one component and how MonoBase caches an object's
 * starting transform. Instance returns an active copy if the world has one and otherwise makes a
 * carrier object, so the tests vary what the scene holds before calling it. The MonoBase tests
 * read the cached values from inside the creation hook, and also before that hook has run.
 */
#include "engine/content/TypeRegistry.h"
#include "game/foundation/SingletonGame.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::World;

// Passes itself to the base as the type argument, so Instance looks for and returns a Hub.
class Hub : public Quillon::SingletonGame<Hub> {};

// Reads what the base cached, from its own creation hook, after calling the base.
class Reader : public Quillon::MonoBase {
public:
    bool transCached = false;
    // Starts at -1, a value the test scene does not use, so a hook that did not run cannot pass by
    // accident.
    glm::vec3 seenPosition{-1.0f}, seenLocal{-1.0f}, seenScale{-1.0f};
    void OnWake() override {
        // Must come first: the base fills trans and the Begin values that the lines below copy.
        MonoBase::OnWake();
        transCached = trans == &transform();
        seenPosition = BeginPosition;
        seenLocal = BeginLocalPosition;
        seenScale = BeginScale;
    }
};

class Singletons : public ::testing::Test {
protected:
    Singletons() {
        // The registered name is what the carrier shows after "(singleton) ", not the C++ class
        // name.
        engine::RegisterComponent<Hub>("HerobrineContent");
        // Accepts whatever scene name it is given and adds no objects, so a scene change leaves an
        // empty scene without needing content.
        world.SetSceneLoader([](World&, engine::Scene&, const std::string&, std::string&) { return true; });
    }
    World world;
};

TEST_F(Singletons, AnEmptySceneGetsOneCarrierNamedAfterTheFullTypeName) {
    Hub* first = Hub::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "(singleton) HerobrineContent");
    EXPECT_TRUE(first->isActiveAndEnabled()) << "the carrier's component is created and enabled at once";
    EXPECT_EQ(Hub::Instance(), first);
    EXPECT_EQ(world.CountActive<Hub>(), 1);
}

TEST_F(Singletons, AnInactiveCopyIsNotFoundAndACarrierIsMadeBesideIt) {
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    // Added to an object that is already off, so it does not count as an active copy and Instance
    // passes it by.
    Hub& inactive = hidden.AddComponent<Hub>();
    Hub* found = Hub::Instance();
    EXPECT_NE(found, &inactive);
    EXPECT_EQ(found->gameObject().name(), "(singleton) HerobrineContent");
}

TEST_F(Singletons, TwoActiveCopiesGiveOneAndCreateNothing) {
    Hub& a = world.CreateObject("a").AddComponent<Hub>();
    Hub& b = world.CreateObject("b").AddComponent<Hub>();
    Hub* found = Hub::Instance();
    // Which of the two is returned is left open; the object count of 2 shows that no carrier was
    // added.
    EXPECT_TRUE(found == &a || found == &b);
    EXPECT_EQ(world.objectCount(), 2u);
}

TEST_F(Singletons, AfterASceneChangeTheNewScenesCopyIsGiven) {
    Hub* old = Hub::Instance();
    engine::Ref<Hub> oldRef(old);
    world.LoadScene("Next");
    // The change is complete after this frame: the old carrier is gone with its scene, and
    // Instance must build a new one instead of returning the pointer it gave before.
    world.StepFrames(1);
    EXPECT_FALSE(oldRef);
    Hub* fresh = Hub::Instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isActiveAndEnabled());
    EXPECT_EQ(world.CountActive<Hub>(), 1);
}

TEST(MonoBase, CreationValuesAreCachedBeforeOverridingCodeRuns) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& o = world.CreateObject("o", &parent);
    o.transform().SetLocalPosition({1, 2, 3});
    o.transform().SetLocalScale({2, 2, 2});
    Reader& r = o.AddComponent<Reader>();
    EXPECT_TRUE(r.transCached);
    // The world position adds the parent's x, 10 + 1 = 11, while the local position stays (1, 2,
    // 3).
    EXPECT_EQ(r.seenPosition, glm::vec3(11, 2, 3));
    EXPECT_EQ(r.seenLocal, glm::vec3(1, 2, 3));
    EXPECT_EQ(r.seenScale, glm::vec3(2, 2, 2));

    // Moves and rescales the object away from its starting values, so that the two resets have
    // something to restore.
    o.transform().SetLocalPosition({0, 0, 0});
    o.transform().SetLocalScale({1, 1, 1});
    r.ResetLocalPositionToBegin();
    r.ResetScale();
    EXPECT_EQ(o.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(o.transform().localScale(), glm::vec3(2, 2, 2));
    // Called on the component, but it is the object that gets switched off.
    r.SetActive(false);
    EXPECT_FALSE(o.activeSelf());
}

TEST(MonoBase, FieldsHoldZerosUntilCreated) {
    World world;
    GameObject& o = world.CreateObject("o");
    // With the object off before the component is added, the creation hook does not run, so trans
    // stays null and code that uses it must wait until the object has been active.
    o.SetActive(false);
    Reader& r = o.AddComponent<Reader>();
    EXPECT_EQ(r.trans, nullptr);
    EXPECT_EQ(r.BeginScale, glm::vec3(0.0f));
}

} // namespace
