// The largest levels of lesson 4 as the game runs them: "GameScene" with the pupil and the
// level resource, the simulated SDKs, fixed 1/60 s frames.
//
// - The navigation mesh build of the largest zombie yard (monster 6) and fight arena (monster
//   7), from the colliders of the loaded level; the goal is 20 ms.
// - A whole headless frame of each at its peak enemy count (one zombie out of every grave, or
//   every chaser), all chasing the pupil round a wide circle; against a 16.7 ms frame. The
//   pupil cannot die and the gun is put away, so the enemies stay and the count holds. What
//   still allocates in a steady frame of the fight arena is the pupil's own footstep cue
//   (an animation event, a pooled sound taken by name), not the enemies. Counters: heap allocations a frame, the same for frames in which no agent planned
//   a path ("steady", which should be 0), and paths planned a frame.

#include "GameLevel.h"
#include "bench/AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/avatar/Gun.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/enemies/EnemyFight.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Lesson 4 of that monster.
struct Level : bench::GameLevel {
    explicit Level(int monster) : GameLevel(4, monster) {}
    int Plans() {
        int plans = 0;
        for (engine::NavAgent* agent : world.FindAll<engine::NavAgent>()) plans += agent->path().plans();
        return plans;
    }
};

// The pupil carried round a circle of 6 m at walking pace, so the enemies chase a moving
// target; placed rather than walked, so the frame holds the enemies' work and not the
// pupil's footstep sounds.
struct Circle {
    float angle = 0.0f;
    void Step(Level& level) {
        angle += 4.0f / 60.0f / 6.0f;
        if (engine::Rigidbody* body = SteveController::Instance()->Rigid())
            body->SetPosition({6.0f * std::sin(angle), 0.0f, 18.0f + 6.0f * std::cos(angle)});
        level.Frame();
    }
};

void BM_CombatLevelMeshBuild(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    if (!level.Start(state)) return;
    auto& mesh = level.world.Service<engine::NavMesh>();
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build());
    state.counters["polygons"] = mesh.polygonCount();
}
BENCHMARK(BM_CombatLevelMeshBuild)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_CombatLevelPeakFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    if (!level.Start(state)) return;
    for (Gun* gun : level.world.FindAll<Gun>()) gun->gameObject().SetActive(false);
    SteveController::Instance()->Immortal(1e6f);
    // Every grave has let its first zombie out, every enemy has its target and the scratch
    // lists have grown.
    Circle circle;
    for (int i = 0; i < 600; ++i) circle.Step(level);
    long allocations = 0, steadyAllocations = 0, frames = 0, steadyFrames = 0;
    const int plansBefore = level.Plans();
    int plans = plansBefore;
    for (auto _ : state) {
        const long before = bench::Allocations();
        circle.Step(level);
        const long made = bench::Allocations() - before;
        state.PauseTiming();
        const int now = level.Plans();
        allocations += made;
        if (now == plans) {
            steadyAllocations += made;
            ++steadyFrames;
        }
        plans = now;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["enemies"] = static_cast<double>(level.world.FindAll<EnemyFight>().size());
    state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["steady allocations/frame"] =
        steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["plans/frame"] = static_cast<double>(plans - plansBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_CombatLevelPeakFrame)->Arg(6)->Arg(7)->Unit(benchmark::kMicrosecond);


} // namespace

BENCHMARK_MAIN();
