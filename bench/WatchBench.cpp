// The squid-game lesson's crowd, built headless in code: one frame while the doll sings and
// the runners steer to their finish points, and one refresh of the doll's sight with the
// crowd before it (what each fixed step of a watch pays before the doll reads it).

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/sight/SightDetectSystem.h"
#include "game/gameplay/enemies/Doll.h"
#include "game/gameplay/enemies/SquidHuman.h"
#include "game/gameplay/lessons/Lesson_SquidGame.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

struct Crowd {
    explicit Crowd(int runners) {
        engine::Log::SetConsoleEnabled(false);
        world.MakeCurrent();
        engine::GameObject& floor = world.CreateObject("Floor");
        floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
        engine::GameObject& finish = world.CreateObject("Finish");
        finish.transform().SetPosition({0.0f, 0.0f, -150.0f});

        engine::GameObject& d = world.CreateObject("Doll");
        auto& source = d.AddComponent<engine::AudioSource>();
        source.playOnAwake = false;
        engine::GameObject& eye = world.CreateObject("Sign", &d);
        eye.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        eye.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        sign = &eye.AddComponent<Zorvath::Framework::SightDetectSystem>();
        sign->range = 60.0f;
        sign->halfAngle = 60.0f;
        auto& doll = d.AddComponent<Doll>();
        doll.Pitchs = {0.0f, 0.0f};
        doll.Sign = sign;
        doll.Source = &source;
        // A song that outlasts the benchmark: the doll keeps singing.
        doll.Clip = engine::AudioClip(std::make_shared<engine::AudioClipData>(engine::AudioClipData{"song", 1e9, ""}));

        auto& lesson = world.CreateObject("Lesson_SquidGame").AddComponent<Lesson_SquidGame>();
        lesson.Doll = &doll;
        lesson.FinishPointList = {&finish.transform()};

        for (int i = 0; i < runners; ++i) {
            engine::GameObject& o = world.CreateObject("Runner");
            o.transform().SetPosition({-5.4f + 1.2f * static_cast<float>(i % 10), 0.0f, -5.0f - 1.2f * static_cast<float>(i / 10)});
            auto& box = o.AddComponent<engine::BoxCollider>();
            box.size = {0.6f, 2.0f, 0.6f};
            box.center = {0.0f, 1.0f, 0.0f};
            o.AddComponent<engine::Animator>();
            o.AddComponent<engine::NavAgent>();
            auto& runner = o.AddComponent<SquidHuman>();
            runner.Speed = 1.0f;
            runner.Box = &box;
        }
        world.Step(kStep);
    }
    engine::World world;
    Zorvath::Framework::SightDetectSystem* sign = nullptr;
};

void BM_SquidLessonFrameWhileTheDollSings(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.world.Step(kStep);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SquidLessonFrameWhileTheDollSings)->Arg(50)->Arg(100)->Arg(200);

void BM_DollSightRefreshWithTheCrowdBeforeIt(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    crowd.sign->lineOfSight = state.range(1) != 0;
    crowd.sign->Refresh();
    // With the line-of-sight test on, front rows hide some of the runners behind them.
    state.counters["inView"] = static_cast<double>(crowd.sign->inSightList().size());
    for (auto _ : state) {
        crowd.sign->Refresh();
        benchmark::DoNotOptimize(crowd.sign->inSightList().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Second argument: the line-of-sight test off (0) or on (1).
BENCHMARK(BM_DollSightRefreshWithTheCrowdBeforeIt)->ArgsProduct({{50, 100, 200}, {0, 1}});

} // namespace

BENCHMARK_MAIN();
