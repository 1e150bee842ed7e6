// A whole frame of a busy level: 500 objects, each drawn, tweened, animated and running a
// timed routine, 50 of them chasing on navigation agents and 10 walking characters on a
// ground with walls, with the draw list gathered as the frontend does every frame.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/character/CharacterMovement.h"
#include "engine/character/WalkingCharacter.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputService.h"
#include "engine/render/DrawList.h"
#include "engine/tween/Tween.h"

#include <benchmark/benchmark.h>

namespace {

// Level sets Walk to 1, which takes a pupil from Idle to Run. Attack can cut in from any state and
// goes back to Run when its 0.5 s are over. An undisturbed Run raises Step twice per 0.8 s loop.
// The parameter and operation names must match the strings used in SetTrigger, SetInteger and the
// registration of Pupil.
constexpr const char* kController = R"({
  "parameters": [{"name": "Walk", "type": "int"}, {"name": "Attack", "type": "trigger"}],
  "states": [{"name": "Idle", "length": 1.0, "loop": true},
             {"name": "Run", "length": 0.8, "loop": true,
              "events": [{"time": 0.2, "operation": "Step"}, {"time": 0.6, "operation": "Step"}]},
             {"name": "Attack", "length": 0.5}],
  "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Walk", "is": "equals", "value": 1}]},
                  {"from": "Any", "to": "Attack", "trigger": "Attack"},
                  {"from": "Attack", "to": "Run", "atEnd": true}]
})";

// A pupil of the level: walks, steps to its animation's events and attacks now and then.
class Pupil : public engine::Component {
public:
    int steps = 0;
    void Step() { ++steps; }
    // Layers 0 to 31 give waits of 0.25 s to 0.281 s, so the pupils drift apart instead of all
    // attacking in the same frame. The layer must be set before this runs.
    void OnStart() override { StartRoutine("Attack", AttackNowAndThen(0.25f + 0.001f * static_cast<float>(gameObject().layer()))); }
    void OnUpdate() override {
        glm::vec2 move = engine::Input::movement() + engine::Input::activeDevice()->leftStick;
        // The stick's y becomes movement along z; scaling by the frame time makes the input a
        // speed in units a second.
        transform().Translate(glm::vec3(move.x, 0.0f, move.y) * engine::Time::deltaTime());
    }

private:
    // The wait is taken by value, so the coroutine keeps its own copy after OnStart has returned.
    engine::Routine AttackNowAndThen(float seconds) {
        for (;;) {
            co_await engine::WaitSeconds(seconds);
            // Looked up anew each round, so a pupil without an animator just skips the attack.
            if (auto* a = gameObject().GetComponent<engine::Animator>()) a->SetTrigger("Attack");
        }
    }
};

// Shared set-up for both benchmarks, built before their timed loops. The list is declared after
// the world and so is destroyed before it.
struct Level {
    engine::World world;
    engine::DrawList list;

    Level() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterComponent<Pupil>("bench.Pupil").Operation("Step", &Pupil::Step);
        auto controller = engine::AnimatorControllers::Parse(kController, "BenchPupil");
        engine::Materials::Parse(R"({"materials": [{"name": "skin", "colour": [0.4, 0.8, 0.3, 1]}]})");
        // Finds the material by name, so the parse above has to come first.
        engine::Material skin = engine::Materials::Find("skin");
        auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.transform().SetPosition({0, 10, -20});
        for (int i = 0; i < 500; ++i) {
            engine::GameObject& o = world.CreateObject("Pupil " + std::to_string(i));
            // Kept inactive until its layer, renderer and controller are set, so that the pupil
            // starts fully set up.
            o.SetActive(false);
            o.SetLayer(i % 32);
            // A grid of 25 columns and 20 rows: pupil 137 stands at x = 12, z = 5.
            o.transform().SetPosition({static_cast<float>(i % 25), 0.0f, static_cast<float>(i / 25)});
            auto& r = o.AddComponent<engine::Renderer>();
            r.mesh = engine::PrimitiveMesh::Capsule;
            r.material = skin;
            o.AddComponent<Pupil>();
            auto& a = o.AddComponent<engine::Animator>();
            a.controller = controller;
            if (i % 10 == 0) o.AddComponent<engine::Outline>();
            o.SetActive(true);
            a.SetInteger("Walk", 1);
            // Lengths run from 0.5 s to 0.999 s, so the tweens don't all turn round in the same
            // frame.
            engine::Tweens::LocalScale(o.transform(), 1.1f, 0.5f + 0.001f * static_cast<float>(i))
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        auto& ground = world.CreateObject("Ground").AddComponent<engine::BoxCollider>();
        ground.size = {200.0f, 1.0f, 200.0f};
        // The box is 1 high, so its centre at -0.5 puts the top of the ground at y = 0.
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
        for (int w = 0; w < 4; ++w) {
            auto& wall = world.CreateObject("Wall").AddComponent<engine::BoxCollider>();
            wall.size = {1.0f, 3.0f, 60.0f};
            // Walls 0 and 1 stand at x = -30 and 30, walls 2 and 3 at z = -30 and 30. The latter
            // are turned by 90 degrees so that their 60-long side runs along x, closing the
            // square.
            wall.transform().SetPosition({w < 2 ? -30.0f + 60.0f * w : 0.0f, 1.5f, w < 2 ? 0.0f : -30.0f + 60.0f * (w - 2)});
            if (w >= 2) wall.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        }
        for (int i = 0; i < 10; ++i) {
            engine::GameObject& o = world.CreateObject("Walker " + std::to_string(i));
            o.transform().SetPosition({static_cast<float>(i) * 2.0f - 10.0f, 1.0f, -10.0f});
            o.AddComponent<engine::CharacterController>();
            o.AddComponent<engine::CharacterMovement>();
            auto& walker = o.AddComponent<engine::WalkingCharacter>();
            // The same slanted heading each time, mostly along +z, where the wall at z = 30 bars
            // the way.
            walker.moveInputHook = [](engine::WalkingCharacter& c) { c.SetMovementDirection({0.3f, 0.0f, 1.0f}); };
        }
        for (int i = 0; i < 500; i += 10) {
            engine::GameObject& o = *world.FindObject("Pupil " + std::to_string(i));
            auto& agent = o.AddComponent<engine::NavAgent>();
            // With i a multiple of 10 this yields just four goals, taken in turn: (-20, -20), (10,
            // -10), (0, 0) and (-10, 10) in x and z.
            agent.SetDestination({static_cast<float>((i * 7) % 40) - 20.0f, 0.0f, static_cast<float>((i * 13) % 40) - 20.0f});
        }
        engine::InputService::Of(world).device().SetLeftStick({0.0f, 0.5f});
        world.StepFrames(120);  // past the starts, into steady play
    }
    // Materials are shared beyond this object, and a Level is built anew for each benchmark run,
    // so what the constructor parsed is cleared here.
    ~Level() { engine::Materials::Reset(); }
};

void BM_Frame(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        level.world.Step(engine::TicksPerFrame(60));
        // Gathered after the step, so the list shows this frame's positions.
        engine::GatherDrawList(level.world, level.list);
        benchmark::DoNotOptimize(level.list.meshes.data());
    }
    // Counts the pupils only, not the ground, walls, walkers or camera.
    state.counters["objects"] = 500;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The world isn't stepped between rounds, so each one gathers the same still scene; set against
// BM_Frame, this tells the gathering's share of a frame.
void BM_GatherDrawList(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        engine::GatherDrawList(level.world, level.list);
        benchmark::DoNotOptimize(level.list.meshes.data());
    }
}
BENCHMARK(BM_GatherDrawList)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
