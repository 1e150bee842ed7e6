/*
 * Drives a dragon's shooting and its slow-motion death in a small test world, and reads the
 * outcome from the time scale, the log, the animator's history and the game data. MakeDragon
 * builds a dragon and points the fixture's members at it; the test then steps one frame, in which
 * missing parts are reported, before it calls Death or waits for shots. StepSeconds counts
 * unscaled seconds, so while a death holds the time scale at 0.3, two stepped seconds are only 0.6
 * s of game time.
 */
#include "CombatFixture.h"
#include "TempContent.h"

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "game/foundation/PoolUtils.h"
#include "game/gameplay/enemies/ElderDragon.h"
#include "game/gameplay/enemies/EnemyBullet_FireBall.h"
#include "game/gameplay/lessons/Item_Egg.h"
#include "game/gameplay/lessons/Item_Water.h"
#include "game/gameplay/lessons/LevelElderDragon.h"

#include <functional>
#include <memory>

namespace {

using engine::GameObject;

// A dragon at the origin, shooting at seeded times, with its camera, gun tip, `explosions` explosion objects and an
// animator that knows "Die", the pool "Pools" with a fireball template, and the avatar 20
// units down +z, its aim point 1.2 above its feet.
class DragonScene : public ::testing::Test {
protected:
    DragonScene() {
        // The fixed seed repeats the same shot times on every run, which the test that expects
        // exactly one fireball relies on.
        engine::Random::Install(std::make_shared<engine::Random>(7));
        content.Write("resources/pools/FireBall.json", R"({"root": {"name": "FireBall", "components": [
            {"type": "engine.SphereCollider", "isTrigger": true, "radius": 0.4},
            {"type": "EnemyBullet_FireBall", "Speed": 10}]}})");
        // The template file has to exist before this call; "pools/FireBall" stands for
        // resources/pools/FireBall.json.
        combat.MakePool({"pools/FireBall"});
        avatar = &combat.MakeAvatar({0.0f, 0.0f, 20.0f});
        aim = &world.CreateObject("AimPoint", &avatar->ThirdPersonBody->gameObject()).transform();
        aim->SetLocalPosition({0.0f, 1.2f, 0.0f});
        avatar->TargetBodyTps = aim;
    }
    ~DragonScene() override {
        // Time scale and random source are global and outlive the fixture. A test that stops at a
        // failed assertion in mid-death would otherwise hand its 0.3 on to the next test.
        engine::Time::SetTimeScale(1.0f);
        engine::Random::Install(nullptr);
    }

    // Fills in the dragon's fields before its first frame, because that is when gaps are reported.
    // A further call leaves the earlier dragon in the world and only repoints the members, so
    // Shown and DieEntries speak for the newest one.
    ElderDragon& MakeDragon(int explosions) {
        GameObject& object = world.CreateObject("ElderDragon");
        auto data = std::make_shared<engine::AnimatorControllerData>();
        data->states.resize(2);
        data->states[0].name = "Fly";
        data->states[1].name = "Die";
        anim = &object.AddComponent<engine::Animator>();
        anim->controller = engine::AnimatorController(data);
        camera = &world.CreateObject("DragonCamera");
        // Camera and explosions start switched off, so one found active later was switched on by
        // the dragon.
        camera->SetActive(false);
        auto& d = object.AddComponent<ElderDragon>();
        d.Camera = camera;
        d.Bullet = "pools/FireBall";
        d.GunTip = &world.CreateObject("GunTip", &object).transform();
        d.GunTip->SetLocalPosition({0.0f, 2.0f, 0.0f});
        for (int i = 0; i < explosions; ++i) {
            GameObject& e = world.CreateObject("Explosion" + std::to_string(i), &object);
            e.SetActive(false);
            d.ExplosionList.emplace_back(&e);
        }
        dragon = &d;
        return d;
    }
    int Shown() const {
        int on = 0;
        for (const auto& e : dragon->ExplosionList) on += e->activeSelf() ? 1 : 0;
        return on;
    }
    // Counts history entries instead of reading the current state, where a second entry into "Die"
    // would look just like the first.
    int DieEntries() const {
        int count = 0;
        for (const auto& h : anim->history()) count += h.state == "Die" ? 1 : 0;
        return count;
    }
    bool Won() const { return GameModels::GetData().IsPassElderDragon; }

    engine::World world;
    test::TempContent content;
    test::CombatWorld combat{world};
    engine::LogCapture log;
    SteveController* avatar = nullptr;
    engine::Transform* aim = nullptr;
    ElderDragon* dragon = nullptr;
    engine::Animator* anim = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(DragonScene, ItDiesOnceHoweverOftenTheEggCalls) {
    MakeDragon(3);
    world.StepFrames(1);
    dragon->Death();
    combat.StepSeconds(0.3);  // 0.09 s of game time: the first explosion is out
    dragon->Death();
    // With the 0.3 s before, this makes at least 1.29 s of game time, enough for all three
    // explosions and the return to normal speed.
    combat.StepSeconds(4.0);
    dragon->Death();
    EXPECT_EQ(dragon->ExplosionCount(), 3);
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(DieEntries(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    combat.StepSeconds(1.6);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(Won());
}

TEST_F(DragonScene, AnEmptyExplosionListIsReportedAndFinishesTheDeathAtOnce) {
    MakeDragon(0);
    world.StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "content error: ElderDragon on \"ElderDragon\": ExplosionList is empty"));
    dragon->Death();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "never slowed";
    EXPECT_TRUE(camera->activeSelf());
    world.StepFrames(1);
    EXPECT_EQ(anim->currentState(), "Die");
    // Brackets the moment the camera goes off: one frame plus 1.45 s is about 1.47 s, still on;
    // 0.1 s more is about 1.57 s, off.
    combat.StepSeconds(1.45);
    EXPECT_TRUE(camera->activeSelf());
    combat.StepSeconds(0.1);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(Won());
}

TEST_F(DragonScene, TimeGoesBackToNormalWhenTheDragonIsSwitchedOffOrDestroyed) {
    // Each case gets its own dragon in the same world, so a win by a dragon ended earlier would
    // fail the later cases too.
    const std::pair<const char*, std::function<void(ElderDragon&)>> cases[] = {
        {"component disabled", [](ElderDragon& d) { d.SetEnabled(false); }},
        {"object deactivated", [](ElderDragon& d) { d.gameObject().SetActive(false); }},
        {"object destroyed", [](ElderDragon& d) { engine::Destroy(&d.gameObject()); }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        ElderDragon& d = MakeDragon(4);
        world.StepFrames(1);
        d.Death();
        combat.StepSeconds(2.0);  // 0.6 s of game time: two explosions out, two to come
        // Shows that slow motion is still running; without this the 1.0 below would say nothing
        // about the switch-off.
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
        end(d);
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        combat.StepSeconds(5.0);
        EXPECT_FALSE(Won()) << "its sequence ends with it";
    }
    ElderDragon& off = MakeDragon(4);
    world.StepFrames(1);
    // The reverse order of the cases above: the object is off before Death, which must still mark
    // the dragon dead.
    off.gameObject().SetActive(false);
    off.Death();
    EXPECT_TRUE(off.IsDeath());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a dragon already switched off never slows time";
}

TEST_F(DragonScene, AFireballAimsAtTheAimPointOrHoversWhenItIsThere) {
    MakeDragon(1);
    world.StepFrames(1);
    combat.StepSeconds(11.05);
    std::vector<EnemyBullet_FireBall*> balls = world.FindAll<EnemyBullet_FireBall>();
    ASSERT_EQ(balls.size(), 1u) << "one shot within 5 to 11 s";
    // From the gun tip at (0, 2, 0) to the aim point at (0, 1.2, 20) the offset is (0, -0.8, 20),
    // so the ball flies along about (0, -0.04, 0.999).
    const glm::vec3 expected = glm::normalize(aim->position() - dragon->GunTip->position());
    EXPECT_LT(glm::distance(balls[0]->Direction(), expected), 1e-5f);

    // Now the offset is zero and has no direction to normalize; the ball must get an exact zero
    // vector, not NaN. Stepping single frames catches the second ball soon after its launch.
    aim->SetPosition(dragon->GunTip->position());
    while (world.FindAll<EnemyBullet_FireBall>().size() < 2) world.StepFrames(1);
    EnemyBullet_FireBall* hovering = world.FindAll<EnemyBullet_FireBall>()[1];
    ASSERT_NE(hovering, balls[0]);
    EXPECT_EQ(hovering->Direction(), glm::vec3(0.0f));
    const glm::vec3 at = hovering->transform().position();
    combat.StepSeconds(1.0);
    // Exact equality is right here, as a zero direction adds nothing to the position in any frame.
    EXPECT_EQ(hovering->transform().position(), at);
}

TEST_F(DragonScene, AFireballFliesThroughAnythingButThePlayer) {
    MakeDragon(1);
    world.StepFrames(1);
    auto* ball = Quillon::PoolUtils::Spawn<EnemyBullet_FireBall>("FireBall", glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    ASSERT_NE(ball, nullptr);
    ball->Action({0.0f, 0.0f, 1.0f});
    GameObject& wall = world.CreateObject("Wall");
    // The overlap handler is called by hand, so the test needs no real contact between ball and
    // wall.
    ball->OnOverlapBegin(wall.AddComponent<engine::BoxCollider>());
    combat.StepSeconds(0.5);
    EXPECT_TRUE(ball->IsMove());
    // Speed 10 for 0.5 s gives 5 units; the tolerance of 0.2 is a little more than one frame's
    // travel of 10/60, about 0.17.
    EXPECT_NEAR(ball->transform().position().z, 5.0f, 0.2f);
    ball->OnOverlapBegin(*avatar->ThirdPersonBody->gameObject().GetComponent<engine::Collider>());
    EXPECT_TRUE(avatar->IsDeath());
    // A spent ball is switched off, not destroyed, so it can still be queried here.
    EXPECT_FALSE(ball->gameObject().activeSelf());
    EXPECT_FALSE(ball->IsMove());
}

TEST_F(DragonScene, TheLevelsMissingPartsAreReportedAtStart) {
    // None of the fields is set on these components, so each has to notice its own gaps in the
    // first frame.
    ElderDragon& bare = world.CreateObject("Bare").AddComponent<ElderDragon>();
    world.CreateObject("Root").AddComponent<LevelElderDragon>();
    world.CreateObject("Pickup").AddComponent<Item_Water>();
    world.CreateObject("Egg").AddComponent<Item_Egg>();
    world.StepFrames(1);
    for (const char* line : {"ElderDragon on \"Bare\": no death camera (Camera)", "ElderDragon on \"Bare\": no gun tip (GunTip)",
                             "ElderDragon on \"Bare\": no fireball template (Bullet)",
                             "ElderDragon on \"Bare\": ExplosionList is empty", "ElderDragon on \"Bare\": no animator",
                             "LevelElderDragon on \"Root\": no start point (StevePosition)",
                             "LevelElderDragon on \"Root\": no cage (Cage)", "LevelElderDragon on \"Root\": WaterList is empty",
                             "Item_Water on \"Pickup\": no fire to put out (Fire)",
                             "Item_Egg on \"Egg\": no dragon to kill (Dragon)"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("content error: ") + line)) << line;
    combat.StepSeconds(12.0);  // no shot without a gun tip or template
    // Death must also get through without camera, animator or explosions, and leave time at normal
    // speed.
    bare.Death();
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
