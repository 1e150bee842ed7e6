// The interface's per-frame costs on a menu-sized tree: gathering the draw list, which the
// frontend does every frame, and hit testing a tap, which walks the same tree.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

namespace {

// range(0) panels of 20 buttons, each an image, a button and a label: 3 objects a button.
struct Menu {
    explicit Menu(int panels) {
        engine::Log::SetConsoleEnabled(false);
        world.Service<engine::UiService>().SetScreenSize({1080, 1920});
        engine::GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        for (int p = 0; p < panels; ++p) {
            engine::GameObject& panel = world.CreateObject("Panel", &root);
            panel.AddComponent<engine::RectTransform>().SetSizeDelta({1000, 1800});
            for (int b = 0; b < 20; ++b) {
                engine::GameObject& button = world.CreateObject("Button", &panel);
                auto& rt = button.AddComponent<engine::RectTransform>();
                rt.SetSizeDelta({400, 80});
                rt.SetAnchoredPosition({0, 850.0f - 90.0f * b});
                button.AddComponent<engine::Image>().sprite = "btn";
                button.AddComponent<engine::Button>();
                engine::GameObject& label = world.CreateObject("Label", &button);
                auto& lrt = label.AddComponent<engine::RectTransform>();
                lrt.SetAnchors({0, 0}, {1, 1});
                lrt.SetSizeDelta({0, 0});
                label.AddComponent<engine::Text>().text = "Lesson";
            }
        }
    }
    engine::World world;
};

void GatherDrawList(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    auto& ui = menu.world.Service<engine::UiService>();
    std::size_t items = 0;
    for (auto _ : state) {
        engine::UiDrawList list = ui.Gather();
        items = list.items.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(GatherDrawList)->Arg(1)->Arg(10);

void TapAButton(benchmark::State& state) {
    Menu menu(static_cast<int>(state.range(0)));
    auto& ui = menu.world.Service<engine::UiService>();
    for (auto _ : state) ui.Tap({540, 960 + 850 - 90 * 10});
}
BENCHMARK(TapAButton)->Arg(1)->Arg(10);

} // namespace

BENCHMARK_MAIN();
