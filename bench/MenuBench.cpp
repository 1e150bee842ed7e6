// The menu, headless, on its real content.
//
// Opening the hero skin popup: Show with every card configured, up to the end of the first
// frame of its animation (the cards' first frame starts their idle routines), then closed at
// once for the next round.
//
// Opening the level map: Show with its fifty level buttons configured, and the frames up to
// its scroll to the current level (a layout of the whole grid and a move of its content).
//
// And one frame of the menu with every figure on show: the yard's pupils, the hero and the
// pet, and the skin popup's twenty card figures with their cameras; the step, the interface's
// draw list, and the 3D draw lists of the main camera and of every card camera, as the window
// gathers them before drawing.

#include "HeadlessGame.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UiService.h"
#include "game/ui/classroom/PopupMap.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupSkin.h"

namespace {

struct Menu : HeadlessGame {
    // The menu after its first half second, its start-up done.
    bool Open(benchmark::State& state) {
        if (!Load("MenuScene", state)) return false;
        for (int i = 0; i < 30; ++i) Frame();
        return true;
    }
};

void BM_MenuOpenSkinPopup(benchmark::State& state) {
    Menu menu;
    if (!menu.Open(state)) return;
    PopupSkin* popup = PopupSkin::Instance();
    for (auto _ : state) {
        popup->Show();
        menu.Frame();
        state.PauseTiming();
        if (PopupBase* base = popup->PopupBase.Get()) base->Exit();
        menu.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuOpenSkinPopup)->Unit(benchmark::kMicrosecond);

void BM_MenuOpenLevelMap(benchmark::State& state) {
    Menu menu;
    if (!menu.Open(state)) return;
    PopupMap* popup = PopupMap::Instance();
    const int scrollFrames = static_cast<int>(PopupMap::ScrollDelay * 60) + 2;
    for (auto _ : state) {
        popup->Show();
        for (int i = 0; i < scrollFrames; ++i) menu.Frame();
        benchmark::DoNotOptimize(menu.world.Service<engine::UiService>().Gather());
        state.PauseTiming();
        if (PopupBase* base = popup->PopupBase.Get()) base->Exit();
        menu.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuOpenLevelMap)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameWithEveryFigure(benchmark::State& state) {
    Menu menu;
    if (!menu.Open(state)) return;
    PopupSkin::Instance()->Show();
    for (int i = 0; i < 60; ++i) menu.Frame();
    engine::DrawList list;
    std::size_t meshes = 0;
    for (auto _ : state) {
        menu.Frame();
        engine::UiDrawList ui = menu.world.Service<engine::UiService>().Gather();
        engine::GatherDrawList(menu.world, list);
        meshes = list.meshes.size();
        for (engine::Camera* camera : engine::RenderService::Of(menu.world).cameras())
            if (!camera->drawsToScreen) {
                engine::GatherDrawList(menu.world, *camera, list);
                meshes += list.meshes.size();
            }
        benchmark::DoNotOptimize(ui);
    }
    state.counters["meshes"] = static_cast<double>(meshes);
}
BENCHMARK(BM_MenuFrameWithEveryFigure)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
