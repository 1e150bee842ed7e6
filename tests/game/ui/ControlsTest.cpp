/*
 * Checks two controls that change other objects' state: the tablet adjustment of scale and
 * position, and the pause popup that hides objects and brings them back. The tablet test installs
 * a device, sets its screen size, then creates elements and steps a frame so that each is adjusted
 * at its start. The pause test needs no device and compares the objects' own active flags around
 * pairs of Show and Hide.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/ui/hud/UI_TabletResolution.h"
#include "game/ui/popups/PopupPause.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Tablet, OnlyTheListedLandscapeSizesAreTablets) {
    auto device = std::make_shared<engine::Device>();
    engine::Device::Install(device);
    struct Case {
        int width, height;
        bool tablet;
    };
    // Both sides must match exactly and in this order: 2560 x 1600 is a tablet, while 2560 x 1601
    // and the turned 1600 x 2560 are not.
    const Case cases[] = {
        {2560, 1600, true}, {2000, 1200, true}, {1280, 800, true},  {1920, 1200, true}, {2800, 1752, true},
        {1600, 2560, false}, // portrait
        {1280, 720, false},  {1920, 1080, false}, {2560, 1601, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        device->SetScreenSize(c.width, c.height);
        EXPECT_EQ(UI_TabletResolution::IsTablet(), c.tablet) << c.width << " x " << c.height;
    }

    engine::World world;
    engine::Log::SetConsoleEnabled(false);
    auto place = [&](bool scale, bool position) {
        engine::GameObject& o = world.CreateObject("Element");
        // The start position differs from the target {1, 2, 0}, so an element whose position flag
        // is off can be seen to have stayed where it was.
        o.transform().SetLocalPosition({5, 5, 0});
        auto& t = o.AddComponent<UI_TabletResolution>();
        t.IsActiveScale = scale;
        t.Scale = {0.8f, 0.8f, 1};
        t.IsActivePosition = position;
        t.Position = {1, 2, 0};
        return &o;
    };
    device->SetScreenSize(2560, 1600);
    engine::GameObject* both = place(true, true);
    engine::GameObject* scaleOnly = place(true, false);
    world.StepFrames(1);  // the adjustment is made once, before the first frame
    EXPECT_EQ(both->transform().localScale(), glm::vec3(0.8f, 0.8f, 1));
    EXPECT_EQ(both->transform().localPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(scaleOnly->transform().localPosition(), glm::vec3(5, 5, 0));
    device->SetScreenSize(1280, 720);
    // A new element is needed because the earlier ones have already had their one adjustment. Both
    // flags are on, so the unchanged scale is due to the screen size alone.
    engine::GameObject* phone = place(true, true);
    world.StepFrames(1);
    EXPECT_EQ(phone->transform().localScale(), glm::vec3(1));
    // The installed device is shared by the whole process, so it is taken out again before other
    // tests run.
    engine::Device::Install(nullptr);
}

// The pause popup gives each control back the state it had, not "on" for all.
TEST(Pause, HidingRestoresEachObjectsOwnState) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world;
    world.MakeCurrent();
    engine::GameObject& popupObject = world.CreateObject("PopupPause");
    auto& pause = popupObject.AddComponent<PopupPause>();  // no animator: the controls only
    engine::GameObject& on = world.CreateObject("On");
    engine::GameObject& off = world.CreateObject("Off");
    engine::GameObject& parent = world.CreateObject("Parent");
    engine::GameObject& child = world.CreateObject("Child", &parent);
    off.SetActive(false);
    parent.SetActive(false);  // the child is off through its parent only
    // The list mixes an object that is on, one that is off, one that is off through its parent,
    // and an empty entry that must be skipped.
    pause.HideList = {&on, &off, &child, nullptr};
    world.StepFrames(1);

    pause.Show();
    EXPECT_FALSE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    EXPECT_FALSE(child.activeSelf());
    // Recording again here would store "off" for everything already hidden, and the following Hide
    // would leave the first object off for good.
    pause.Show();  // shown twice: the first states are the ones to restore
    pause.Hide();
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    // The child gets back its own flag, not its state in the hierarchy. Saving activeInHierarchy
    // would have stored false, and the child would stay hidden once its parent came back.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    pause.Hide();  // a second hide changes nothing
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());

    world.Destroy(&on);
    world.StepFrames(1);
    pause.Show();  // a destroyed entry reads as absent
    pause.Hide();
    EXPECT_FALSE(off.activeSelf());
}

} // namespace
