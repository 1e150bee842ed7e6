// Frame time in the window: 500 lit, textured objects (a few outlined, one in ten a figure in a
// skin with a blob shadow) on a fogged ground, particles, a world label and an interface of
// buttons, labels and a radial fill, at 1280 x 720, multisampled, drawn and shown. Needs a
// display; on a machine without a screen run it under Mesa's software renderer:
//
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" build/default/bench/frontend_bench
//
// Reports the median and the 99th percentile of the frames (aim: under 16.7 ms).

#include "engine/content/ContentRoot.h"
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
            char skin[] = "hero_skin_00";
            skin[10] = static_cast<char>('0' + (i / 10 % 20 + 1) / 10);
            skin[11] = static_cast<char>('0' + (i / 10 % 20 + 1) % 10);
            r.material = engine::Materials::Find(skin);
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
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frontend->Frame(world, engine::TicksPerFrame(60));
        frontend->window().Swap();
        glFinish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
}
// By samples per pixel: the default (none on a software renderer) and 4, asked for.
BENCHMARK(BM_WindowFrame)->Arg(-1)->Arg(4)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
