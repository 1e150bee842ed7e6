/*
 * Follows pointer events from a screen position to the object that hears them, through the
 * interface first and then through a ray from the camera into the scene. One fixture puts logging
 * handlers and colliders in front of a camera, so a test can compare the exact order of events
 * after a tap, drag or click by name. The other places a camera's picture inside a canvas and
 * checks its draw order, text dump, pointer blocking and loading from scene text. Neither needs a
 * real input device, since the tests drive the service directly.
 */
#include "UiFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDump.h"

#include <algorithm>

namespace {

using engine::GameObject;
using engine::PointerEvent;
using Lines = std::vector<std::string>;

using test::PointerLog;

// A classroom: the camera stands 10 in front of two monsters, each a handler on its root and
// a box collider on its body, on the 1080 x 1920 screen.
class ScenePointers : public test::UiTest {
protected:
    ScenePointers() {
        GameObject& eye = world.CreateObject("MainCamera");
        eye.transform().SetPosition({0, 1, -10});
        camera = &eye.AddComponent<engine::Camera>();
        zombie = &Monster("Zombie", {0, 1, 0});
        skeleton = &Monster("Skeleton", {3, 1, 0});
    }

    // The handler and the collider sit on different objects on purpose: the ray can only hit the
    // body, so an event is logged only if it travels up to the parent.
    GameObject& Monster(const std::string& name, glm::vec3 at) {
        GameObject& root = world.CreateObject(name);
        root.transform().SetPosition(at);
        // The logs share one list, so the order of events across different objects is recorded
        // too.
        root.AddComponent<PointerLog>(&lines);
        GameObject& body = world.CreateObject(name + "Body", &root);
        body.AddComponent<engine::BoxCollider>().size = {1, 2, 1};
        return root;
    }

    // Aims at the root's position, which is also the middle of the body's box. The projected point
    // is dereferenced unchecked, so pass only objects the camera can project.
    glm::vec2 OnScreen(const GameObject& o) { return *camera->WorldToScreenPoint(o.transform().position(), ui.screenSize()); }

    engine::Camera* camera;
    GameObject* zombie;
    GameObject* skeleton;
    Lines lines;
};

TEST_F(ScenePointers, ATapOnAMonsterReachesItsHandlers) {
    ui.Tap(OnScreen(*zombie));
    EXPECT_EQ(lines, (Lines{"Zombie:down", "Zombie:up", "Zombie:click"}));
    lines.clear();
    ui.Tap(OnScreen(*skeleton));
    EXPECT_EQ(lines, (Lines{"Skeleton:down", "Skeleton:up", "Skeleton:click"}));
    lines.clear();
    ui.Tap({100, 1800}); // the sky
    EXPECT_TRUE(lines.empty());
}

TEST_F(ScenePointers, PressingOneMonsterAndReleasingOnAnotherClicksNeither) {
    ui.PointerDown(0, OnScreen(*zombie));
    ui.PointerUp(0, OnScreen(*skeleton));
    // The release is delivered to the object that was pressed, not to the one under the pointer,
    // and a click needs both to be the same.
    EXPECT_EQ(lines, (Lines{"Zombie:down", "Zombie:up"}));
    lines.clear();
    ui.Drag(OnScreen(*zombie), OnScreen(*zombie) + glm::vec2(0, 40));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Zombie:down");
    // Events are counted rather than compared as a whole list, so the test does not depend on how
    // many moves a drag is split into.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Zombie:begin"), 1) << "monsters hear drags too";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Zombie:click"), 0) << "a drag past the threshold is no click";
}

TEST_F(ScenePointers, TheInterfaceHasTheFirstChance) {
    GameObject& canvas = MakeCanvas();
    engine::Image& dim = Box("Dim", canvas, {0, 0}, {1080, 1920});
    dim.color = {0, 0, 0, 0.5f};
    ui.Tap(OnScreen(*zombie));
    EXPECT_TRUE(lines.empty()) << "a dimming overlay blocks the classroom";
    // Blocking is decided by this flag, not by how transparent the colour is.
    dim.raycastTarget = false;
    ui.Tap(OnScreen(*zombie));
    EXPECT_EQ(lines, (Lines{"Zombie:down", "Zombie:up", "Zombie:click"})) << "a picture that lets pointers through";
}

TEST_F(ScenePointers, TheRayStopsAtTheNearestColliderTheCameraDraws) {
    GameObject& front = world.CreateObject("Desk");
    // Halfway along the line from the camera at z = -10 to the zombie at z = 0, so the same tap
    // meets the desk first.
    front.transform().SetPosition({0, 1, -5});
    front.AddComponent<engine::BoxCollider>();
    front.AddComponent<PointerLog>(&lines);
    ui.Tap(OnScreen(*zombie));
    EXPECT_EQ(lines, (Lines{"Desk:down", "Desk:up", "Desk:click"}));

    lines.clear();
    front.SetLayer(8);
    // Clears bit 8 alone; the ray uses the same mask as drawing and passes through the desk.
    camera->cullingMask = ~(1 << 8);
    ui.Tap(OnScreen(*zombie));
    EXPECT_EQ(lines, (Lines{"Zombie:down", "Zombie:up", "Zombie:click"})) << "a layer the camera does not draw";

    lines.clear();
    // From z = -10 the ray now ends at z = -1, short of the zombie's front face at z = -0.5. The
    // desk is nearer but still masked out.
    camera->farClip = 9.0f;
    ui.Tap(OnScreen(*zombie));
    EXPECT_TRUE(lines.empty()) << "beyond the far clip";
}

TEST_F(ScenePointers, OnlyTheCameraThatDrawsTheScreenCasts) {
    GameObject& side = world.CreateObject("SideCamera");
    // Seen from x = 20 along -X, the skeleton at x = 3 stands before the zombie at x = 0, so the
    // logged name tells which camera cast the ray.
    side.transform().SetPosition({20, 1, 0});
    side.transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0))); // looks along −X
    auto& sideCam = side.AddComponent<engine::Camera>();
    sideCam.depth = 1;
    sideCam.drawsToScreen = false;
    ui.Tap({540, 960});
    EXPECT_EQ(lines, (Lines{"Zombie:down", "Zombie:up", "Zombie:click"}));

    lines.clear();
    sideCam.drawsToScreen = true; // now it draws and sees the skeleton first, at the centre
    ui.Tap({540, 960});
    EXPECT_EQ(lines, (Lines{"Skeleton:down", "Skeleton:up", "Skeleton:click"}));

    lines.clear();
    side.SetActive(false);
    camera->gameObject().SetActive(false);
    ui.Tap({540, 960});
    EXPECT_TRUE(lines.empty()) << "no camera, no ray";
}

TEST_F(ScenePointers, InputScriptsClickMonstersByName) {
    EXPECT_EQ(ui.Click("Skeleton"), engine::PointerResult::Done);
    EXPECT_EQ(lines, (Lines{"Skeleton:down", "Skeleton:up", "Skeleton:click"}));
    lines.clear();
    // The body's collider is hit too: the event bubbles up to the monster.
    EXPECT_EQ(ui.Click("ZombieBody"), engine::PointerResult::Done);
    EXPECT_EQ(lines, (Lines{"Zombie:down", "Zombie:up", "Zombie:click"}));

    lines.clear();
    GameObject& canvas = MakeCanvas();
    Box("Popup", canvas, {0, 0}, {1080, 1920});
    // A click by name goes through the same hit test as a finger: the popup covers the monster, so
    // the call reports it and no event is sent.
    EXPECT_EQ(ui.Click("Zombie"), engine::PointerResult::Blocked);
    EXPECT_TRUE(lines.empty());
}

// A card with a live figure: a camera image naming a camera that draws only into cards.
class CameraCards : public test::UiTest {
protected:
    CameraCards() : canvas(MakeCanvas()) {
        GameObject& eye = world.CreateObject("CardCamera");
        camera = &eye.AddComponent<engine::Camera>();
        camera->drawsToScreen = false;
        camera->cullingMask = 1 << 8;
        Box("Card", canvas, {0, 0}, {300, 400});
        // Created before the caption, so the figure comes earlier among the card's children and is
        // drawn beneath the text.
        view = &Element("Figure", *world.FindObject("Card"), {0, 20}, {260, 300}).gameObject().AddComponent<engine::CameraImage>();
        view->camera = camera;
        Element("Name", *world.FindObject("Card"), {0, -180}, {260, 40}).gameObject().AddComponent<engine::Text>().text = "Zombie";
    }
    GameObject& canvas;
    engine::Camera* camera;
    engine::CameraImage* view;
};

TEST_F(CameraCards, TheDrawListAndDumpRecordTheViewInItsPlace) {
    engine::UiDrawList list = ui.Gather();
    ASSERT_EQ(list.items.size(), 3u);
    const engine::UiDrawItem& item = list.items[1];
    EXPECT_EQ(item.kind, engine::UiDrawKind::CameraView);
    EXPECT_EQ(item.name, "Figure");
    EXPECT_EQ(item.camera.Get(), camera);
    // The card is centred at (540, 960), which puts the figure's centre at (540, 980); taking off
    // half of 260 x 300 gives (410, 830).
    test::ExpectRect(item.bounds, {410, 830, 260, 300});
    EXPECT_EQ(list.items[2].kind, engine::UiDrawKind::Text) << "drawn in tree order: the caption on top";
    EXPECT_NE(engine::DumpUi(world).find("    Figure rect=(410, 830, 260, 300) | camera view \"CardCamera\"\n"), std::string::npos)
        << engine::DumpUi(world);

    // A camera that is off shows nothing but is still named; a missing one is "none".
    camera->SetEnabled(false);
    // The view drops out of the draw list, leaving the card and its caption.
    EXPECT_EQ(ui.Gather().items.size(), 2u);
    EXPECT_NE(engine::DumpUi(world).find("| camera view \"CardCamera\" (camera off)"), std::string::npos);
    // The view's reference stops resolving once the object is gone. The fixture's plain pointer
    // does not notice, so it must not be used after this.
    world.Destroy(&camera->gameObject());
    EXPECT_NE(engine::DumpUi(world).find("| camera view none"), std::string::npos);
}

TEST_F(CameraCards, AFigureBlocksPointersAsAnImageDoes) {
    // The point lies over both figure and card, and the figure wins because it is drawn later;
    // with its flag off, the card behind answers.
    EXPECT_EQ(ui.Raycast({540, 1000}), &view->gameObject());
    view->raycastTarget = false;
    EXPECT_EQ(ui.Raycast({540, 1000}), world.FindObject("Card"));
}

TEST_F(CameraCards, ScenesNameTheCameraOfAView) {
    // The fixture registers the interface types only, and the scene text also names a camera
    // component.
    engine::RegisterRenderTypes();
    ASSERT_EQ(test::BuildScene(world, R"({"objects": [
        {"name": "PetCamera", "id": "pet", "components": [{"type": "engine.Camera", "drawsToScreen": false, "cullingMask": 512}]},
        {"name": "Shop", "components": [{"type": "engine.Canvas"}], "children": [
          {"name": "PetView", "components": [{"type": "engine.CameraImage", "camera": "pet", "color": [1, 1, 1, 0.5]}]}]}]})"),
              "");
    // The loaded objects are detached until activated. The loop walks a copy of the roots, so it
    // does not depend on the scene's own list while activation runs.
    for (GameObject* root : std::vector<GameObject*>(world.activeScene().roots())) world.Activate(*root);
    const auto* pet = world.FindObject("PetView")->GetComponent<engine::CameraImage>();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(pet->camera.Get(), nullptr);
    EXPECT_EQ(pet->camera->gameObject().name(), "PetCamera");
    EXPECT_FALSE(pet->camera->drawsToScreen);
    // The mask 512 is 1 << 9, so layer 9 is drawn and layer 0 is not.
    EXPECT_TRUE(pet->camera->Draws(9));
    EXPECT_FALSE(pet->camera->Draws(0));
    EXPECT_EQ(pet->color.a, 0.5f);
}

} // namespace
