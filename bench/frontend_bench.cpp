// Frame time in the window: 500 lit, textured objects (a few outlined, one in ten a figure in a
// skin with a blob shadow) on a fogged ground, particles, a world label and an interface of
// buttons, labels and a radial fill, at 1280 x 720, multisampled, drawn and shown. Needs a
// display; on a machine without a screen run it under Mesa's software renderer:
//
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" build/default/bench/frontend_bench
//
// Reports the median and the 99th percentile of the frames (aim: under 16.7 ms).
//
// BM_LessonWindowFrame is the same measure on the game itself: "GameScene" with the lesson that
// has the most renderers of all lessons and pupils, the pupil walking in third person, with its
// heads-up display and controls.

#include "HeadlessGame.h"

#include "engine/content/ContentRoot.h"
#include "engine/input/InputService.h"
#include "game/gameplay/avatar/SteveController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/frontend/Frontend.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <epoxy/gl.h>
#include <vector>

namespace {

engine::GameObject& Element(engine::World& world, engine::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    return o;
}

void BuildLevel(engine::World& world) {
    const char* materials[] = {"tnt", "stone", "wood", "gold", "chest", "wall", "coin", "default"};
    const engine::PrimitiveMesh meshes[] = {engine::PrimitiveMesh::Box, engine::PrimitiveMesh::Sphere, engine::PrimitiveMesh::Capsule,
                                            engine::PrimitiveMesh::Cylinder, engine::PrimitiveMesh::Quad};
    auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
    camera.transform().SetPosition({0, 12, -22});
    camera.transform().SetLocalEulerAngles({28, 0, 0});
    auto& ground = world.CreateObject("Ground").AddComponent<engine::Renderer>();
    ground.material = engine::Materials::Find("ground");
    ground.transform().SetLocalScale({80, 1, 80});
    ground.transform().SetPosition({0, -0.5f, 10});
    // 500 objects on a 25 x 20 grid, every twentieth outlined, every tenth a figure.
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& o = world.CreateObject("Object");
        o.transform().SetPosition({static_cast<float>(i % 25 - 12) * 1.6f, 0.6f, static_cast<float>(i / 25) * 1.6f});
        o.transform().SetLocalEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
        auto& r = o.AddComponent<engine::Renderer>();
        r.mesh = meshes[i % 5];
        r.material = engine::Materials::Find(materials[i % 8]);
        if (i % 10 == 5) {
            r.mesh = engine::PrimitiveMesh::Box;
            o.transform().SetLocalScale({0.8f, 1.8f, 0.5f});
            o.transform().SetPosition(o.transform().position() + glm::vec3(0, 0.3f, 0));
            r.material = engine::Materials::Find("hero_skin_" + std::to_string(i / 10 % 20));
            o.AddComponent<engine::BlobShadow>();
        }
        if (i % 20 == 0) o.AddComponent<engine::Outline>();
    }
    auto& sparks = world.CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
    sparks.loop = true;
    sparks.burstCount = 40;
    sparks.transform().SetPosition({0, 3, 5});
    auto& sign = world.CreateObject("Sign").AddComponent<engine::WorldText>();
    sign.text = "Lesson 1";
    sign.transform().SetPosition({0, 4, 0});

    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& button = Element(world, canvas, "Button", {-550.0f + 100.0f * static_cast<float>(i), -300.0f}, {90, 60});
        button.AddComponent<engine::Image>().color = {0.2f, 0.5f, 1.0f, 1.0f};
        button.AddComponent<engine::Button>();
        auto& label = Element(world, button, "Label", {0, 0}, {90, 60}).AddComponent<engine::Text>();
        label.text = "Go " + std::to_string(i);
        label.fontSize = 20;
        label.alignment = engine::TextAlignment::MiddleCenter;
    }
    auto& timer = Element(world, canvas, "Timer", {560, 300}, {100, 100}).AddComponent<engine::Image>();
    timer.type = engine::ImageType::Filled;
    timer.SetFillAmount(0.6f);
    auto& score = Element(world, canvas, "Score", {-450, 320}, {300, 50}).AddComponent<engine::Text>();
    score.text = "Gold <color=#ffd700>1250</color>";
    score.fontSize = 32;
}

struct FrameTimes {
    std::vector<double> ms;
    void Report(benchmark::State& state) {
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
};

// One frame drawn, shown and finished, timed.
template <class F>
double TimedFrame(engine::Frontend& frontend, F&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    frontend.window().Swap();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_WindowFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::ContentRoot::Set(MS_CONTENT_DIR);
    std::string error;
    engine::WindowConfig config;
    config.samples = static_cast<int>(state.range(0));
    auto frontend = engine::Frontend::Open(config, error);
    if (!frontend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    engine::World world;
    BuildLevel(world);
    for (int i = 0; i < 10; ++i) frontend->Frame(world, engine::TicksPerFrame(60));  // warm the caches
    FrameTimes frames;
    for (auto _ : state) frames.ms.push_back(TimedFrame(*frontend, [&] { frontend->Frame(world, engine::TicksPerFrame(60)); }));
    frames.Report(state);
}
// By samples per pixel: the default (none on a software renderer) and 4, asked for.
BENCHMARK(BM_WindowFrame)->Arg(-1)->Arg(4)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_LessonWindowFrame(benchmark::State& state) {
    HeadlessGame game;
    // The busiest lesson: most renderers once the level stands.
    int best = -1, lesson = 0, monster = 0;
    for (int l = 0; l < 5; ++l) {
        for (int m = 0; m < 8; ++m) {
            if (!game.Enter(l, m)) continue;
            const int renderers = static_cast<int>(game.world.FindAll<engine::Renderer>().size());
            if (renderers > best) best = renderers, lesson = l, monster = m;
        }
    }
    if (best < 0 || !game.Enter(lesson, monster)) {
        state.SkipWithError(("no level: " + game.world.lastSceneError()).c_str());
        return;
    }
    std::string error;
    auto frontend = engine::Frontend::Open(engine::WindowConfig{}, error);
    if (!frontend) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto step = [&](engine::Ticks s) { game.Step(s); };
    for (int i = 0; i < 30; ++i) frontend->Frame(game.world, HeadlessGame::kStep, step);
    engine::InputService::Of(game.world).device().SetLeftStick({0.3f, 0.9f});
    engine::InputService::Of(game.world).device().SetRightStick({0.05f, 0.0f});
    FrameTimes frames;
    int count = 0;
    for (auto _ : state) {
        frames.ms.push_back(TimedFrame(*frontend, [&] { frontend->Frame(game.world, HeadlessGame::kStep, step); }));
        // Back to the start now and then, so the pupil stays on the lesson's route.
        if (++count % 240 == 0) SteveController::Instance()->Reborn();
    }
    frames.Report(state);
    state.SetLabel("lesson " + std::to_string(lesson) + ", pupil " + std::to_string(monster) + ", " + std::to_string(best) +
                   " renderers");
}
BENCHMARK(BM_LessonWindowFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
