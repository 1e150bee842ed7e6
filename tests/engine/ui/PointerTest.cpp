/*
 * Exercises pointer handling on a canvas: which element a screen position hits, what its handlers
 * hear, and what a click by name or from a script reports. The fixture's buttons append their
 * names to one shared list, which tells the tests who was clicked and in what order. The list
 * grows through a test unless the test clears it, so later expectations include earlier clicks.
 * Many tests stack boxes at one place and rely on a later sibling lying over an earlier one.
 */
#include "UiFixture.h"

#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::PointerEvent;
using Lines = std::vector<std::string>;

using test::PointerLog;

class Pointers : public test::UiTest {
protected:
    // The canvas is a reference and has to be bound in the initializer list; the buttons follow in
    // the body because MakeButton places them on it.
    Pointers() : canvas(MakeCanvas()) {
        play = &MakeButton("Play", {0, 0});
        quit = &MakeButton("Quit", {0, -300});
    }

    engine::Button& MakeButton(const std::string& name, glm::vec2 at) {
        engine::Image& image = Box(name, canvas, at, {300, 120});
        auto& button = image.gameObject().AddComponent<engine::Button>();
        // The name is captured by copy: callers pass literals, and the temporary string made from
        // one is gone before a click arrives.
        button.onClick.Add([this, name] { clicks.push_back(name); });
        // The caption catches no pointer of its own.
        auto& label = Element("Label", image.gameObject(), {0, 0}, {280, 100}).gameObject().AddComponent<engine::Text>();
        label.text = name;
        return button;
    }

    glm::vec2 Centre(const engine::Component& c) { return engine::UiService::ScreenCenter(c.gameObject()); }

    GameObject& canvas;
    engine::Button* play;
    engine::Button* quit;
    Lines clicks;
};

TEST_F(Pointers, ATapClicksTheButtonUnderIt) {
    ui.Tap(Centre(*play));
    EXPECT_EQ(clicks, Lines{"Play"});
    // Half the button is 150 by 60, so an offset of (140, 50) is still 10 inside both edges.
    ui.Tap(Centre(*quit) + glm::vec2(140, 50)); // near its corner
    EXPECT_EQ(clicks, (Lines{"Play", "Quit"}));
    ui.Tap({20, 20}); // nothing there
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Pointers, TheTopmostTargetWinsAndADimmingOverlayBlocksWhatIsBehind) {
    engine::Image& dim = Box("Dim", canvas, {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero size stretch the box over the whole canvas, and so
    // over Play.
    dim.rectTransform()->SetAnchors({0, 0}, {1, 1});
    dim.color = {0, 0, 0, 0.0f}; // even fully transparent, it catches the pointer
    EXPECT_EQ(ui.Raycast(Centre(*play)), &dim.gameObject());
    ui.Tap(Centre(*play));
    EXPECT_TRUE(clicks.empty());

    // A popup button on top of the overlay takes the click.
    engine::Button& ok = MakeButton("Ok", {0, 0});
    // Play, the overlay and Ok all lie under this point; Ok was made last and is on top.
    ui.Tap(Centre(*play));
    EXPECT_EQ(clicks, Lines{"Ok"});

    // With both covers inactive, the same tap reaches Play again, so neither leaves anything
    // behind that blocks it.
    ok.gameObject().SetActive(false);
    dim.gameObject().SetActive(false);
    ui.Tap(Centre(*play));
    EXPECT_EQ(clicks, (Lines{"Ok", "Play"}));
}

TEST_F(Pointers, DrawOrderFollowsSiblingsChildrenAndCanvasSorting) {
    engine::Image& back = Box("Back", canvas, {300, 600}, {200, 200});
    engine::Image& child = Box("Child", back.gameObject(), {0, 0}, {100, 100});
    engine::Image& front = Box("Front", canvas, {450, 600}, {200, 200});
    // Along x, Back spans 200 to 400, Child 250 to 350 and Front 350 to 550. The three probes fall
    // at 210, on Back alone; at 300, on Back and Child; and at 375, where Back and Front overlap.
    EXPECT_EQ(ui.Raycast(Centre(back) - glm::vec2(90, 0)), &back.gameObject());
    EXPECT_EQ(ui.Raycast(Centre(back)), &child.gameObject()) << "a child draws over its parent";
    EXPECT_EQ(ui.Raycast(Centre(back) + glm::vec2(75, 0)), &front.gameObject()) << "a later sibling over an earlier one";

    // Canvases draw by sorting order before scene order.
    GameObject& upper = world.CreateObject("Upper");
    upper.AddComponent<engine::Canvas>().sortingOrder = 5;
    engine::Image& cover = Box("Cover", upper, {450, 600}, {50, 50});
    // Cover lies wholly within Front, so the hit depends on the canvases alone: 5 beats the main
    // canvas's 0, and below, 10 beats 5.
    EXPECT_EQ(ui.Raycast(Centre(cover)), &cover.gameObject());
    auto& main = *canvas.GetComponent<engine::Canvas>();
    main.sortingOrder = 10;
    EXPECT_EQ(ui.Raycast(Centre(cover)), &front.gameObject());
    // Put back to 0, because the nested canvas's orders of 1 and -1 are chosen to fall on either
    // side of it.
    main.sortingOrder = 0;

    // A nested canvas that overrides sorting is lifted out of its parent's layer.
    GameObject& lifted = Element("Lifted", back.gameObject(), {0, 0}, {20, 20}).gameObject();
    auto& nested = lifted.AddComponent<engine::Canvas>();
    lifted.AddComponent<engine::Image>();
    // From here the nested canvas's own order is weighed against those of the other canvases,
    // whatever its place under Back.
    nested.overrideSorting = true;
    nested.sortingOrder = 1;
    EXPECT_EQ(ui.Raycast(Centre(back)), &lifted);
    nested.sortingOrder = -1;
    EXPECT_EQ(ui.Raycast(Centre(back)), &child.gameObject()) << "under the canvas it was lifted from";

    Lines order;
    for (const engine::UiDrawItem& item : ui.Gather().items) order.push_back(item.name);
    // The gathered list runs from back to front: Lifted at -1, then the main canvas at 0 with each
    // parent before its children, then Cover at 5. Raycast picks agree with this order read from
    // its end.
    EXPECT_EQ(order, (Lines{"Lifted", "Play", "Label", "Quit", "Label", "Back", "Child", "Front", "Cover"}));
}

TEST_F(Pointers, AClickIsADownAndAnUpOnOneElement) {
    ui.PointerDown(0, Centre(*play));
    ui.PointerUp(0, Centre(*quit));
    EXPECT_TRUE(clicks.empty()) << "released over another button";

    ui.PointerDown(0, Centre(*play));
    ui.PointerMove(0, Centre(*play) + glm::vec2(6, 0)); // within the drag threshold
    ui.PointerUp(0, Centre(*play) + glm::vec2(6, 0));
    EXPECT_EQ(clicks, Lines{"Play"});

    // The pointer returns to where it went down, so the release alone looks like a click. Having
    // once passed the threshold is remembered for the whole press.
    ui.PointerDown(0, Centre(*play));
    ui.PointerMove(0, Centre(*play) + glm::vec2(30, 0));
    ui.PointerMove(0, Centre(*play));
    ui.PointerUp(0, Centre(*play));
    EXPECT_EQ(clicks, Lines{"Play"}) << "a move past the drag threshold cancels the click";
}

TEST_F(Pointers, InactiveDisabledAndNonInteractableButtonsGetNothing) {
    struct Case {
        const char* name;
        // Puts the upper button into the state under test. The lower one stays as made, so a click
        // on it shows that the pointer got through.
        std::function<void(engine::Button&)> spoil;
        bool blocks; // the button's own image still catches the pointer
    };
    const Case cases[] = {
        {"inactive", [](engine::Button& b) { b.gameObject().SetActive(false); }, false},
        {"not interactable", [](engine::Button& b) { b.interactable = false; }, true},
        {"component disabled", [](engine::Button& b) { b.SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Button& under = MakeButton("Under", {0, 400});
        engine::Button& over = MakeButton("Over", {0, 400});
        c.spoil(over);
        // A direct press obeys the same states as a tap does.
        EXPECT_FALSE(over.Press());
        ui.Tap(Centre(under));
        // An inactive object takes its image out of the pointer's way, so Under is clicked. In the
        // other two cases the image stays and swallows the tap, and neither button is clicked.
        EXPECT_EQ(clicks, c.blocks ? Lines{} : Lines{"Under"});
        clicks.clear();
        // Both go before the next round, which makes a new pair at the same place.
        world.Destroy(&under.gameObject());
        world.Destroy(&over.gameObject());
        world.StepFrames(1);
    }
}

TEST_F(Pointers, HandlersHearDownUpClickAndDragsBubblingFromChildren) {
    Lines log;
    engine::Image& panel = Box("Panel", canvas, {0, 600}, {400, 400});
    panel.gameObject().AddComponent<PointerLog>(&log);
    // Icon has no handler of its own, so what hits it is passed up to Panel, whose name the log
    // shows.
    engine::Image& icon = Box("Icon", panel.gameObject(), {0, 0}, {100, 100});
    glm::vec2 at = Centre(icon);

    ui.Tap(at);
    EXPECT_EQ(log, (Lines{"Panel:down", "Panel:up", "Panel:click"}));
    log.clear();

    ui.PointerDown(3, at);
    ui.PointerMove(3, at + glm::vec2(4, 0));  // under the threshold: no drag yet
    ui.PointerMove(3, at + glm::vec2(12, 0)); // past it
    ui.PointerMove(3, at + glm::vec2(20, 0));
    ui.PointerUp(3, at + glm::vec2(20, 0));
    // The move to 12 crosses the threshold and gives both the begin and a drag of 8, counted from
    // the last position, 4, and not from the press. The move to 20 gives the second 8. After a
    // drag the release brings an end in place of a click.
    EXPECT_EQ(log, (Lines{"Panel:down", "Panel:begin", "Panel:drag 8", "Panel:drag 8", "Panel:up", "Panel:end"}));
    EXPECT_FALSE(ui.IsPointerDown(3));
}

TEST_F(Pointers, ClickingByNameTapsTheObjectAsAPlayerWould) {
    EXPECT_EQ(ui.Click("Play"), engine::PointerResult::Done);
    EXPECT_EQ(clicks, Lines{"Play"});
    EXPECT_EQ(ui.Click("Nowhere"), engine::PointerResult::NotFound);
    // The canvas object exists but nothing on it handles pointers, which is told apart from a name
    // that is not found.
    EXPECT_EQ(ui.Click("Canvas"), engine::PointerResult::NoHandler);

    quit->interactable = false;
    EXPECT_EQ(ui.Click("Quit"), engine::PointerResult::NotInteractable);
    quit->gameObject().SetActive(false);
    // Quit is still not interactable here, so being inactive is the result that takes precedence.
    EXPECT_EQ(ui.Click("Quit"), engine::PointerResult::Inactive);

    engine::Image& dim = Box("Dim", canvas, {0, 0}, {1080, 1920});
    EXPECT_EQ(ui.Click("Play"), engine::PointerResult::Blocked);
    // The image stays where it is but no longer catches the pointer, so Play can be reached again.
    dim.raycastTarget = false;
    EXPECT_EQ(ui.Click("Play"), engine::PointerResult::Done);
    EXPECT_EQ(clicks, (Lines{"Play", "Play"}));
}

TEST_F(Pointers, InputScriptsClickPressAndReleaseObjectsByName) {
    // The new name holds a space, which is why the script has to put it in quotes.
    quit->gameObject().SetName("Quit Button");
    Box("Hidden", canvas, {0, 600}, {100, 100}).gameObject().SetActive(false);
    std::string error;
    auto script = engine::InputScript::Parse(
        "0.0 click Play\n"
        "0.1 click Hidden\n"
        "0.2 press \"Quit Button\"\n"
        "0.3 release \"Quit Button\"\n"
        "0.4 click Nowhere\n",
        error);
    ASSERT_TRUE(script) << error;
    // Capturing has to begin before the script runs, as its two failing clicks are seen only in
    // the log. They do not stop it: Quit is clicked after Hidden has failed.
    engine::LogCapture log;
    engine::InputScriptPlayer player(world, *script);
    while (!player.finished()) player.Step(engine::TicksPerFrame(60));
    EXPECT_EQ(clicks, (Lines{"Play", "Quit"})) << "a press and a release over one button click it";
    EXPECT_TRUE(log.Contains("\"Hidden\" not active"));
    EXPECT_TRUE(log.Contains("no object named \"Nowhere\""));
}

// Hears only the pointer going down, as a control that acts on the press does.
class DownOnly final : public engine::Component, public engine::PointerDownHandler {
public:
    // The list belongs to the test and is only pointed to, so it must still exist whenever a press
    // arrives.
    explicit DownOnly(Lines* out) : out_(out) {}
    void OnPointerDown(const PointerEvent&) override { out_->push_back(gameObject().name() + ":down"); }

private:
    Lines* out_;
};

TEST_F(Pointers, ClickingByNameIsAFullTapThatReachesWhateverHandlerTheObjectHas) {
    Lines log;
    Box("Slot", canvas, {0, 300}, {200, 80}).gameObject().AddComponent<DownOnly>(&log);
    Box("Logger", canvas, {300, 300}, {200, 80}).gameObject().AddComponent<PointerLog>(&log);
    // Done does not require a click handler: hearing the press is enough.
    EXPECT_EQ(ui.Click("Slot"), engine::PointerResult::Done);
    EXPECT_EQ(ui.Click("Logger"), engine::PointerResult::Done);
    EXPECT_EQ(log, (Lines{"Slot:down", "Logger:down", "Logger:up", "Logger:click"}));
    // The click by name lets go of its pointer, leaving nothing held for the next one.
    EXPECT_FALSE(ui.IsPointerDown(engine::UiService::kScriptPointer));
}

TEST_F(Pointers, APathReachesAChildWhoseNameRepeats) {
    GameObject& left = Element("Left", canvas, {-300, 500}, {300, 300}).gameObject();
    GameObject& right = Element("Right", canvas, {300, 500}, {300, 300}).gameObject();
    for (GameObject* panel : {&left, &right}) {
        engine::Image& close = Box("Close", *panel, {0, 0}, {80, 80});
        // The pointer to the panel is copied into the handler, since the loop variable is gone by
        // the time of the click. It also tells the two equally named buttons apart.
        close.gameObject().AddComponent<engine::Button>().onClick.Add([this, panel] { clicks.push_back(panel->name()); });
    }
    struct Case {
        const char* path;
        engine::PointerResult result;
        // Expected clicks for this path; inside the loop, plain `clicks` is the fixture's list of
        // what happened.
        Lines clicks;
    };
    const Case cases[] = {
        {"Close", engine::PointerResult::Done, {"Left"}},               // the first in scene order
        {"Right/Close", engine::PointerResult::Done, {"Right"}},
        {"Canvas/Right/Close", engine::PointerResult::Done, {"Right"}}, // from further up
        {"Left/Close", engine::PointerResult::Done, {"Left"}},
        {"Middle/Close", engine::PointerResult::NotFound, {}},
        {"Right/Play", engine::PointerResult::NotFound, {}},            // Play is not under Right
        {"Close/Right", engine::PointerResult::NotFound, {}},
        {"/Close", engine::PointerResult::NotFound, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        clicks.clear();
        // The last part of a path names the object and the parts before it must match objects
        // above it. Right/Play therefore fails although both names exist, and so does Close/Right,
        // which has them the wrong way round.
        EXPECT_EQ(ui.Click(c.path), c.result);
        EXPECT_EQ(clicks, c.clicks);
    }
    // Only the panel is switched off; its Close button is inactive through it. Click reports that
    // as its own result, while Find gives null.
    right.SetActive(false);
    EXPECT_EQ(ui.Click("Right/Close"), engine::PointerResult::Inactive);
    EXPECT_EQ(ui.Find("Right/Close"), nullptr);
    // A bare name and a path that lead to the same object give the same pointer.
    EXPECT_EQ(ui.Find("Left/Close"), ui.Find("Close"));
}

} // namespace
