// The menu, headless, on its real content.
//
// Opening the hero skin popup: Show with every card configured, up to the end of the first
// frame of its animation (the cards' first frame starts their idle routines), then closed at
// once for the next round.
//
// And one frame of the menu with every figure on show: the yard's pupils, the hero and the
// pet, and the skin popup's twenty card figures with their cameras; the step, the interface's
// draw list, and the 3D draw lists of the main camera and of every card camera, as the window
// gathers them before drawing.

#include "GameSetup.h"
#include "game/GameTypes.h"

#include "engine/content/ContentRoot.h"
#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderService.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/ui/UiService.h"
#include "game/data/ZubSave.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/popups/PopupSkin.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

struct Menu {
    Menu() {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Settings::Reload();
        RegisterGameTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        ZubSave::Init();
        world.SetSceneLoader(app::LoadGameScene);
        sdks.InstallInto(world);
    }
    bool Open(benchmark::State& state) {
        if (!world.LoadSceneNow("MenuScene")) {
            state.SkipWithError(world.lastSceneError().c_str());
            return false;
        }
        for (int i = 0; i < 30; ++i) Frame();
        return true;
    }
    void Frame() {
        sdks.Advance(kStep);
        world.Step(kStep);
    }
    engine::World world;
    engine::sdk::SimulatedSdks sdks{engine::sdk::SdkHost::ForWorld(world), app::SdkSettings(true)};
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
