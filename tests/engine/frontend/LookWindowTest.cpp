// The look of the 3D scene in a real window (run through with-display.sh): textured blocky
// figures lit by the sun and the sky, their blob shadows, lit boxes whose faces differ, fog
// towards the horizon and multisampled edges.

#include "WindowPixels.h"

#include "engine/content/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/Png.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderService.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::RgbaImage;

glm::ivec3 Pixel(const RgbaImage& image, int x, int y) { return glm::ivec3(glm::ivec4(image.At(x, y))); }

using test::Count;

int Brightness(glm::ivec3 p) { return p.r + p.g + p.b; }

// At 1280 x 720 from a camera 2 units up and 6 back: the creeper on the left, a monster on the
// right, both facing the camera, and a gold box turned 45 degrees between and behind them.
class LookWindow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Materials::Reset();
        std::string error;
        engine::WindowConfig config;
        config.samples = samples;
        frontend = engine::Frontend::Open(config, error);
        ASSERT_TRUE(frontend) << error;

        auto& camera = world.CreateObject("Camera").AddComponent<engine::Camera>();
        camera.transform().SetPosition({0, 2, -6});
        camera.transform().SetLocalEulerAngles({10, 0, 0});
        Thing("Ground", engine::PrimitiveMesh::Box, "ground", {0, -0.5f, 100}, {400, 1, 400});
        Figure("Creeper", "pupil_creeper", {-1.3f, 0, 0});
        Figure("Monster", "pupil_zombiepig", {1.3f, 0, 0});
        Thing("Gold", engine::PrimitiveMesh::Box, "gold", {0, 0.6f, 4}, {1.2f, 1.2f, 1.2f}, {0, 45, 0});
    }

    engine::GameObject& Thing(const char* name, engine::PrimitiveMesh mesh, const char* material, glm::vec3 at, glm::vec3 scale,
                              glm::vec3 euler = {}, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world.CreateObject(name, parent);
        o.transform().SetLocalPosition(at);
        o.transform().SetLocalScale(scale);
        o.transform().SetLocalEulerAngles(euler);
        auto& r = o.AddComponent<engine::Renderer>();
        r.mesh = mesh;
        r.material = engine::Materials::Find(material);
        return o;
    }

    // A jointed figure as the game's are built, standing at `feet` with its front (+Z) turned
    // to the camera, with a shadow: the body wears `material`, each other part "<material>_<part>".
    engine::GameObject& Figure(const char* name, const std::string& material, glm::vec3 feet) {
        engine::GameObject& root = world.CreateObject(name);
        root.transform().SetPosition(feet);
        root.transform().SetLocalEulerAngles({0, 180, 0});
        root.AddComponent<engine::BlobShadow>().radius = 0.8f;
        const auto part = [&](const char* n, const std::string& m, glm::vec3 at, glm::vec3 size) {
            Thing(n, engine::PrimitiveMesh::Box, m.c_str(), at, size, {}, &root);
        };
        for (float side : {-1.0f, 1.0f}) {
            part("Leg", material + "_leg", {side * 0.15f, 0.35f, 0}, {0.25f, 0.7f, 0.25f});
            part("Arm", material + "_arm", {side * 0.42f, 1.0f, 0}, {0.2f, 0.6f, 0.2f});
        }
        part("Body", material, {0, 1.0f, 0}, {0.6f, 0.6f, 0.3f});
        part("Head", material + "_head", {0, 1.55f, 0}, {0.5f, 0.5f, 0.5f});
        return root;
    }

    RgbaImage Shot() {
        for (int i = 0; i < 3; ++i) frontend->Frame(world, engine::TicksPerFrame(60));
        return frontend->Capture();
    }

    int samples = -1;
    engine::World world;
    std::unique_ptr<engine::Frontend> frontend;
};

// Asked for by count, even on a software renderer.
class MultisampledLookWindow : public LookWindow {
protected:
    void SetUp() override {
        samples = 4;
        LookWindow::SetUp();
    }
};

TEST_F(LookWindow, FiguresWearTheirTexturesAndCastShadows) {
    const RgbaImage shot = Shot();
    std::string error;
    engine::Png::WriteFile(::testing::TempDir() + "look-figures.png", shot, error);

    // The creeper: a green body; the pig-faced zombie: pink skin, brown shirt.
    auto green = [](glm::ivec3 p) { return p.g > 90 && p.g > p.r + 30 && p.g > p.b + 30; };
    auto pink = [](glm::ivec3 p) { return p.r > 150 && p.r > p.g + 50 && p.b > p.g - 15 && p.b < p.r - 30; };
    const glm::ivec4 creeper{440, 265, 130, 200}, monster{710, 265, 130, 200};
    EXPECT_GT(Count(shot, creeper, green), 2000) << "the creeper's body";
    EXPECT_EQ(Count(shot, creeper, pink), 0) << "textures are told apart";
    EXPECT_GT(Count(shot, monster, pink), 1000) << "the monster's face";

    // The ground round the figures' feet is darker with their shadows than without.
    for (auto* s : engine::RenderService::Of(world).shadows()) s->SetEnabled(false);
    const RgbaImage bare = Shot();
    for (glm::ivec4 feet : {glm::ivec4{420, 440, 170, 35}, glm::ivec4{690, 440, 170, 35}}) {
        int darker = 0;
        for (int y = feet.y; y < feet.y + feet.w; ++y)
            for (int x = feet.x; x < feet.x + feet.z; ++x)
                darker += Brightness(Pixel(shot, x, y)) * 10 < Brightness(Pixel(bare, x, y)) * 8 ? 1 : 0;
        EXPECT_GT(darker, 150) << "shadow at x " << feet.x;
    }
}

TEST_F(LookWindow, SunAndSkyShadeEachFaceAndFogMeetsTheSky) {
    const RgbaImage shot = Shot();
    // The gold box turned 45 degrees: its face towards the sun is clearly brighter than the
    // other, and both are gold.
    const glm::ivec3 left = Pixel(shot, 612, 350), right = Pixel(shot, 668, 350);
    for (glm::ivec3 p : {left, right}) EXPECT_TRUE(p.r > p.g && p.g > p.b + 30) << p.r << ", " << p.g << ", " << p.b;
    EXPECT_GT(Brightness(left), Brightness(right) + 60) << "sunlit face " << Brightness(left) << ", shaded " << Brightness(right);

    // Far ground fades into the sky's colour: just under the horizon it is nearly sky, near the
    // camera it is plainly grass.
    const glm::ivec3 sky(128, 179, 230);
    const glm::ivec3 horizon = Pixel(shot, 100, 235), near = Pixel(shot, 100, 700);
    const auto distance = [](glm::ivec3 a, glm::ivec3 b) { return glm::length(glm::vec3(a - b)); };
    EXPECT_LT(distance(horizon, sky), 30.0f) << horizon.r << ", " << horizon.g << ", " << horizon.b;
    EXPECT_GT(distance(near, sky), 80.0f);
}

TEST_F(LookWindow, WhatLiesWhollyOutsideTheViewIsLeftOutAndWhatReachesIntoItIsDrawn) {
    Shot();
    const int seen = frontend->drawnMeshes();
    // Behind the camera, and far off to the side: neither adds a draw.
    Thing("Behind", engine::PrimitiveMesh::Sphere, "stone", {0, 2, -12}, {2, 2, 2});
    Thing("Aside", engine::PrimitiveMesh::Box, "stone", {-60, 1, 4}, {1, 1, 1});
    // A long wall whose middle is far off to the left but whose end reaches the left of the view.
    Thing("Wall", engine::PrimitiveMesh::Box, "wall", {-33, 1, 8}, {60, 2, 0.5f});
    const RgbaImage shot = Shot();
    EXPECT_EQ(frontend->drawnMeshes(), seen + 1) << "only the wall is drawn";
    auto brick = [](glm::ivec3 p) { return p.r > p.g + 40 && p.r > p.b + 40; };
    EXPECT_GT(Count(shot, {0, 250, 200, 150}, brick), 2000) << "the wall's end shows at the left";
}

TEST_F(LookWindow, ASoftwareRendererGoesWithoutSamplesUnlessAskedForThem) {
    ASSERT_TRUE(frontend->window().SoftwareRenderer()) << "the virtual display draws with Mesa's software renderer";
    EXPECT_EQ(frontend->window().samples(), 1);
}

TEST_F(MultisampledLookWindow, EdgesAreMultisampled) {
    ASSERT_GT(frontend->window().samples(), 1) << frontend->window().Description();
    const RgbaImage shot = Shot();
    // Along the gold box's slanted top edges some pixels are part box, part sky.
    const glm::ivec3 sky(128, 179, 230);
    int blended = 0;
    for (int y = 150; y < 300; ++y)
        for (int x = 540; x < 740; ++x) {
            const glm::ivec3 p = Pixel(shot, x, y);
            if (p != sky && p.b > 90 && p.b < 200 && p.r > 110) ++blended;
        }
    EXPECT_GT(blended, 20);
}

} // namespace
