// The interface's per-frame costs on a menu-sized tree: gathering the draw list, which the
// frontend does every frame, and hit testing a tap, which walks the same tree. Then the level
// map's 50 slots in a grid inside a scroll view: a settled frame, a frame after one slot
// came or went, and the frame that builds the whole map.

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

#include <string>
#include <vector>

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

// A scroll view whose content is a five-column grid of `slots` slots (an image and a label each),
// fitted to its rows.
struct LevelMap {
    explicit LevelMap(int slots) {
        engine::Log::SetConsoleEnabled(false);
        world.Service<engine::UiService>().SetScreenSize({1080, 1920});
        engine::GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        engine::GameObject& view = world.CreateObject("Map", &root);
        view.AddComponent<engine::RectTransform>().SetSizeDelta({1000, 1400});
        view.AddComponent<engine::Image>();
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        engine::GameObject& content = world.CreateObject("Content", &view);
        auto& rt = content.AddComponent<engine::RectTransform>();
        rt.SetAnchors({0, 1}, {1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 0});
        rt.SetAnchoredPosition({0, 0});
        scroll.content = &rt;
        auto& grid = content.AddComponent<engine::GridLayoutGroup>();
        grid.cellSize = {180, 180};
        grid.spacing = {20, 20};
        grid.padding = {10, 10, 10, 10};
        grid.constraint = engine::GridConstraint::FixedColumnCount;
        grid.constraintCount = 5;
        content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::PreferredSize;
        for (int i = 0; i < slots; ++i) {
            engine::GameObject& slot = world.CreateObject("LevelSlot." + std::to_string(i + 1), &content);
            slot.AddComponent<engine::RectTransform>();
            slot.AddComponent<engine::Image>().sprite = "slot";
            slot.AddComponent<engine::Button>();
            engine::GameObject& label = world.CreateObject("Label", &slot);
            auto& lrt = label.AddComponent<engine::RectTransform>();
            lrt.SetAnchors({0, 0}, {1, 1});
            lrt.SetSizeDelta({0, 0});
            label.AddComponent<engine::Text>().text = std::to_string(i + 1);
            this->slots.push_back(&slot);
        }
    }
    engine::World world;
    std::vector<engine::GameObject*> slots;
};

void GatherSettledLevelMap(benchmark::State& state) {
    LevelMap map(50);
    auto& ui = map.world.Service<engine::UiService>();
    ui.Gather();
    for (auto _ : state) benchmark::DoNotOptimize(ui.Gather());
}
BENCHMARK(GatherSettledLevelMap);

// The first slot hides and shows again: every other slot moves, and the content resizes.
void GatherLevelMapAfterASlotChanges(benchmark::State& state) {
    LevelMap map(50);
    auto& ui = map.world.Service<engine::UiService>();
    bool shown = true;
    for (auto _ : state) {
        shown = !shown;
        map.slots[0]->SetActive(shown);
        benchmark::DoNotOptimize(ui.Gather());
    }
}
BENCHMARK(GatherLevelMapAfterASlotChanges);

void BuildAndLayOutLevelMap(benchmark::State& state) {
    for (auto _ : state) {
        LevelMap map(50);
        benchmark::DoNotOptimize(map.world.Service<engine::UiService>().Gather());
    }
}
BENCHMARK(BuildAndLayOutLevelMap);

} // namespace

BENCHMARK_MAIN();
