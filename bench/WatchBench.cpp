// The squid-game lesson's crowd, built headless in code: one frame while the doll sings and
// the runners steer to their finish points, and one refresh of the doll's sight with the
// crowd before it (what each fixed step of a watch pays before the doll reads it).
//
// And the same on the shipped content: a frame of "GameScene" with the doll level of the
// largest crowd (Lesson_2_6), its song, turns and watches included; and the doll's sight
// checks of one fixed step, refresh and read, with that crowd in view.

#include "GameLevel.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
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

// The level with the shared random generator seeded, so every start draws the same crowd.
struct Level : bench::GameLevel {
    Level(int lesson, int monster) : GameLevel(lesson, monster) { engine::Random::Install(random); }
    ~Level() { engine::Random::Install(nullptr); }
    bool Restart(benchmark::State& state) {
        random->Seed(14);
        return Start(state);
    }
    std::shared_ptr<engine::Random> random = std::make_shared<engine::Random>(14);
};

constexpr int kDollLesson = 2, kLargestCrowd = 6;

void BM_SquidLessonFrameOnTheContent(benchmark::State& state) {
    Level level(kDollLesson, kLargestCrowd);
    if (!level.Restart(state)) return;
    // Fifteen seconds of the level: three songs, their turns and watches, the crowd thinning;
    // then the level starts again, outside the timing, so each run sees the full crowd.
    constexpr int kFrames = 15 * 60;
    int frames = 0;
    for (auto _ : state) {
        level.Frame();
        if (++frames % kFrames == 0) {
            state.PauseTiming();
            level.Restart(state);
            state.ResumeTiming();
        }
    }
    state.counters["runners"] = static_cast<double>(level.world.FindAll<SquidHuman>().size());
}
BENCHMARK(BM_SquidLessonFrameOnTheContent)->Unit(benchmark::kMicrosecond);

void BM_DollSightChecksOfAFixedStepOnTheContent(benchmark::State& state) {
    Level level(kDollLesson, kLargestCrowd);
    if (!level.Restart(state)) return;
    Doll* doll = level.world.FindFirst<Doll>();
    Zorvath::Framework::SightDetectSystem* sign = doll ? doll->Sign.Get() : nullptr;
    if (!sign) return state.SkipWithError("no doll with its sight in the lesson");
    sign->gameObject().SetActive(true);  // as at a watch; the doll itself keeps singing
    sign->transform().parent()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    for (auto _ : state) {
        sign->Refresh();
        // What the doll reads of it each step: the pupil's motor and every runner.
        int runners = 0;
        for (const auto& entry : sign->inSightList())
            if (const engine::GameObject* o = entry.Get()) runners += o->GetComponent<SquidHuman>() != nullptr;
        benchmark::DoNotOptimize(runners);
    }
    state.counters["inView"] = static_cast<double>(sign->inSightList().size());
}
BENCHMARK(BM_DollSightChecksOfAFixedStepOnTheContent);

} // namespace

BENCHMARK_MAIN();
