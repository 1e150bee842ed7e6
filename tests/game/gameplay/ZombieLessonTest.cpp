/*
 * Runs a lesson that releases enemies from a list of spawners, counts the kills down in a text and
 * ends the level at zero. The fixture writes enemy templates into temporary content and creates
 * the lesson. Each test then adds its spawners before stepping the world, because the first frame
 * already shows the total. Kills come either from a direct Death call or from a gun, and the
 * outcome is read from the combat record, from the zombies in the world or from the avatar.
 */
#include "CombatFixture.h"
#include "TempContent.h"

#include "engine/nav/NavAgent.h"
#include "engine/sight/SightDetectSystem.h"
#include "game/gameplay/avatar/Gun.h"
#include "game/gameplay/lessons/Item_SpawnEnemy.h"
#include "game/gameplay/lessons/Lesson_ZombieApocalypse.h"

#include <map>

namespace {

using engine::GameObject;

// Two zombie kinds on navigation agents, and a lesson root whose spawners a test adds.
class ZombieLesson : public ::testing::Test {
protected:
    // With recordInterlude true, tests read the end of the level from combat.record.beforeFinish.
    // ZombieLessonEnd passes false and reads it from the avatar's death instead.
    explicit ZombieLesson(bool recordInterlude = true) : combat(world, recordInterlude) {
        for (const char* kind : {"ZombieA", "ZombieB"})
            content.Write(std::string("resources/enemies/") + kind + ".json",
                          std::string(R"({"root": {"name": ")") + kind +
                              R"(", "tag": "Enemy", "components": [{"type": "engine.NavAgent"}, {"type": "EnemyFight"}]}})");
        lesson = &world.CreateObject("Lesson").AddComponent<Lesson_ZombieApocalypse>();
    }

    // Call this before the first frame if the count is to be part of the shown total. The new
    // spawner joins the end of SpawnList, whose size before the push numbers the object: "Spawner
    // 0", then "Spawner 1".
    Item_SpawnEnemy& Spawner(int count, const std::string& kind = "enemies/ZombieA", float x = 0.0f) {
        GameObject& object = world.CreateObject("Spawner " + std::to_string(lesson->SpawnList.size()));
        GameObject& point = world.CreateObject("Point", &object);
        point.transform().SetPosition({x, 0.0f, 10.0f});
        auto& spawner = object.AddComponent<Item_SpawnEnemy>();
        spawner.SpawnPoint = &point.transform();
        spawner.NumberSpawn = count;
        spawner.EnemySpeed = 2.5f;
        // A single entry fixes which kind comes out, so tests can count zombies by template name.
        spawner.EnemyList = {kind};
        lesson->SpawnList.push_back(&spawner);
        return spawner;
    }
    // Living zombies by object name.
    std::map<std::string, int> Living() const {
        // A kind with no living zombie has no entry at all, rather than a zero. Comparing whole
        // maps therefore also proves that no other kind is alive.
        std::map<std::string, int> living;
        for (EnemyFight* zombie : world.FindAll<EnemyFight>())
            if (!zombie->IsDeath()) ++living[zombie->gameObject().name()];
        return living;
    }
    // Dead zombies count too while they remain in the world. That makes this a running total in
    // tests that call Death directly, but not in the gun test, where the dead are destroyed.
    int Released() const { return static_cast<int>(world.FindAll<EnemyFight>().size()); }
    // Gives null when none lives, so callers check the result before they use it.
    EnemyFight* FirstLiving() const {
        for (EnemyFight* zombie : world.FindAll<EnemyFight>())
            if (!zombie->IsDeath()) return zombie;
        return nullptr;
    }

    // combat is built from world, so world has to be declared first. Members are destroyed in
    // reverse order, which keeps world alive until content and combat are gone.
    engine::World world;
    test::TempContent content;
    test::CombatWorld combat;
    // Points at a component inside world, which this class must not delete.
    Lesson_ZombieApocalypse* lesson = nullptr;
};

// The spawners hold 3 and 2, so the text starts at "5/5" and each death lowers the first number by
// one. Killing all five must bring "0/5" and a single end of level.
TEST_F(ZombieLesson, TheCounterRunsFromTheTotalToZeroWithOneZombiePerSpawnerAtATime) {
    Spawner(3, "enemies/ZombieA", -3.0f);
    Spawner(2, "enemies/ZombieB", 3.0f);
    world.StepFrames(1);
    EXPECT_EQ(combat.record.zombieCountShown, 1);
    EXPECT_EQ(combat.record.zombieCounts, std::vector<std::string>{"5/5"});
    // One frame plus 0.9 seconds stays short of the first release at one second; the next 0.15
    // seconds cross it.
    combat.StepSeconds(0.9);
    EXPECT_EQ(Released(), 0) << "the first release comes a second after the start";
    combat.StepSeconds(0.15);
    EXPECT_EQ(Living(), (std::map<std::string, int>{{"ZombieA", 1}, {"ZombieB", 1}}));
    EnemyFight* first = FirstLiving();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().GetComponent<engine::NavAgent>()->speed, 2.5f);
    EXPECT_EQ(first->transform().position().x, -3.0f) << "on its spawner's point";
    EXPECT_EQ(first->transform().position().z, 10.0f);

    // Whichever zombie is found first dies, so the two spawners may run out in any order. Within
    // the 72 frames after a kill a living zombie must be available again, or the next round stops
    // at the ASSERT.
    for (int kill = 0; kill < 5; ++kill) {
        EnemyFight* zombie = FirstLiving();
        ASSERT_NE(zombie, nullptr) << "kill " << kill;
        zombie->Death();
        for (int frame = 0; frame < 72; ++frame) {
            world.StepFrames(1);
            // Checked on each single frame, so that two living zombies of one kind are noticed
            // even if they overlap only briefly.
            for (const auto& [kind, count] : Living()) EXPECT_LE(count, 1) << kind << " after kill " << kill;
        }
    }
    // Six entries, the starting text and one per kill: the full comparison also fails if a text is
    // written twice or skipped.
    EXPECT_EQ(combat.record.zombieCounts,
              (std::vector<std::string>{"5/5", "4/5", "3/5", "2/5", "1/5", "0/5"}));
    EXPECT_EQ(Released(), 5);
    EXPECT_EQ(combat.record.beforeFinish, 1);
    combat.StepSeconds(3.0);
    EXPECT_EQ(Released(), 5) << "spent spawners release nothing more";
    EXPECT_EQ(combat.record.beforeFinish, 1) << "the level ends once";
}

// One lesson setup: a spawner is made for each entry in counts. text is the first counter text
// expected and released the number of zombies that must appear in total.
struct EmptySpawnerCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* name;
    std::vector<int> counts;
    const char* text;
    int released;
};

class ZombieLessonCounts : public ZombieLesson, public ::testing::WithParamInterface<EmptySpawnerCase> {};

// A negative count is treated as zero in the total: {-1, 2} must show "2/2", where a plain sum
// would give "1/1".
TEST_P(ZombieLessonCounts, EmptySpawnersAddNothingAndALessonOfNoZombiesIsNeverWon) {
    const EmptySpawnerCase& c = GetParam();
    for (int count : c.counts) Spawner(count);
    world.StepFrames(1);
    // front() on an empty vector is undefined, so the test has to stop here if no text was shown.
    ASSERT_FALSE(combat.record.zombieCounts.empty());
    EXPECT_EQ(combat.record.zombieCounts.front(), c.text);
    // Kills at most one zombie a second. Eight rounds cover the largest case, two zombies with a
    // wait before each, and give the empty lessons time in which they could wrongly end.
    for (int second = 0; second < 8; ++second) {
        combat.StepSeconds(1.0);
        if (EnemyFight* zombie = FirstLiving()) zombie->Death();
    }
    EXPECT_EQ(Released(), c.released);
    EXPECT_EQ(combat.record.beforeFinish, c.released > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Spawners, ZombieLessonCounts,
                         ::testing::Values(EmptySpawnerCase{"OneEmptyOneOfTwo", {0, 2}, "2/2", 2},
                                           EmptySpawnerCase{"ANegativeCountTakesNothingOff", {-1, 2}, "2/2", 2},
                                           EmptySpawnerCase{"AllEmpty", {0, 0}, "0/0", 0},
                                           EmptySpawnerCase{"NoSpawner", {}, "0/0", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two ways to fail: "enemies/Missing" has no file, while "enemies/Rock" loads but carries no
// EnemyFight. Neither may use up NumberSpawn.
TEST_F(ZombieLesson, ASpawnerWhoseTemplateMakesNoZombieKeepsItsCountAndSaysSoOnce) {
    engine::LogCapture log;
    content.Write("resources/enemies/Rock.json", R"({"root": {"name": "Rock"}})");
    Item_SpawnEnemy& missing = Spawner(1, "enemies/Missing");
    Item_SpawnEnemy& rock = Spawner(1, "enemies/Rock");
    combat.StepSeconds(3.5);
    EXPECT_EQ(missing.NumberSpawn, 1);
    EXPECT_EQ(rock.NumberSpawn, 1);
    EXPECT_TRUE(rock.IsNextSpawn());
    EXPECT_EQ(world.FindFirst<EnemyFight>(), nullptr);
    // One error for each spawner. Rock still reports a next spawn after 3.5 seconds, yet its
    // message isn't repeated.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "enemies/Rock"));
}

class ZombieLessonView : public ZombieLesson, public ::testing::WithParamInterface<bool> {};

// The parameter says whether the avatar starts in first person. In that case the third-person body
// is inactive, and the lock must reach it all the same.
TEST_P(ZombieLessonView, TheBodyLockReachesTheThirdPersonBodyInEitherStartingView) {
    const bool firstPerson = GetParam();
    SteveController& avatar = combat.MakeAvatar(glm::vec3(0.0f), firstPerson);
    Spawner(1);
    world.StepFrames(1);
    EXPECT_EQ(combat.tpsBody->gameObject().activeInHierarchy(), !firstPerson);
    EXPECT_TRUE(combat.tpsBody->IsLockBody);
    avatar.SetViewType(static_cast<int>(GameEnum::ViewType::ThirdPerson));
    world.StepFrames(1);
    EXPECT_TRUE(combat.tpsBody->IsLockBody) << "kept when the view changes";
}

INSTANTIATE_TEST_SUITE_P(StartingView, ZombieLessonView, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FirstPerson" : "ThirdPerson"; });

// Plays the lesson through with real damage. Four walkers of 2 coins each must give four separate
// rewards of 2.
TEST_F(ZombieLesson, TheGunClearsTheLessonAsTheZombiesComeAtTheAvatar) {
    // The id "fight" lets EnemyTakeDamage refer to the EnemyFight in the same template.
    content.Write("resources/enemies/Walker.json", R"({"root": {
        "name": "Walker", "tag": "Enemy",
        "components": [
            {"type": "engine.BoxCollider"},
            {"type": "engine.NavAgent"},
            {"type": "EnemyFight", "id": "fight", "AttackTime": 1.0, "CoinReward": 2},
            {"type": "EnemyTakeDamage", "Enemy": {"ref": "fight"}, "Health": 2}]}})");
    combat.MakeGround();
    SteveController& avatar = combat.MakeAvatar();
    GameObject& gunObject = world.CreateObject("Gun", &combat.tpsBody->gameObject());
    auto& sight = gunObject.AddComponent<Zorvath::Framework::SightDetectSystem>();
    // The spawn points at x -3 and 3, z 10 lie about 10.4 from the origin, well inside this range.
    sight.range = 30.0f;
    sight.lineOfSight = false;
    auto& gun = gunObject.AddComponent<Gun>();
    gun.Sight = &sight;
    gun.FireRate = 0.5f;
    Spawner(2, "enemies/Walker", -3.0f);
    Spawner(2, "enemies/Walker", 3.0f);
    combat.StepSeconds(10.0);
    EXPECT_EQ(combat.record.zombieCounts.back(), "0/4");
    EXPECT_EQ(combat.record.gold, (std::vector<int>{2, 2, 2, 2}));
    EXPECT_EQ(combat.record.beforeFinish, 1);
    EXPECT_FALSE(avatar.IsDeath()) << "every zombie fell before it reached the avatar";
    EXPECT_EQ(world.FindFirst<EnemyFight>(), nullptr) << "each destroyed a second after its death";
}

class ZombieLessonEnd : public ZombieLesson {
protected:
    ZombieLessonEnd() : ZombieLesson(false) {}
};

// The avatar is checked alive just before the kill, so its death afterwards can be put down to the
// end of the lesson.
TEST_F(ZombieLessonEnd, TheLastKillEndsTheLevelForTheAvatar) {
    SteveController& avatar = combat.MakeAvatar();
    Spawner(1);
    // Just past the first release at one second, so the only zombie is out.
    combat.StepSeconds(1.05);
    ASSERT_NE(FirstLiving(), nullptr);
    EXPECT_FALSE(avatar.IsDeath());
    FirstLiving()->Death();
    combat.StepSeconds(0.15);
    EXPECT_EQ(combat.record.zombieCounts.back(), "0/1");
    EXPECT_TRUE(avatar.IsDeath()) << "no hazard can kill it after the goal";
}

} // namespace
