// Frame dispatch of the component world against a plain virtual-call loop over the same
// components, heap allocations in a steady frame, and loading a 500-object scene file.

#include "bench/AllocationCounter.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace {

// Each hook does a single float operation, so the time measured is nearly all dispatch. One fixed,
// one normal and one late update turn 0 into (0 - 0.25 + 1) * 0.5 = 0.375, and further rounds
// settle at 0.75, so the value never grows out of range.
class Worker : public engine::Component {
public:
    float value = 0.0f;
    void OnUpdate() override { value += 1.0f; }
    void OnLateUpdate() override { value *= 0.5f; }
    void OnFixedUpdate() override { value -= 0.25f; }
};

// A world whose frame runs the three per-frame hooks of every component.
void BM_WorldFrame(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateObject("o").AddComponent<Worker>();
    // Two untimed frames keep the first-frame work of new components out of the result.
    world.StepFrames(2);
    for (auto _ : state) world.Step(engine::TicksPerFrame(60));
    // One item is one component for one frame, counted as in the plain loop below, so the two
    // rates compare directly.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldFrame)->Arg(300)->Arg(1500)->Arg(6000);

// The floor: the same three virtual calls on the same components, in a plain loop.
void BM_PlainVirtualLoop(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Component*> components;
    // These pointers own nothing; the components belong to the world, which is never stepped here,
    // so the hooks run only from the loops below.
    for (int i = 0; i < count; ++i) components.push_back(&world.CreateObject("o").AddComponent<Worker>());
    for (auto _ : state) {
        for (engine::Component* c : components) c->OnFixedUpdate();
        for (engine::Component* c : components) c->OnUpdate();
        for (engine::Component* c : components) c->OnLateUpdate();
        // Makes the compiler treat the writes to the components as observed, so it can't drop
        // them.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(300)->Arg(1500)->Arg(6000);

class Ticker : public engine::Component {
public:
    int beats = 0;
    // Never finishes: it is resumed for each new frame, while Sleep mostly waits, so both kinds of
    // wait are covered.
    engine::Routine Tick() {
        for (;;) co_await engine::NextFrame();
    }
    engine::Routine Sleep() {
        for (;;) co_await engine::WaitSeconds(0.5);
    }
};

// A steady scene (updates, routines, a repeating delayed call) must not allocate per frame.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 500; ++i) {
        auto& o = world.CreateObject("o");
        o.AddComponent<Worker>();
        auto& t = o.AddComponent<Ticker>();
        t.StartRoutine("tick", t.Tick());
        t.StartRoutine("sleep", t.Sleep());
        // The lambda refers to the component itself, which must stay at its address for as long as
        // the call repeats.
        t.InvokeRepeating("beat", 0.1f, 0.1f, [&t] { ++t.beats; });
    }
    world.StepFrames(12);  // past the first beat, so reused buffers have their size
    long before = bench::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        world.Step(engine::TicksPerFrame(60));
        ++frames;
    }
    // An average over the run: 3 allocations in 1000 frames show as 0.003, so even a rare one
    // keeps this above zero.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_SteadyFrameAllocations);

void BM_LoadSceneFile500(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    // Must come before the load, since the scene names the type by this string and sets the member
    // through the key "value".
    engine::RegisterComponent<Worker>("bench.Worker").Field("value", &Worker::value);
    auto root = std::filesystem::temp_directory_path() / "ms-bench-content";
    std::filesystem::create_directories(root / "scenes");
    nlohmann::json objects = nlohmann::json::array();
    // 100 roots with 4 children each make the 500 objects, every one with a Worker.
    for (int i = 0; i < 100; ++i) {
        nlohmann::json children = nlohmann::json::array();
        for (int j = 0; j < 4; ++j)
            children.push_back({{"name", "Child " + std::to_string(j)},
                                {"position", {j, 0, 0}},
                                {"components", {{{"type", "bench.Worker"}, {"value", j}}}}});
        objects.push_back({{"name", "Root " + std::to_string(i)},
                           {"id", "root" + std::to_string(i)},
                           {"position", {i, 0, 0}},
                           {"rotation", {0, 90, 0}},
                           {"components", {{{"type", "bench.Worker"}, {"value", i}}}},
                           {"children", children}});
    }
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first load reads it.
    std::ofstream(root / "scenes/Big.json") << nlohmann::json{{"objects", objects}}.dump(1);
    engine::ContentRoot::Set(root);
    engine::World world;
    world.SetSceneLoader(engine::LoadSceneFile);
    for (auto _ : state) {
        if (!world.LoadSceneNow("Big")) state.SkipWithError(world.lastSceneError().c_str());
    }
    // Read after the last load, so scenes piling up from round to round would show as more than
    // 500.
    state.counters["objects"] = static_cast<double>(world.objectCount());
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadSceneFile500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
