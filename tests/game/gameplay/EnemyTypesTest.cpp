/*
 * Writes one lesson resource to temporary content, loads and instantiates it, adds a pupil, steps
 * two frames and then reads the result back. The checks follow the ids in the JSON into live
 * pointers: the same kind of id string ends up as an object or as a component on that object,
 * depending on the field it fills. Other checks cover values that exist only once the components
 * have run, so the frames must come before them. Errors are looked at twice, after the load and at
 * the end.
 */
#include "WatchScene.h"

#include "tests/game/foundation/TempContent.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/SceneFile.h"
#include "engine/spline/SplineFollower.h"
#include "game/gameplay/enemies/Doll.h"
#include "game/gameplay/enemies/ItemSquidGlass.h"
#include "game/gameplay/enemies/SirenHead.h"
#include "game/gameplay/enemies/SquidHuman.h"
#include "game/gameplay/lessons/Lesson_SquidGame.h"
#include "game/gameplay/lessons/Lesson_SquidGame_GlassBridge.h"

namespace {

// The watching enemies as a lesson resource authors them, every reference by id.
constexpr const char* kLesson = R"({"root": {"name": "Lesson_Watch", "components": [
  {"type": "Lesson_SquidGame", "Doll": "doll", "MonsterPosition": "start", "FinishPointList": ["finishA", "finishB"]},
  {"type": "Lesson_SquidGame_GlassBridge", "MonsterPosition": "start"}],
 "children": [
  {"name": "Start", "id": "start"}, {"name": "FinishA", "id": "finishA"}, {"name": "FinishB", "id": "finishB"},
  {"name": "Doll", "id": "doll", "components": [
     {"type": "engine.AudioSource", "pitch": 1, "playOnAwake": false},
     {"type": "Doll", "Pitchs": [0.05, 0.1], "Sign": "sign", "Source": "doll", "Clip": "sfx_siren_head"}],
   "children": [{"name": "Sign", "id": "sign", "active": false,
                 "components": [{"type": "Zorvath.Framework.SightDetectSystem", "range": 30}]}]},
  {"name": "Runner", "id": "runner", "position": [0, 0, 40], "components": [
     {"type": "engine.BoxCollider", "size": [0.6, 2, 0.6]}, {"type": "engine.AudioSource", "playOnAwake": false},
     {"type": "engine.NavAgent"}, {"type": "engine.Animator"},
     {"type": "SquidHuman", "Speed": 2.5, "Box": "runner", "Source": "runner", "Clip": "sfx_man_death_1"}]},
  {"name": "Pane", "position": [0, 5, 60], "components": [
     {"type": "engine.BoxCollider", "size": [2, 0.2, 2]}, {"type": "engine.Rigidbody", "isKinematic": true},
     {"type": "ItemSquidGlass", "IsDrop": true}]},
  {"name": "Guard", "id": "guard", "position": [0, 0, 80], "components": [
     {"type": "engine.SplineFollower", "points": [[0, 0, 80], [4, 0, 80]]}, {"type": "engine.Animator"},
     {"type": "Enemy_Police", "Follow": "guard", "Sight": "guardSight", "Eye": "eye"}],
   "children": [{"name": "GuardSight", "id": "guardSight", "components": [{"type": "Zorvath.Framework.SightDetectSystem"}]},
                {"name": "Eye", "id": "eye", "active": false}]},
  {"name": "Siren", "components": [{"type": "SirenHead"}]}]}})";

// Adds nothing of its own. The base constructor registers the physics, animation, navigation,
// sight, spline, avatar and enemy types before the test body runs, so type names in the JSON can
// be resolved.
class EnemyTypes : public test::WatchScene {};

TEST_F(EnemyTypes, ALessonResourceAuthorsEveryWatchingEnemyWithItsReferences) {
    test::TempContent content;
    content.Write("resources/lessons/Lesson_Watch.json", kLesson);
    // The path to load leaves out the "resources/" folder and the ".json" ending of the file
    // written above.
    const engine::Template* tmpl = engine::Resources::Load("lessons/Lesson_Watch");
    // Comes before the null check, which would end the test, so that a failed load also prints the
    // logged reasons.
    for (const auto& line : logged.Texts(engine::LogLevel::Error)) ADD_FAILURE() << line;
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* root = engine::Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    Pupil({0.0f, 1.0f, -5.0f});
    Frames(2);

    auto* lesson = root->GetComponent<Lesson_SquidGame>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_EQ(lesson->FinishPointList.size(), 2u);
    Doll* doll = lesson->Doll.Get();
    ASSERT_NE(doll, nullptr);
    EXPECT_EQ(doll->Pitchs, (std::vector<float>{0.05f, 0.1f}));
    EXPECT_EQ(doll->Clip.name(), "sfx_siren_head");
    ASSERT_NE(doll->Sign.Get(), nullptr);
    // The sign is authored inactive, and its reference must resolve all the same.
    EXPECT_EQ(doll->Sign->gameObject().name(), "Sign");
    EXPECT_EQ(doll->Source.Get(), doll->gameObject().GetComponent<engine::AudioSource>());
    EXPECT_GT(doll->TimeRotate, 0.0f) << "its first cycle runs";

    auto* runner = root->Find("Runner")->GetComponent<SquidHuman>();
    // The resource says 2.5, but the check accepts 1.5 to 4.5 and so does not pin the authored
    // value.
    EXPECT_GE(runner->Speed, 1.5f);
    EXPECT_LE(runner->Speed, 4.5f);
    EXPECT_NE(runner->Box.Get(), nullptr);
    // The JSON gives the runner no finish point, so a non-null one was assigned while the scene
    // ran.
    EXPECT_NE(runner->PointFinish(), nullptr);
    EXPECT_EQ(doll->HideCallback.Count(), 1u);

    EXPECT_TRUE(root->Find("Pane")->GetComponent<ItemSquidGlass>()->IsDrop);
    auto* guard = root->Find("Guard")->GetComponent<Enemy_Police>();
    // "guard" is the object's own id; here it yields the follower on that object, while "eye"
    // below yields the object itself.
    EXPECT_EQ(guard->Follow.Get(), root->Find("Guard")->GetComponent<engine::SplineFollower>());
    EXPECT_EQ(guard->Eye.Get(), root->Find("Guard/Eye"));
    EXPECT_NE(guard->Sight.Get(), nullptr);
    EXPECT_NE(root->Find("Siren")->GetComponent<SirenHead>(), nullptr);
    // Covers what was logged while instantiating and stepping, which the loop after the load could
    // not see.
    EXPECT_EQ(logged.Count(engine::LogLevel::Error), 0u);
}

} // namespace
