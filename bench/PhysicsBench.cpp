// One physics step of a settled scene: 300 dynamic bodies resting on a floor and 100 trigger
// volumes among them. Also counts the heap allocations of a step (a steady step should make none).

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

namespace {

using engine::GameObject;

// Counts trigger events, so the hand-out does real work.
class Tally : public engine::Component {
public:
    long events = 0;
    void OnTriggerEnter(engine::Collider&) override { ++events; }
    void OnTriggerStay(engine::Collider&) override { ++events; }
    void OnTriggerExit(engine::Collider&) override { ++events; }
};

void BuildScene(engine::World& world) {
    GameObject& floor = world.CreateObject("floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = {100, 1, 100};
    for (int i = 0; i < 300; ++i) {
        GameObject& o = world.CreateObject("body");
        o.transform().SetPosition({-15.0f + 1.5f * static_cast<float>(i % 20), 0.5f, -11.0f + 1.5f * static_cast<float>(i / 20)});
        if (i % 2) {
            o.AddComponent<engine::SphereCollider>().radius = 0.5f;
        } else {
            o.AddComponent<engine::BoxCollider>();
        }
        o.AddComponent<engine::Rigidbody>();
    }
    for (int i = 0; i < 100; ++i) {
        GameObject& o = world.CreateObject("trigger");
        o.transform().SetPosition({-15.0f + 3.0f * static_cast<float>(i % 10), 1.0f, -11.0f + 2.2f * static_cast<float>(i / 10)});
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        o.AddComponent<Tally>();
    }
}

void PhysicsStep300Bodies100Triggers(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world;
    BuildScene(world);
    world.StepFrames(120);  // settle, and let every vector reach its size
    long allocations = 0;
    for (auto _ : state) {
        long before = bench::Allocations();
        world.Step(engine::TicksPerFrame(60));  // one frame: exactly one fixed step
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations/step"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PhysicsStep300Bodies100Triggers)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
