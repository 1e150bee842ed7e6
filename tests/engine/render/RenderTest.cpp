/*
 * Tests the path from materials and scene objects to the draw list that a frontend consumes.
 * Materials are parsed into a process-wide library, components on a World's objects refer to them,
 * and GatherDrawList turns the world's current state into meshes, shadows, texts, particles, fog,
 * sky and a camera. Most tests change the world and gather again, so they also show which changes
 * take effect without a frame being stepped. Since the material library and the content root are
 * shared by the whole process, tests set up what they need and do not count on what an earlier one
 * left.
 */
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderService.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Materials;
using engine::World;

// Grass relies on defaults for all but its colour, lava sets every key, and night is there as a
// second sky material.
constexpr const char* kMaterials = R"({"materials": [
    {"name": "grass", "colour": [0.2, 0.8, 0.1, 1]},
    {"name": "lava", "colour": [1, 0.3, 0, 1], "texture": "lava", "unlit": true, "mapping": "World", "tiling": 4},
    {"name": "night", "colour": [0, 0, 0.2, 1], "unlit": true}
]})";

class Render : public ::testing::Test {
protected:
    // Runs anew for each test, so registering the render types repeatedly in one process has to be
    // harmless.
    Render() {
        engine::Log::SetConsoleEnabled(false);
        engine::RegisterRenderTypes();
        Materials::Parse(kMaterials);
    }
    // Empties the shared library so that no material leaks into the next test. This body runs
    // before the world member is destroyed, so components may still hold their materials at that
    // point.
    ~Render() override { Materials::Reset(); }

    // Starts from a fresh list and names no camera, so the layers gathered are those of the
    // world's drawing camera. Tests about leftovers from an earlier frame keep their own list
    // instead.
    engine::DrawList Gather() {
        engine::DrawList list;
        engine::GatherDrawList(world, list);
        return list;
    }

    World world;
};

TEST(MaterialFile, ReadsEveryKeyAndDefaults) {
    Materials::Parse(kMaterials);
    std::string error;
    engine::Material lava = Materials::Get("lava", error);
    ASSERT_TRUE(lava) << error;
    EXPECT_EQ(lava.colour(), glm::vec4(1, 0.3f, 0, 1));
    EXPECT_EQ(lava.texture(), "lava");
    EXPECT_TRUE(lava.unlit());
    EXPECT_EQ(lava.mapping(), engine::TextureMapping::World);
    EXPECT_EQ(lava.tiling(), 4.0f);
    // Naming nothing but the material shows the default of each other key: white, no texture, lit,
    // Stretch and a tiling of 1.
    Materials::Parse(R"({"materials": [{"name": "plain"}]})");
    engine::Material plain = Materials::Get("plain", error);
    EXPECT_EQ(plain.colour(), glm::vec4(1.0f));
    EXPECT_EQ(plain.texture(), "");
    EXPECT_FALSE(plain.unlit());
    EXPECT_EQ(plain.mapping(), engine::TextureMapping::Stretch);
    EXPECT_EQ(plain.tiling(), 1.0f);
    EXPECT_FALSE(Materials::Get("lava", error)) << "a new file replaces the old library";
    EXPECT_NE(error.find("no material named \"lava\""), std::string::npos);
    Materials::Reset();
}

TEST(MaterialFile, RefusesBadFilesNamingWhatIsWrong) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"materials": {}})", "expected {\"materials\": [material, ...]}"},
        {R"({"materials": [], "extra": 1})", "expected {\"materials\""},
        {R"({"materials": [3]})", "each material is an object"},
        {R"({"materials": [{"colour": [1, 1, 1, 1]}]})", "needs a \"name\""},
        {R"({"materials": [{"name": "a", "colour": [1, 1]}]})", "object \"a\", field \"colour\": expected an array of 4"},
        {R"({"materials": [{"name": "a", "unlit": "yes"}]})", "field \"unlit\": expected true or false"},
        {R"({"materials": [{"name": "a", "shine": 1}]})", "field \"shine\": unknown key"},
        {R"({"materials": [{"name": "a", "mapping": "Sphere"}]})", "field \"mapping\""},
        {R"({"materials": [{"name": "a", "tiling": 0}]})", "the tiling must be above 0"},
        {R"({"materials": [{"name": "a"}, {"name": "a"}]})", "object \"a\": the name is used twice"},
    };
    // Each text has one mistake, and the expected part of the message names the object, field or
    // rule at fault.
    for (const Case& c : cases) {
        try {
            Materials::Parse(c.text, "materials.json");
            // Reached only if Parse returns normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // Searching backwards from position 0 can match only at the very start, so the message
            // must begin with the file name given to Parse.
            EXPECT_EQ(std::string(e.what()).rfind("materials.json", 0), 0u) << e.what();
        }
    }
}

TEST(MaterialFile, AMissingFileIsReportedOnUse) {
    auto root = std::filesystem::temp_directory_path() / "ms-render-missing";
    std::filesystem::create_directories(root);
    engine::ContentRoot::Set(root);
    // Forgets whatever is loaded, so that the next Get has to read from the folder just set, which
    // holds no material file. Parsing never happens, and the failure comes back through the error
    // string.
    Materials::Reset();
    std::string error;
    EXPECT_FALSE(Materials::Get("grass", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    Materials::Reset();
}

TEST_F(Render, ContentNamesMaterialsAndMeshesAndRefusesUnknownOnes) {
    auto root = std::filesystem::temp_directory_path() / "ms-render-scenes";
    std::filesystem::create_directories(root / "scenes");
    engine::ContentRoot::Set(root);
    std::ofstream(root / "scenes/Good.json") << R"({"objects": [{"name": "Hill", "components": [
        {"type": "engine.Renderer", "mesh": "Sphere", "material": "grass"},
        {"type": "engine.Outline", "enabled": false}]}]})";
    std::ofstream(root / "scenes/Bad.json") << R"({"objects": [{"name": "Hill", "components": [
        {"type": "engine.Renderer", "material": "gold"}]}]})";
    // The world knows nothing of scene files by itself; this loader reads them from the content
    // root set above.
    world.SetSceneLoader(engine::LoadSceneFile);
    ASSERT_TRUE(world.LoadSceneNow("Good")) << world.lastSceneError();
    auto* r = world.FindObject("Hill")->GetComponent<engine::Renderer>();
    EXPECT_EQ(r->mesh, engine::PrimitiveMesh::Sphere);
    EXPECT_EQ(r->material.name(), "grass");
    EXPECT_FALSE(world.FindObject("Hill")->GetComponent<engine::Outline>()->enabled());
    // An unknown material fails the whole load instead of leaving a renderer without one. The
    // message has to give both the reason and the field.
    EXPECT_FALSE(world.LoadSceneNow("Bad"));
    EXPECT_NE(world.lastSceneError().find("no material named \"gold\""), std::string::npos) << world.lastSceneError();
    EXPECT_NE(world.lastSceneError().find("field \"material\""), std::string::npos) << world.lastSceneError();
    std::filesystem::remove_all(root);
}

TEST_F(Render, DrawListHoldsOnlyWhatIsActiveEnabledAndAlive) {
    GameObject& a = world.CreateObject("A");
    a.transform().SetPosition({1, 2, 3});
    auto& ra = a.AddComponent<engine::Renderer>();
    ra.material = Materials::Find("grass");
    GameObject& hidden = world.CreateObject("Hidden");
    // Gets no material on purpose: once the object is active, it must still be listed, with an
    // empty material.
    hidden.AddComponent<engine::Renderer>();
    hidden.SetActive(false);
    GameObject& off = world.CreateObject("Off");
    off.AddComponent<engine::Renderer>().SetEnabled(false);
    GameObject& doomed = world.CreateObject("Doomed");
    doomed.AddComponent<engine::Renderer>();
    world.Destroy(&doomed);  // gone from the list at once, not at the end of the frame

    engine::DrawList list;  // kept from frame to frame, as the frontend keeps it
    engine::GatherDrawList(world, list);
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].object, &a);
    EXPECT_EQ(glm::vec3(list.meshes[0].world[3]), glm::vec3(1, 2, 3));
    EXPECT_EQ(list.meshes[0].material.name(), "grass");
    EXPECT_FALSE(list.meshes[0].outline);

    // No frame is stepped between these changes and the next gather, which must show them all the
    // same.
    ra.SetMaterial(Materials::Find("lava"));  // changed at run time
    ra.mesh = engine::PrimitiveMesh::Capsule;
    a.AddComponent<engine::Outline>();
    hidden.SetActive(true);
    // Gathers into the list already used above. Two entries, not three, show that the earlier
    // contents were cleared first.
    engine::GatherDrawList(world, list);
    ASSERT_EQ(list.meshes.size(), 2u);
    EXPECT_EQ(list.meshes[0].material.name(), "lava");
    EXPECT_EQ(list.meshes[0].mesh, engine::PrimitiveMesh::Capsule);
    EXPECT_TRUE(list.meshes[0].outline);
    EXPECT_EQ(list.meshes[1].object, &hidden);
    EXPECT_FALSE(list.meshes[1].material);

    // Fewer this frame: nothing of the last one stays behind.
    a.SetActive(false);
    engine::GatherDrawList(world, list);
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].object, &hidden);
    EXPECT_FALSE(list.meshes[0].material);
    EXPECT_FALSE(list.meshes[0].outline);
}

// A figure above a floor of two boxes, a flat quad and a ball: its shadow lies on the highest
// flat top below it, fades with height, and ignores the figure's own parts.
TEST_F(Render, BlobShadowsLieOnTheHighestFlatTopBelowTheirObject) {
    // Adds a renderer with the given shape. The angles matter for the quad, which only becomes a
    // floor once a turn of 90 degrees about X lays it flat.
    auto floor = [&](const char* name, engine::PrimitiveMesh mesh, glm::vec3 at, glm::vec3 scale, glm::vec3 euler = {}) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        o.transform().SetLocalEulerAngles(euler);
        o.AddComponent<engine::Renderer>().mesh = mesh;
        return &o;
    };
    floor("Ground", engine::PrimitiveMesh::Box, {0, -0.5f, 0}, {20, 1, 20});
    floor("Step", engine::PrimitiveMesh::Box, {5, 0.5f, 0}, {2, 1, 2});           // top at 1
    floor("Mat", engine::PrimitiveMesh::Quad, {-5, 0.2f, 0}, {2, 2, 1}, {90, 0, 0});  // flat, at 0.2
    floor("Ball", engine::PrimitiveMesh::Sphere, {0, 1, 5}, {2, 2, 2});            // round: no floor
    GameObject& figure = world.CreateObject("Figure");
    auto& shadow = figure.AddComponent<engine::BlobShadow>();
    // With a reach of 4 the opacity falls in a straight line from 0.5 at the floor to 0 at height
    // 4. Two units up gives 0.5 * (1 - 2 / 4) = 0.25.
    shadow.radius = 0.5f;
    shadow.maxHeight = 4.0f;
    GameObject& body = world.CreateObject("Body", &figure);
    body.transform().SetLocalPosition({0, 1, 0});
    body.AddComponent<engine::Renderer>();  // its own box is no floor

    struct Case {
        glm::vec3 at;
        std::optional<float> ground;
        float opacity;
    };
    // The ball's top is at 2, so counting it as a floor would put the shadow at (0, 2.5, 5) only
    // 0.5 below the figure. The expected factor 0.375 is 1 - 2.5 / 4, measured down to the ground.
    // The ground box reaches from -10 to 10, which leaves x = 30 with nothing beneath.
    const Case cases[] = {
        {{0, 0, 0}, 0.0f, 0.5f},         // standing on the ground
        {{0, 2, 0}, 0.0f, 0.25f},        // half way up: half as dark
        {{5, 1, 0}, 1.0f, 0.5f},         // on the step
        {{5.9f, 3, 0}, 1.0f, 0.25f},     // above the step's edge
        {{-5, 0.2f, 0}, 0.2f, 0.5f},     // on the mat
        {{0, 2.5f, 5}, 0.0f, 0.5f * 0.375f},  // over the ball: the ground beneath it
        {{0, 4, 0}, std::nullopt, 0.0f},  // too high
        {{30, 0, 0}, std::nullopt, 0.0f}, // off the ground
    };
    for (const Case& c : cases) {
        figure.transform().SetPosition(c.at);
        const auto list = Gather();
        if (!c.ground) {
            EXPECT_TRUE(list.shadows.empty()) << c.at.x << ", " << c.at.y;
            continue;
        }
        // Exactly one shadow, even where the step lies over the ground: the highest top wins and
        // the lower one gets none.
        ASSERT_EQ(list.shadows.size(), 1u) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(list.shadows[0].centre.y, *c.ground, 1e-4f) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(list.shadows[0].opacity, c.opacity, 1e-4f) << c.at.x << ", " << c.at.y;
        // The shadow falls straight down, so x and z are the figure's own, compared exactly.
        EXPECT_EQ(glm::vec2(list.shadows[0].centre.x, list.shadows[0].centre.z), glm::vec2(c.at.x, c.at.z));
        // Only a lower bound: the gathered radius may exceed the component's 0.5 but must not
        // shrink below it.
        EXPECT_GE(list.shadows[0].radius, 0.5f);
    }
    shadow.SetEnabled(false);
    figure.transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Gather().shadows.empty());
}

TEST_F(Render, AnOutlineMarksItsObjectAndDescendantsOnlyWhileEnabled) {
    GameObject& chest = world.CreateObject("Chest");
    chest.AddComponent<engine::Renderer>();
    GameObject& lid = world.CreateObject("Lid", &chest);
    lid.AddComponent<engine::Renderer>();
    GameObject& other = world.CreateObject("Other");
    other.AddComponent<engine::Renderer>();
    auto& outline = chest.AddComponent<engine::Outline>();
    outline.colour = {1, 0, 0, 1};
    outline.width = 3;
    // A disabled outline stays on the object, so this tells being present from being in effect.
    outline.SetEnabled(false);

    for (const auto& m : Gather().meshes) EXPECT_FALSE(m.outline) << m.object->name();
    outline.SetEnabled(true);
    auto list = Gather();
    ASSERT_EQ(list.meshes.size(), 3u);
    ASSERT_TRUE(list.meshes[0].outline);
    EXPECT_EQ(list.meshes[0].outline->colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.meshes[0].outline->width, 3.0f);
    EXPECT_TRUE(list.meshes[1].outline) << "the lid is part of the chest";
    EXPECT_FALSE(list.meshes[2].outline);
}

TEST_F(Render, TheDeepestActiveCameraDraws) {
    // A world without a camera still gathers; the list's camera is just left empty.
    EXPECT_FALSE(Gather().camera);
    GameObject& low = world.CreateObject("Low");
    auto& lowCam = low.AddComponent<engine::Camera>();
    lowCam.depth = -1;
    GameObject& high = world.CreateObject("High");
    high.transform().SetPosition({0, 5, 0});
    auto& highCam = high.AddComponent<engine::Camera>();
    highCam.depth = 2;
    highCam.fieldOfView = 45;
    highCam.clear = engine::CameraClear::Colour;
    highCam.clearColour = {0, 0, 0, 1};
    GameObject& tie = world.CreateObject("Tie");
    // Has the same depth as High but is created after it, so creation order has to settle the
    // choice.
    tie.AddComponent<engine::Camera>().depth = 2;

    auto& service = engine::RenderService::Of(world);
    EXPECT_EQ(service.DrawingCamera(), &highCam) << "the first of equal depths";
    auto list = Gather();
    ASSERT_TRUE(list.camera);
    EXPECT_EQ(glm::vec3(list.camera->world[3]), glm::vec3(0, 5, 0));
    EXPECT_EQ(list.camera->fieldOfView, 45.0f);
    EXPECT_EQ(list.camera->clear, engine::CameraClear::Colour);

    // From here the candidates drop out one by one, each in another way: its object is
    // deactivated, its component disabled, its object destroyed. DrawingCamera has to follow at
    // once, as no frame runs in between.
    high.SetActive(false);
    EXPECT_EQ(service.DrawingCamera(), tie.GetComponent<engine::Camera>());
    tie.GetComponent<engine::Camera>()->SetEnabled(false);
    EXPECT_EQ(service.DrawingCamera(), &lowCam);
    world.Destroy(&low);
    EXPECT_EQ(service.DrawingCamera(), nullptr);
}

TEST_F(Render, ACameraForTheInterfaceNeverDrawsTheScreen) {
    GameObject& main = world.CreateObject("Main");
    auto& mainCam = main.AddComponent<engine::Camera>();
    GameObject& card = world.CreateObject("CardCamera");
    auto& cardCam = card.AddComponent<engine::Camera>();
    cardCam.depth = 5;
    // The greater depth would otherwise make this camera win over Main.
    cardCam.drawsToScreen = false;
    EXPECT_EQ(engine::RenderService::Of(world).DrawingCamera(), &mainCam);
    // With Main gone there is no fallback to the interface camera: no camera at all is the right
    // answer.
    main.SetActive(false);
    EXPECT_EQ(engine::RenderService::Of(world).DrawingCamera(), nullptr);
}

TEST_F(Render, EachCameraGathersOnlyTheLayersOfItsCullingMask) {
    auto figure = [&](const char* name, int layer) -> GameObject& {
        GameObject& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.AddComponent<engine::Renderer>();
        return o;
    };
    // Both figures stand at the origin with the default mesh. The blob shadow added further down
    // needs a flat top beneath it to be gathered.
    figure("School", 0);
    figure("CardFigure", 8);
    GameObject& label = world.CreateObject("CardLabel");
    label.SetLayer(8);
    label.AddComponent<engine::WorldText>().text = "Zombie";
    GameObject& burst = world.CreateObject("CardBurst");
    burst.SetLayer(8);
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.burstCount = 3;
    // No frame is stepped before the gathers below, so the burst's three particles must already be
    // there when the effect starts.
    particles.Play();
    // A figure's shadow over the school's ground shows in the card, not in the main view.
    GameObject& shade = world.CreateObject("CardShadow");
    shade.SetLayer(8);
    shade.transform().SetPosition({0, 1, 0});
    shade.AddComponent<engine::BlobShadow>();

    GameObject& main = world.CreateObject("Main");
    // Every layer bit but the one for layer 8, while the card's camera has that bit alone. The two
    // views therefore share no object.
    main.AddComponent<engine::Camera>().cullingMask = ~(1 << 8);
    GameObject& card = world.CreateObject("CardCamera");
    auto& cardCam = card.AddComponent<engine::Camera>();
    cardCam.cullingMask = 1 << 8;
    cardCam.drawsToScreen = false;
    card.transform().SetPosition({0, 0, -3});

    auto names = [](const engine::DrawList& list) {
        std::vector<std::string> out;
        for (const engine::MeshDraw& m : list.meshes) out.push_back(m.object->name());
        return out;
    };
    engine::DrawList screen = Gather();
    EXPECT_EQ(names(screen), std::vector<std::string>{"School"});
    EXPECT_TRUE(screen.texts.empty());
    EXPECT_TRUE(screen.particles.empty());
    EXPECT_TRUE(screen.shadows.empty());

    engine::DrawList view;
    // Naming the camera gathers its view even though drawsToScreen is false; that flag only keeps
    // it from being chosen for the screen.
    engine::GatherDrawList(world, cardCam, view);
    EXPECT_EQ(names(view), std::vector<std::string>{"CardFigure"});
    ASSERT_EQ(view.texts.size(), 1u);
    EXPECT_EQ(view.particles.size(), 3u);
    EXPECT_EQ(view.shadows.size(), 1u);
    ASSERT_TRUE(view.camera);
    EXPECT_EQ(glm::vec3(view.camera->world[3]), glm::vec3(0, 0, -3));
}

// Rays and projections agree with each other and with the frontend's perspective: a 90 degree
// field of view on a 2:1 view spans x in [-2z, 2z] and y in [-z, z].
TEST_F(Render, ScreenRaysAndProjectionsMatchTheView) {
    GameObject& o = world.CreateObject("Camera");
    auto& camera = o.AddComponent<engine::Camera>();
    camera.fieldOfView = 90;
    const glm::vec2 view(200, 100);
    struct Case {
        glm::vec2 pixel;
        glm::vec3 direction;  // before normalising, at z = 1
    };
    // Pixels count from the bottom left. For (150, 25) the offset from the centre is (50, -25), or
    // (0.5, -0.5) of the half size; the 2:1 shape doubles x, which gives the direction (1, -0.5,
    // 1).
    for (const Case& c : {Case{{100, 50}, {0, 0, 1}}, Case{{200, 100}, {2, 1, 1}}, Case{{0, 50}, {-2, 0, 1}},
                          Case{{150, 25}, {1, -0.5f, 1}}}) {
        engine::Ray ray = camera.ScreenPointToRay(c.pixel, view);
        const glm::vec3 want = glm::normalize(c.direction);
        EXPECT_NEAR(glm::distance(ray.direction, want), 0.0f, 1e-5f) << c.pixel.x << ", " << c.pixel.y;
        // A point on the ray must project back to the pixel it came from, whatever its distance; 7
        // is an arbitrary one.
        auto back = camera.WorldToScreenPoint(ray.origin + ray.direction * 7.0f, view);
        ASSERT_TRUE(back);
        EXPECT_NEAR(glm::distance(*back, c.pixel), 0.0f, 1e-3f);
    }
    // The camera's own turn and place carry along; a point behind it shows nowhere.
    o.transform().SetPosition({1, 2, 3});
    // An unturned camera looks along +Z, and a quarter turn about Y carries that to +X. The point
    // at x = -5 below is then 6 units behind the camera at x = 1.
    o.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); // looks along +X
    engine::Ray ray = camera.ScreenPointToRay({100, 50}, view);
    EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(ray.origin, glm::vec3(1, 2, 3));
    EXPECT_FALSE(camera.WorldToScreenPoint({-5, 2, 3}, view));
}

TEST_F(Render, TheSkysFogReachesTheDrawListAndASceneChangeResetsIt) {
    auto& sky = world.CreateObject("Sky").AddComponent<engine::Sky>();
    EXPECT_EQ(Gather().fog.end, engine::Fog().end);
    sky.fogStart = 10.0f;
    sky.fogEnd = 50.0f;
    // The fog fields were written after the component was already enabled. Switching it off and on
    // enables it afresh with them in place, so the test does not depend on a bare field write
    // being noticed.
    sky.SetEnabled(false);
    sky.SetEnabled(true);
    EXPECT_EQ(Gather().fog.start, 10.0f);
    EXPECT_EQ(Gather().fog.end, 50.0f);
    // Succeeds without creating anything, so any fog seen afterwards could only be left over from
    // the scene before.
    world.SetSceneLoader([](World&, engine::Scene&, const std::string&, std::string&) { return true; });
    ASSERT_TRUE(world.LoadSceneNow("Empty"));
    EXPECT_EQ(Gather().fog.start, engine::Fog().start);
}

TEST_F(Render, TheSkyIsPerWorldSetByCodeOrSceneAndResetBySceneChange) {
    World other;
    // SetSkybox takes no world and acts on the current one. With a second world around, the choice
    // has to be made explicitly.
    world.MakeCurrent();
    engine::RenderSettings::SetSkybox(Materials::Find("night"));
    EXPECT_EQ(Gather().skyMaterial.name(), "night");
    EXPECT_FALSE(engine::RenderService::Of(other).skyMaterial()) << "each world has its own sky";

    world.SetSceneLoader([](World& w, engine::Scene& scene, const std::string&, std::string&) {
        // The object is created into the scene being loaded, and its sky is filled in before the
        // loader returns. That is why no switching off and on is needed here for the values to
        // take effect.
        auto& sky = w.CreateDetached("Sky", nullptr, &scene).AddComponent<engine::Sky>();
        sky.material = Materials::Find("lava");
        sky.colour = {1, 0, 0, 1};
        return true;
    });
    ASSERT_TRUE(world.LoadSceneNow("Lava"));
    auto list = Gather();
    // The scene's sky has replaced the night sky set by code, so neither kind of setting outlives
    // a scene change.
    EXPECT_EQ(list.skyMaterial.name(), "lava");
    EXPECT_EQ(list.skyColour, glm::vec4(1, 0, 0, 1));
    world.SetSceneLoader([](World&, engine::Scene&, const std::string&, std::string&) { return true; });
    ASSERT_TRUE(world.LoadSceneNow("Plain"));
    EXPECT_FALSE(Gather().skyMaterial) << "a scene without a sky gets the default";
    EXPECT_EQ(Gather().skyColour, engine::RenderService::kDefaultSkyColour);
}

TEST_F(Render, WorldTextsAreGatheredWithTheirLook) {
    GameObject& o = world.CreateObject("Label");
    o.transform().SetPosition({0, 3, 0});
    auto& text = o.AddComponent<engine::WorldText>();
    text.text = "CHECKPOINT";
    text.size = 0.03f;
    text.colour = {1, 1, 0, 1};
    auto list = Gather();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "CHECKPOINT");
    EXPECT_EQ(list.texts[0].size, 0.03f);
    EXPECT_EQ(list.texts[0].colour, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(glm::vec3(list.texts[0].world[3]), glm::vec3(0, 3, 0));
    o.SetActive(false);
    EXPECT_TRUE(Gather().texts.empty());
}

// Adds a short effect with known numbers to the render fixture, for tests that count frames.
class Particles : public Render {
protected:
    // Returns the effect stopped, with half a second of duration and half a second of lifetime.
    // The last particle is thus gone one second after Play, which is 60 frames.
    engine::ParticleSystem& Effect(GameObject& o) {
        auto& p = o.AddComponent<engine::ParticleSystem>();
        // Passing false leaves the effects of child objects alone.
        p.Stop(false);  // played on awake
        p.playOnAwake = false;
        p.duration = 0.5f;
        p.lifetime = 0.5f;
        p.burstCount = 8;
        return p;
    }
};

TEST_F(Particles, APlayedBurstLivesForItsDurationAndLifetime) {
    GameObject& o = world.CreateObject("Hit");
    auto& p = Effect(o);
    EXPECT_FALSE(p.isPlaying());
    p.Play();
    EXPECT_TRUE(p.isPlaying());
    world.StepFrames(1);
    EXPECT_EQ(Gather().particles.size(), 8u);
    // Together with the frame above this makes 59, so the effect must still be playing; the single
    // step that follows completes the second and ends it.
    world.StepFrames(58);  // 59 frames: just under a second
    EXPECT_TRUE(p.isPlaying());
    world.StepFrames(1);
    EXPECT_FALSE(p.isPlaying()) << engine::SecondsFromTicks(world.time().time);
    EXPECT_TRUE(Gather().particles.empty());
}

TEST_F(Particles, PlayGoesOnWhilePlayingStopClearsAndTimeScaleZeroFreezes) {
    GameObject& o = world.CreateObject("Hit");
    auto& p = Effect(o);
    p.Play();
    world.StepFrames(30);
    // A restart at frame 30 would keep the effect going until frame 90. It has to be over at frame
    // 60, as if this call had not been made.
    p.Play();  // already playing: not restarted
    world.StepFrames(30);
    EXPECT_FALSE(p.isPlaying());
    p.Play();
    world.StepFrames(10);
    world.SetTimeScale(0);
    // Far more frames than the effect lasts. At time scale 0 its clock stands still, so it is
    // neither finished nor cleared until Stop does so.
    world.StepFrames(1000);
    EXPECT_TRUE(p.isPlaying()) << "effects run on game time";
    p.Stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_TRUE(Gather().particles.empty());
}

TEST_F(Particles, PlayAndStopReachActiveChildrenWhenAsked) {
    GameObject& root = world.CreateObject("Burst");
    auto& parent = Effect(root);
    GameObject& child = world.CreateObject("Sparks", &root);
    auto& sparks = Effect(child);
    GameObject& sleeping = world.CreateObject("Sleeping", &root);
    auto& asleep = Effect(sleeping);
    // Deactivated only after Effect has set it up, so it is a fully configured child that Play
    // must pass over just because it is inactive.
    sleeping.SetActive(false);

    parent.Play(false);
    EXPECT_FALSE(sparks.isPlaying());
    // Brings the parent back to a stop first, since Play on an effect that is already playing does
    // not start it again.
    parent.Stop(false);
    parent.Play(true);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_FALSE(asleep.isPlaying());
    parent.Stop(true);
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(Particles, PlayOnAwakeStartsOnEveryActivationAndDeactivationClears) {
    GameObject& o = world.CreateObject("Fx");
    // Deactivated before the component is added, so adding it cannot start the effect and loop can
    // be set before the first activation.
    o.SetActive(false);
    auto& p = o.AddComponent<engine::ParticleSystem>();
    p.loop = true;
    EXPECT_FALSE(p.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(p.isPlaying());
    // Ten seconds of game time.
    world.StepFrames(600);
    EXPECT_TRUE(p.isPlaying()) << "a looping effect plays until stopped";
    o.SetActive(false);
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(Particles, ParticlesAreTheSameInTwoWorldsAndFollowTheirObject) {
    World second;
    // Runs the same effect in either world, differing only in where the object stands. MakeCurrent
    // comes first so that the world being stepped is also the current one.
    auto run = [](World& w, glm::vec3 at) {
        w.MakeCurrent();
        GameObject& o = w.CreateObject("Fx");
        o.transform().SetPosition(at);
        auto& p = o.AddComponent<engine::ParticleSystem>();
        p.gravity = 9.8f;
        p.spread = 180;
        w.StepFrames(20);
        engine::DrawList list;
        engine::GatherDrawList(w, list);
        return list.particles;
    };
    auto a = run(world, {0, 0, 0});
    auto b = run(second, {10, 0, 0});
    // The count comes from the component's defaults, as run sets none; changing those defaults
    // changes this number.
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, without a tolerance. The first object stands at the origin, so its
        // particle positions are bare offsets, and adding 10 must give the very floats found in
        // the second world.
        EXPECT_EQ(a[i].position + glm::vec3(10, 0, 0), b[i].position);
        EXPECT_EQ(a[i].colour, b[i].colour);
        EXPECT_LT(a[i].colour.a, 1.0f) << "particles fade";
    }
}

} // namespace

namespace {

TEST(MaterialFile, TheShippedFileLoads) {
    // The build defines this path to the real content folder, so the test fails when the material
    // file kept there is broken or lacks a "default" entry.
    engine::ContentRoot::Set(MS_CONTENT_DIR);
    // Drops any library parsed by earlier tests; otherwise Get would look there and not read the
    // file.
    engine::Materials::Reset();
    std::string error;
    EXPECT_TRUE(engine::Materials::Get("default", error)) << error;
    engine::Materials::Reset();
}

} // namespace
