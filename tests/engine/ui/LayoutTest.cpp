/*
 * Checks where layout groups, size fitters and scroll views place rectangles, against boxes worked
 * out by hand. The base fixture makes a canvas, a group on first use and a list of children in
 * creation order; its box check runs a layout pass and turns paper coordinates into screen ones.
 * Two tables drive the line and grid groups through it. A derived fixture puts the content of a
 * scroll view in the group's place, so the same child helpers fill it. Later tests check that
 * drawing, picking, clicking and dumping lay out first.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDump.h"

#include <vector>

namespace {

using engine::GridAxis;
using engine::GridConstraint;
using engine::GridCorner;
using engine::TextAlignment;

// A box measured from the group's top left corner, x right and y down, as a layout is drawn
// on paper.
struct Slot {
    // The top left corner and size in canvas units, before ExpectBoxes moves them to the screen.
    float x, y, w, h;
};

// A 400 x 300 group in the middle of the 1080 x 1920 canvas: its top left corner is at
// (340, 1110) on the screen.
class Layout : public test::UiTest {
protected:
    Layout() : canvas(MakeCanvas()) {}

    // Made on first use, so a fixture that has set the group already, as FittedList does, gets its
    // own back and no second one is made.
    engine::RectTransform& Group() {
        if (!group) group = &Element("Group", canvas, {0, 0}, {400, 300});
        return *group;
    }
    // The name carries the child's index, which the click and dump tests rely on when they ask for
    // "Child2" or "Child1". Children are kept in creation order, and the expected boxes are
    // matched to them by that index.
    engine::GameObject& Child(glm::vec2 size) {
        engine::RectTransform& rt = Element("Child" + std::to_string(children.size()), Group().gameObject(), {0, 0}, size);
        children.push_back(&rt.gameObject());
        return rt.gameObject();
    }
    void Children(const std::vector<glm::vec2>& sizes) {
        for (glm::vec2 s : sizes) Child(s);
    }

    void ExpectBoxes(const std::vector<Slot>& boxes, const std::string& what) {
        // Lays out directly, so the boxes can be read without drawing a frame.
        engine::LayoutService::Of(world).LayOut();
        // Stops before the loop, which reads both lists by the same index.
        ASSERT_EQ(boxes.size(), children.size()) << what;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            SCOPED_TRACE(what + ", child " + std::to_string(i));
            const Slot& b = boxes[i];
            // Paper y runs down from the group's top and screen y runs up, and a screen rectangle
            // starts at its lower edge. So the box {10, 5, 50, 40} becomes x = 350 and y = 1110 -
            // 5 - 40 = 1065.
            test::ExpectRect(children[i]->GetComponent<engine::RectTransform>()->WorldRect(),
                             {340.0f + b.x, 1110.0f - b.y - b.h, b.w, b.h});
        }
    }

    engine::GameObject& canvas;
    // Null until Group() is first called or a derived fixture sets it.
    engine::RectTransform* group = nullptr;
    std::vector<engine::GameObject*> children;
};

// Three children of 50 x 40, 60 x 30 and 70 x 20 in a line, inside a padding of 10 on the
// left and 5 on top, 4 apart: the inner box is 390 x 295 and the line is 188 (or 98) long.
struct LineCase {
    const char* what;
    bool horizontal;
    TextAlignment alignment;
    // Whether the group sets the children's size on that axis; otherwise they keep their own.
    bool controlWidth, controlHeight;
    std::vector<Slot> boxes;
};

class LineLayout : public Layout, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineLayout, PlacesItsChildrenWhereTheyWereWorkedOutByHand) {
    const LineCase& c = GetParam();
    engine::GameObject& g = Group().gameObject();
    engine::HorizontalOrVerticalLayoutGroup* line = nullptr;
    if (c.horizontal) line = &g.AddComponent<engine::HorizontalLayoutGroup>();
    else line = &g.AddComponent<engine::VerticalLayoutGroup>();
    // The order is left, right, top, bottom.
    line->padding = {10, 0, 5, 0};
    line->spacing = 4;
    line->childAlignment = c.alignment;
    line->controlChildWidth = c.controlWidth;
    line->controlChildHeight = c.controlHeight;
    Children({{50, 40}, {60, 30}, {70, 20}});
    ExpectBoxes(c.boxes, c.what);
}

// The whole line is aligned along its axis and each child by itself across it. Middle centre in a
// row: x starts at 10 + (390 - 188) / 2 = 111, and the 40-high child sits at 5 + (295 - 40) / 2 =
// 132.5. With the width controlled, the three share 390 less two gaps of 4: 382 / 3 = 127.3333. In
// a column at the lower left, the first child is at 300 - 98 = 202.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineLayout,
    ::testing::Values(
        LineCase{"row, upper left", true, TextAlignment::UpperLeft, false, false,
                 {{10, 5, 50, 40}, {64, 5, 60, 30}, {128, 5, 70, 20}}},
        LineCase{"row, middle centre", true, TextAlignment::MiddleCenter, false, false,
                 {{111, 132.5f, 50, 40}, {165, 137.5f, 60, 30}, {229, 142.5f, 70, 20}}},
        LineCase{"row, lower right", true, TextAlignment::LowerRight, false, false,
                 {{212, 260, 50, 40}, {266, 270, 60, 30}, {330, 280, 70, 20}}},
        LineCase{"row sharing the width and filling the height", true, TextAlignment::LowerRight, true, true,
                 {{10, 5, 127.3333f, 295}, {141.3333f, 5, 127.3333f, 295}, {272.6667f, 5, 127.3333f, 295}}},
        LineCase{"column, upper centre", false, TextAlignment::UpperCenter, false, false,
                 {{180, 5, 50, 40}, {175, 49, 60, 30}, {170, 83, 70, 20}}},
        LineCase{"column, lower left", false, TextAlignment::LowerLeft, false, false,
                 {{10, 202, 50, 40}, {10, 246, 60, 30}, {10, 280, 70, 20}}},
        LineCase{"column filling the width", false, TextAlignment::MiddleRight, true, false,
                 {{10, 103.5f, 390, 40}, {10, 147.5f, 390, 30}, {10, 181.5f, 390, 20}}}));

// Five children in cells of 100 x 50, 10 across and 5 down apart, inside a padding of 10
// all round: the inner box is 380 x 280, which holds three cells in a row.
struct GridCase {
    const char* what;
    GridConstraint constraint;
    // Columns or rows, depending on the constraint. The flexible cases pass 0, as their count
    // comes from the space there is.
    int count;
    // Where the first child goes inside the block of cells. Where the block goes inside the group
    // is the alignment's business, so the two are varied separately.
    GridCorner corner;
    // The direction filled first: along a row, or down a column.
    GridAxis axis;
    TextAlignment alignment;
    glm::vec2 cell;
    std::vector<Slot> boxes;
};

class GridLayout : public Layout, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridLayout, PlacesItsChildrenWhereTheyWereWorkedOutByHand) {
    const GridCase& c = GetParam();
    auto& grid = Group().gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.padding = {10, 10, 10, 10};
    grid.cellSize = c.cell;
    grid.spacing = {10, 5};
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    grid.childAlignment = c.alignment;
    // Children keep no size of their own: the cell gives it.
    Children({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    ExpectBoxes(c.boxes, c.what);
}

constexpr glm::vec2 kCell{100, 50};

// A row of three takes 3 x 100 + 2 x 10 = 320 of 380 and a fourth cell would need 430, so the
// flexible grid has three columns. Fixed at two rows, five children need three columns. Starting
// at the upper right swaps x within a row but leaves the block at the left. The centred block
// starts at 10 + (380 - 210) / 2 = 95 and 10 + (280 - 160) / 2 = 70. Cells of 500 do not fit at
// all, yet one column remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridLayout,
    ::testing::Values(
        GridCase{"flexible: three fit in a row", GridConstraint::Flexible, 0, GridCorner::UpperLeft, GridAxis::Horizontal,
                 TextAlignment::UpperLeft, kCell,
                 {{10, 10, 100, 50}, {120, 10, 100, 50}, {230, 10, 100, 50}, {10, 65, 100, 50}, {120, 65, 100, 50}}},
        GridCase{"two columns", GridConstraint::FixedColumnCount, 2, GridCorner::UpperLeft, GridAxis::Horizontal,
                 TextAlignment::UpperLeft, kCell,
                 {{10, 10, 100, 50}, {120, 10, 100, 50}, {10, 65, 100, 50}, {120, 65, 100, 50}, {10, 120, 100, 50}}},
        GridCase{"two rows filled row by row", GridConstraint::FixedRowCount, 2, GridCorner::UpperLeft, GridAxis::Horizontal,
                 TextAlignment::UpperLeft, kCell,
                 {{10, 10, 100, 50}, {120, 10, 100, 50}, {230, 10, 100, 50}, {10, 65, 100, 50}, {120, 65, 100, 50}}},
        GridCase{"two rows filled column by column", GridConstraint::FixedRowCount, 2, GridCorner::UpperLeft,
                 GridAxis::Vertical, TextAlignment::UpperLeft, kCell,
                 {{10, 10, 100, 50}, {10, 65, 100, 50}, {120, 10, 100, 50}, {120, 65, 100, 50}, {230, 10, 100, 50}}},
        GridCase{"two columns from the upper right", GridConstraint::FixedColumnCount, 2, GridCorner::UpperRight,
                 GridAxis::Horizontal, TextAlignment::UpperLeft, kCell,
                 {{120, 10, 100, 50}, {10, 10, 100, 50}, {120, 65, 100, 50}, {10, 65, 100, 50}, {120, 120, 100, 50}}},
        GridCase{"two columns from the lower left", GridConstraint::FixedColumnCount, 2, GridCorner::LowerLeft,
                 GridAxis::Horizontal, TextAlignment::UpperLeft, kCell,
                 {{10, 120, 100, 50}, {120, 120, 100, 50}, {10, 65, 100, 50}, {120, 65, 100, 50}, {10, 10, 100, 50}}},
        GridCase{"two columns from the lower right", GridConstraint::FixedColumnCount, 2, GridCorner::LowerRight,
                 GridAxis::Horizontal, TextAlignment::UpperLeft, kCell,
                 {{120, 120, 100, 50}, {10, 120, 100, 50}, {120, 65, 100, 50}, {10, 65, 100, 50}, {120, 10, 100, 50}}},
        GridCase{"flexible down: two cells of 100 fit in a column", GridConstraint::Flexible, 0, GridCorner::UpperLeft,
                 GridAxis::Vertical, TextAlignment::UpperLeft, {100, 100},
                 {{10, 10, 100, 100}, {10, 115, 100, 100}, {120, 10, 100, 100}, {120, 115, 100, 100}, {230, 10, 100, 100}}},
        GridCase{"two columns centred: a block of 210 x 160", GridConstraint::FixedColumnCount, 2, GridCorner::UpperLeft,
                 GridAxis::Horizontal, TextAlignment::MiddleCenter, kCell,
                 {{95, 70, 100, 50}, {205, 70, 100, 50}, {95, 125, 100, 50}, {205, 125, 100, 50}, {95, 180, 100, 50}}},
        GridCase{"flexible with cells wider than the group: one column", GridConstraint::Flexible, 0, GridCorner::UpperLeft,
                 GridAxis::Horizontal, TextAlignment::UpperLeft, {500, 50},
                 {{10, 10, 500, 50}, {10, 65, 500, 50}, {10, 120, 500, 50}, {10, 175, 500, 50}, {10, 230, 500, 50}}},
        GridCase{"more columns than children: one row", GridConstraint::FixedColumnCount, 8, GridCorner::UpperRight,
                 GridAxis::Horizontal, TextAlignment::UpperRight, {60, 50},
                 // a block of 5 x 60 + 4 x 10 = 340 against the right edge, filled from the right
                 {{330, 10, 60, 50}, {260, 10, 60, 50}, {190, 10, 60, 50}, {120, 10, 60, 50}, {50, 10, 60, 50}}}));

TEST_F(Layout, InactiveChildrenAreSkippedAndLeaveNoGap) {
    auto& row = Group().gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 4;
    Children({{50, 40}, {60, 30}, {70, 20}});
    children[1]->SetActive(false);
    engine::LayoutService::Of(world).LayOut();
    // The 60-wide child counts neither its width nor a gap: 50 + 4 = 54.
    test::ExpectRect(children[2]->GetComponent<engine::RectTransform>()->WorldRect(), {340 + 54, 1110 - 20, 70, 20});
    // The preferred width leaves it out as well: 50 + 4 + 70.
    EXPECT_FLOAT_EQ(row.PreferredSize().x, 124.0f);

    children[1]->SetActive(true);
    engine::LayoutService::Of(world).LayOut();
    // Back in its place, it moves the third child to 50 + 4 + 60 + 4 = 118.
    test::ExpectRect(children[2]->GetComponent<engine::RectTransform>()->WorldRect(), {340 + 118, 1110 - 20, 70, 20});
}

TEST_F(Layout, AGroupOnAnInactiveObjectIsLeftAloneUntilItShows) {
    auto& column = Group().gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {0, 0, 10, 0};
    Children({{50, 40}});
    Group().gameObject().SetActive(false);
    ui.Gather();
    auto& child = *children[0]->GetComponent<engine::RectTransform>();
    // A draw has passed, yet the child still has the position it was made with; the top padding of
    // 10 is not applied until the group shows.
    test::ExpectNear(child.anchoredPosition(), {0, 0});
    Group().gameObject().SetActive(true);
    ui.Gather();
    test::ExpectRect(child.WorldRect(), {340, 1110 - 10 - 40, 50, 40});
}

// A scroll view's content: anchored across the top of a 400 x 600 viewport and pivoted at its
// top, so a fitted height grows downwards.
class FittedList : public Layout {
protected:
    FittedList() {
        engine::RectTransform& view = Element("View", canvas, {0, 0}, {400, 600});
        view.gameObject().AddComponent<engine::Image>();
        scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        group = &Element("Content", view.gameObject(), {0, 0}, {0, 0});
        // Anchored to both top corners with a size of 0, the content takes the viewport's full
        // width of 400 and no height until it is fitted.
        group->SetAnchors({0, 1}, {1, 1});
        group->SetPivot({0.5f, 1});
        // With this position the pivot lies on the middle of the viewport's top edge: x = 540, y =
        // 960 + 300 = 1260.
        group->SetAnchoredPosition({0, 0});
        scroll->content = group;
        fitter = &group->gameObject().AddComponent<engine::ContentSizeFitter>();
        // Only the height is fitted here; tests that want the width fitted switch that on
        // themselves.
        fitter->verticalFit = engine::FitMode::PreferredSize;
    }
    engine::ScrollRect* scroll = nullptr;
    engine::ContentSizeFitter* fitter = nullptr;
};

TEST_F(FittedList, AColumnsHeightFollowsItsChildren) {
    auto& column = group->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {0, 0, 10, 10};
    column.spacing = 5;
    column.controlChildWidth = true;
    for (int i = 0; i < 4; ++i) Child({10, 80});
    ui.Gather();
    // 10 + 4 x 80 + 3 x 5 + 10, hanging from the viewport's top edge (1260) with the full width.
    test::ExpectRect(group->WorldRect(), {340, 1260 - 355, 400, 355});
    // Three rows of 80 with their gaps come before the fourth child: 3 x 85 = 255, below a padding
    // of 10. Its width is the viewport's 400 and not its own 10, because the column controls it.
    test::ExpectRect(children[3]->GetComponent<engine::RectTransform>()->WorldRect(), {340, 1260 - 10 - 255 - 80, 400, 80});

    // Rows that come and go resize the content at the next draw.
    children[0]->SetActive(false);
    // One row goes and two come, so five are showing, in the order they were made.
    Child({10, 80});
    Child({10, 80});
    ui.Gather();
    EXPECT_FLOAT_EQ(group->rect().height, 10 + 5 * 80 + 4 * 5 + 10);
    // The second child is now the first one showing, so it sits right under the top padding.
    test::ExpectRect(children[1]->GetComponent<engine::RectTransform>()->WorldRect(), {340, 1260 - 10 - 80, 400, 80});
}

TEST_F(FittedList, AGridOfFiftySlotsIsSizedBothWays) {
    auto& grid = group->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.padding = {20, 20, 20, 20};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 5;
    fitter->horizontalFit = engine::FitMode::PreferredSize;
    for (int i = 0; i < 50; ++i) Child({1, 1});
    ui.Gather();
    // 5 x 100 + 4 x 10 + 40 wide, 10 rows: 10 x 100 + 9 x 10 + 40 high; centred on the
    // viewport's middle (540) by its pivot.
    test::ExpectRect(group->WorldRect(), {540 - 290, 1260 - 1130, 580, 1130});
    // The last slot is in column 4 and row 9, counted from 0: 4 x 110 = 440 across and 9 x 110 =
    // 990 down, inside the padding of 20.
    test::ExpectRect(children[49]->GetComponent<engine::RectTransform>()->WorldRect(),
                     {540 - 290 + 20 + 440, 1260 - 20 - 990 - 100, 100, 100});
    // The first line describes the content itself; the 50 slots follow and are cut off. The cells
    // are given as columns x rows.
    const std::string dump = engine::DumpUiTree(group->gameObject());
    EXPECT_EQ(dump.substr(0, dump.find('\n')),
              "Content rect=(250, 130, 580, 1130) | fit width height | grid layout cell=(100, 100) cells=5x10");
}

TEST_F(FittedList, AFlexibleGridKeepsItsWidthAndFitsItsRowsToIt) {
    auto& grid = group->gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {120, 100};
    // Asking for a fitted width has no effect on a flexible grid here: its column count comes from
    // its width, so the width has to be given from outside.
    fitter->horizontalFit = engine::FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) Child({1, 1});
    ui.Gather();
    // 400 wide holds three cells a row: three rows.
    test::ExpectRect(group->WorldRect(), {340, 1260 - 300, 400, 300});
}

TEST_F(FittedList, AScrollViewMeasuresSlotsAddedInTheSameFrame) {
    auto& column = group->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    for (int i = 0; i < 12; ++i) Child({400, 100});
    // No draw in between: the scroll view lays its content out before measuring it.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(group->rect().height, 1200.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    // The bottom of the content sits on the viewport's bottom (660): the last slot shows.
    test::ExpectRect(children[11]->GetComponent<engine::RectTransform>()->WorldRect(), {340, 660, 400, 100});
    (void)column;
}

TEST_F(Layout, ASettledLayoutWritesNothing) {
    auto& grid = Group().gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {50, 50};
    Children({{1, 1}, {1, 1}, {1, 1}});
    // The first draw places the children; the positions kept after it are what later draws must
    // leave alone.
    ui.Gather();
    std::vector<glm::vec3> before;
    for (engine::GameObject* c : children) before.push_back(c->transform().localPosition());
    const std::string dump = engine::DumpUi(world);
    for (int i = 0; i < 3; ++i) ui.Gather();
    // Compared exactly, so even a tiny drift from placing the same child again would be caught.
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->transform().localPosition(), before[i]);
    EXPECT_EQ(engine::DumpUi(world), dump);
}

TEST_F(Layout, PointersHitSlotsWhereTheLayoutPutThem) {
    auto& column = Group().gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 10;
    for (int i = 0; i < 3; ++i) Child({400, 90}).AddComponent<engine::Image>();
    // No draw yet: the hit test lays the column out first. The third slot spans 1110-200-90 up.
    EXPECT_EQ(ui.Raycast({540, 1110 - 245}), children[2]);
    // The first slot ends at 90 and the second starts at 100. Only the slots are given an image in
    // this test.
    EXPECT_EQ(ui.Raycast({540, 1110 - 95}), nullptr); // in the gap between the first two
}

TEST_F(Layout, AScriptedClickAimsAtASlotWhereTheLayoutWillPutIt) {
    auto& column = Group().gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 10;
    int clicks = 0;
    std::vector<engine::EventToken> tokens;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& slot = Child({400, 90});
        slot.AddComponent<engine::Image>();
        // The right slot adds 1 and the others 100, so a total of 1 means that the third button
        // was pressed once and neither of the others at all. The index is captured by value
        // because the loop variable changes.
        tokens.push_back(slot.AddComponent<engine::Button>().onClick.Add([&clicks, i] { clicks += i == 2 ? 1 : 100; }));
    }
    // A list shown with its popup: no layout pass since its group came on.
    Group().gameObject().SetActive(false);
    // Draws once while the group is hidden, so that showing it again leaves a layout that has not
    // been done yet. The click itself has to do it before it works out where to press.
    ui.Gather();
    Group().gameObject().SetActive(true);
    EXPECT_EQ(ui.Click("Child2"), engine::PointerResult::Done);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Layout, ADumpOfAListShowsItWhereItsGroupPutsIt) {
    auto& column = Group().gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 10;
    Children({{400, 90}, {400, 90}});
    Group().gameObject().SetActive(false);
    ui.Gather();
    Group().gameObject().SetActive(true);  // shown with its popup, before any draw
    const std::string dump = engine::DumpUiTree(Group().gameObject());
    // The second slot starts 90 + 10 = 100 below the top, so its lower edge is at 1110 - 100 - 90
    // = 920. Before the layout the child would still be in the middle of the group.
    EXPECT_NE(dump.find("Child1 rect=(340, 920, 400, 90)"), std::string::npos) << dump;
}

using test::BuildScene;

TEST_F(Layout, ScenesAuthorLayoutsAndBadValuesAreNamed) {
    ASSERT_EQ(BuildScene(world, R"({"objects": [{"name": "Menu", "components": [{"type": "engine.Canvas"}], "children": [
        {"name": "List", "components": [
          {"type": "engine.RectTransform", "sizeDelta": [300, 300]},
          {"type": "engine.GridLayoutGroup", "padding": {"left": 10, "top": 20}, "cellSize": [90, 90],
           "spacing": [5, 5], "startCorner": "UpperRight", "startAxis": "Vertical",
           "constraint": "FixedRowCount", "constraintCount": 2, "childAlignment": "MiddleCenter"},
          {"type": "engine.ContentSizeFitter", "verticalFit": "PreferredSize"}]},
        {"name": "Row", "components": [
          {"type": "engine.HorizontalLayoutGroup", "spacing": 8, "controlChildHeight": true}]},
        {"name": "Column", "components": [{"type": "engine.VerticalLayoutGroup", "controlChildWidth": true}]}]}]})"),
              "");
    // The scene is built detached, so its roots are activated here, from a copy of the list
    // because activation works on the scene itself.
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.activeScene().roots())) world.Activate(*root);
    ASSERT_NE(world.FindObject("List"), nullptr);
    const auto* grid = world.FindObject("List")->GetComponent<engine::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    // The scene gives only left and top; the sides left out count as 0.
    EXPECT_EQ(grid->padding, (engine::RectOffset{10, 0, 20, 0}));
    EXPECT_EQ(grid->startCorner, GridCorner::UpperRight);
    EXPECT_EQ(grid->startAxis, GridAxis::Vertical);
    EXPECT_EQ(grid->constraint, GridConstraint::FixedRowCount);
    EXPECT_EQ(grid->constraintCount, 2);
    EXPECT_EQ(grid->childAlignment, TextAlignment::MiddleCenter);
    EXPECT_EQ(world.FindObject("List")->GetComponent<engine::ContentSizeFitter>()->verticalFit, engine::FitMode::PreferredSize);
    EXPECT_FLOAT_EQ(world.FindObject("Row")->GetComponent<engine::HorizontalLayoutGroup>()->spacing, 8.0f);
    EXPECT_TRUE(world.FindObject("Row")->GetComponent<engine::HorizontalLayoutGroup>()->controlChildHeight);
    EXPECT_TRUE(world.FindObject("Column")->GetComponent<engine::VerticalLayoutGroup>()->controlChildWidth);

    struct Bad {
        const char* component;
        // Parts the message must contain: mostly the field, and the bad key or value. A padding
        // given as a list must be answered with the name of a side.
        std::vector<std::string> named;
    };
    for (const Bad& c : std::vector<Bad>{
             {R"({"type": "engine.GridLayoutGroup", "padding": {"left": 1, "middle": 2}})", {"Slots", "padding", "middle"}},
             {R"({"type": "engine.GridLayoutGroup", "padding": [1, 2, 3, 4]})", {"padding", "left"}},
             {R"({"type": "engine.GridLayoutGroup", "padding": {"top": "wide"}})", {"padding", "top", "not a number"}},
             {R"({"type": "engine.GridLayoutGroup", "constraint": "FixedColumns"})", {"constraint", "FixedColumns"}},
             {R"({"type": "engine.GridLayoutGroup", "startCorner": "Middle"})", {"startCorner", "Middle"}},
             {R"({"type": "engine.VerticalLayoutGroup", "spacing": "tight"})", {"VerticalLayoutGroup", "spacing"}},
             {R"({"type": "engine.ContentSizeFitter", "verticalFit": "MinSize"})", {"verticalFit", "MinSize"}},
         }) {
        SCOPED_TRACE(c.component);
        std::string error = BuildScene(world, std::string(R"({"objects": [{"name": "Slots", "components": [)") + c.component + "]}]}");
        // An empty text means that the scene was accepted, so there would be no message to search.
        ASSERT_FALSE(error.empty());
        for (const std::string& part : c.named) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST_F(Layout, UnusableGridValuesAreWarnedOfAndMadeSafe) {
    engine::LogCapture log;
    ASSERT_EQ(BuildScene(world, R"({"objects": [{"name": "Menu", "components": [{"type": "engine.Canvas"}], "children": [
        {"name": "Slots", "components": [{"type": "engine.GridLayoutGroup", "constraint": "FixedColumnCount",
                                          "constraintCount": 0, "cellSize": [-5, 50]}]}]}]})"),
              "");
    for (engine::GameObject* root : std::vector<engine::GameObject*>(world.activeScene().roots())) world.Activate(*root);
    EXPECT_TRUE(log.Contains("GridLayoutGroup \"Slots\": constraintCount must be at least 1"));
    EXPECT_TRUE(log.Contains("GridLayoutGroup \"Slots\": cellSize must not be negative"));
    const auto& grid = *world.FindObject("Slots")->GetComponent<engine::GridLayoutGroup>();
    // A column count of 0 is treated as 1, so three children make one column of three rows. Using
    // the 0 as it stands would mean dividing by zero to find the rows.
    EXPECT_EQ(grid.FilledCells(3), glm::ivec2(1, 3));
}

} // namespace
