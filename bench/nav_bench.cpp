// Navigation on a level-sized scene: a 60 x 60 m ground with its outer walls and 40 walls
// and crates. Measures the mesh build, and frames of 30 agents chasing a walking target, with
// the heap allocations of a frame (a steady frame should make none; only re-planning may).

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

using engine::GameObject;
using engine::NavAgent;

void Box(engine::World& world, glm::vec3 at, glm::vec3 size, float yaw = 0.0f) {
    GameObject& o = world.CreateObject("block");
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    o.AddComponent<engine::BoxCollider>().size = size;
}

// The level: ground, outer walls, then 20 walls and 20 crates at seeded places.
void BuildLevel(engine::World& world) {
    Box(world, {0, -0.5f, 0}, {60, 1, 60});
    for (int side = 0; side < 4; ++side) {
        float off = side % 2 ? 30.0f : -30.0f;
        Box(world, side < 2 ? glm::vec3(off, 1.5f, 0) : glm::vec3(0, 1.5f, off), side < 2 ? glm::vec3(1, 3, 60) : glm::vec3(60, 3, 1));
    }
    engine::Random random(15);
    for (int i = 0; i < 20; ++i)
        Box(world, {random.Range(-24.0f, 24.0f), 1.5f, random.Range(-24.0f, 24.0f)}, {random.Range(4.0f, 10.0f), 3, 1},
            random.Range(0.0f, 180.0f));
    for (int i = 0; i < 20; ++i) {
        float side = random.Range(1.0f, 2.0f);
        Box(world, {random.Range(-26.0f, 26.0f), side * 0.5f, random.Range(-26.0f, 26.0f)}, glm::vec3(side), random.Range(0.0f, 90.0f));
    }
}

void BM_NavMeshBuild(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world;
    BuildLevel(world);
    world.StepFrames(1);
    auto& mesh = world.Service<engine::NavMesh>();
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build());
    state.counters["polygons"] = mesh.polygonCount();
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

// Chases the target: a point walking a circle at `pace` metres a frame.
class Chase : public engine::Component {
public:
    std::vector<NavAgent*> agents;
    float pace = 0.0f;
    float angle = 0.0f;
    void OnUpdate() override {
        angle += pace / 20.0f;
        glm::vec3 target(20.0f * std::cos(angle), 0.0f, 20.0f * std::sin(angle));
        for (NavAgent* a : agents) a->SetDestination(target);
    }
};

struct Chasers {
    engine::World world;
    Chase* chase = nullptr;
    explicit Chasers(float pace) {
        engine::Log::SetConsoleEnabled(false);
        BuildLevel(world);
        chase = &world.CreateObject("chase").AddComponent<Chase>();
        chase->pace = pace;
        for (int i = 0; i < 30; ++i) {
            GameObject& o = world.CreateObject("chaser");
            o.transform().SetPosition({-25.0f + 1.7f * static_cast<float>(i), 0.0f, i % 2 ? -27.0f : 27.0f});
            auto& agent = o.AddComponent<NavAgent>();
            agent.stoppingDistance = 1.0f;
            chase->agents.push_back(&agent);
        }
        world.StepFrames(600);  // the mesh built, every path planned and scratch list grown: steady chasing
    }
    int Plans() const {
        int n = 0;
        for (NavAgent* a : chase->agents) n += a->path().plans();
        return n;
    }
};

void RunChase(benchmark::State& state, float pace) {
    Chasers level(pace);
    long allocations = 0;
    long frames = 0;
    int plansBefore = level.Plans();
    for (auto _ : state) {
        long before = bench::Allocations();
        level.world.Step(engine::TicksPerFrame(60));
        allocations += bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocations/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["plans/frame"] =
        benchmark::Counter(static_cast<double>(level.Plans() - plansBefore) / static_cast<double>(frames));
}

// 30 agents after a target walking at 4 m/s: each plans anew as it moves on.
void BM_ThirtyAgentsChasing(benchmark::State& state) { RunChase(state, 4.0f / 60.0f); }
BENCHMARK(BM_ThirtyAgentsChasing)->Unit(benchmark::kMicrosecond);

// The worst case: the target jumps a metre a frame, so all 30 plan anew every frame.
void BM_ThirtyAgentsReplanningEveryFrame(benchmark::State& state) { RunChase(state, 1.0f); }
BENCHMARK(BM_ThirtyAgentsReplanningEveryFrame)->Unit(benchmark::kMicrosecond);

// A standing target: agents follow the paths they have and plan nothing.
void BM_ThirtyAgentsSteady(benchmark::State& state) { RunChase(state, 0.0f); }
BENCHMARK(BM_ThirtyAgentsSteady)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
