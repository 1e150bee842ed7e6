// The level of lessons 0 and 1 with the most in it, one headless frame with the pupil walking;
// and the end-of-level chain on the real "GameScene": each step of it, once shown, stepped
// frame by frame with the heap allocations of those frames counted (the counter reads 0 when a
// shown step allocates nothing per frame).

#include "AllocationCounter.h"
#include "HeadlessGame.h"

#include "engine/content/SceneFile.h"
#include "engine/input/InputService.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/services/ads/AdsCapping.h"
#include "game/ui/hud/UI_BeforeFinish.h"
#include "game/ui/hud/UI_CollectEffect.h"
#include "game/ui/hud/UI_Gold.h"
#include "game/ui/popups/PopupScore.h"
#include "game/ui/popups/PopupSkinClaim.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

struct Game : HeadlessGame {
    bool Enter(int lesson, int monster) {
        if (!HeadlessGame::Enter(lesson, monster)) return false;
        Frames(5);  // the lesson root places the pupil
        return true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

// The lesson of 0 and 1 whose level holds the most objects.
std::string BusiestLesson(Game& game, int& lesson, int& monster) {
    std::size_t most = 0;
    for (int l = 0; l <= 1; ++l)
        for (int m = 0; m < 8; ++m) {
            if (!game.Enter(l, m)) continue;
            std::size_t objects = 0;
            game.world.ForEachLive([&](engine::GameObject&) {
                ++objects;
                return false;
            });
            if (objects > most) most = objects, lesson = l, monster = m;
        }
    return "Lesson_" + std::to_string(lesson) + "_" + std::to_string(monster);
}

void BM_BusiestRoadLessonFrameWalking(benchmark::State& state) {
    Game game;
    int lesson = 0, monster = 0;
    const std::string name = BusiestLesson(game, lesson, monster);
    if (!game.Enter(lesson, monster)) {
        state.SkipWithError(game.world.lastSceneError().c_str());
        return;
    }
    state.SetLabel(name);
    engine::InputService::Of(game.world).device().SetLeftStick({0.2f, 1.0f});
    int frames = 0;
    for (auto _ : state) {
        game.Frame();
        // Back to the start now and then, so the pupil keeps crossing the first stretch.
        if (++frames % 300 == 0) SteveController::Instance()->Reborn();
    }
}
BENCHMARK(BM_BusiestRoadLessonFrameWalking)->Unit(benchmark::kMicrosecond);

// One step of the chain, reached afresh every `window` frames (outside the timing); the frames
// in between are timed and their allocations counted.
enum class Step { Plain, Interlude, ScoreCard, SkinOffer, WinCardWithBurst };

void Reach(Game& game, Step step) {
    game.Enter(1, step == Step::SkinOffer ? 1 : 0);
    game.Frames(60);  // the ad services start and load
    AdsCapping::IsCanShowInter = false;
    UI_Gold::Instance()->UpdateGold(40);
    if (step != Step::Plain) UI_BeforeFinish::Instance()->Show();
    if (step != Step::Interlude && step != Step::Plain) game.Frames(2 * 60 + 6);  // the card (or the offer) after 2 s
    if (step == Step::WinCardWithBurst) {
        game.Frames(2 * 60 + 6);  // the touch control after 2 s more
        PopupScore::Instance()->Hide();
        UI_CollectEffect::Instance()->Show();
        // The card's effects come on and every coin of the burst takes off (a sound and two
        // tweens each) in the first 1.1 s; from then on the card and the flights only run.
        game.Frames(70);
    }
    game.Frames(2);
}

void ChainFrames(benchmark::State& state, Step step) {
    Game game;
    constexpr int window = 90;  // 1.5 s: the popups' tweens, the figures, the coins' flights
    long allocations = 0, frames = 0;
    int inWindow = window;
    for (auto _ : state) {
        if (inWindow == window) {
            state.PauseTiming();
            Reach(game, step);
            inWindow = 0;
            state.ResumeTiming();
        }
        const long before = bench::Allocations();
        game.Frame();
        allocations += bench::Allocations() - before;
        ++frames;
        ++inWindow;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
}

void BM_LevelFrameBeforeTheFinish(benchmark::State& state) { ChainFrames(state, Step::Plain); }
BENCHMARK(BM_LevelFrameBeforeTheFinish)->Unit(benchmark::kMicrosecond);
void BM_EndOfLevelInterludeFrame(benchmark::State& state) { ChainFrames(state, Step::Interlude); }
BENCHMARK(BM_EndOfLevelInterludeFrame)->Unit(benchmark::kMicrosecond);
void BM_EndOfLevelScoreCardFrame(benchmark::State& state) { ChainFrames(state, Step::ScoreCard); }
BENCHMARK(BM_EndOfLevelScoreCardFrame)->Unit(benchmark::kMicrosecond);
void BM_EndOfLevelSkinOfferFrame(benchmark::State& state) { ChainFrames(state, Step::SkinOffer); }
BENCHMARK(BM_EndOfLevelSkinOfferFrame)->Unit(benchmark::kMicrosecond);
void BM_EndOfLevelWinCardFrame(benchmark::State& state) { ChainFrames(state, Step::WinCardWithBurst); }
BENCHMARK(BM_EndOfLevelWinCardFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
