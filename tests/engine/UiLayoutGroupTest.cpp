// Layout groups and content size fitting: where children land and how big they are made.
#include "tests/engine/UiFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/ContentSizeFitter.h"
#include "engine/ui/core/LayoutElement.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <vector>

using namespace Engine;

namespace {

// Left and top of a child measured from the group's upper-left corner, and its size.
struct Placed {
    float left, top, width, height;
};

// Each test adds a layout component and children to the group, then compares places through
// ExpectPlaced or At. Both run the layout themselves, so such a test needs no frame of its own.
class UiLayoutGroupTest : public Testing::UiFixture {
protected:
    using Axis = RectTransform::Axis;

    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        group = MakeRect(ObjectOf(canvas), "Group", {400, 600});
    }

    RectTransform* AddChild(Vector2 size, const char* name = "Item") {
        return MakeRect(ObjectOf(group), name, size);
    }

    // The child's own 10 x 10 size differs from the sizes asked for, so a group that ignores the
    // element shows up in the results. Only the chosen axis is set on the element, and the other
    // keeps its defaults.
    LayoutElement* AddElement(float min, float preferred, float flexible, Axis axis = Axis::Horizontal) {
        auto* child = AddChild({10, 10});
        auto* element = child->GetGameObject().AddComponent<LayoutElement>();
        if (axis == Axis::Horizontal) {
            element->SetMinWidth(min);
            element->SetPreferredWidth(preferred);
            element->SetFlexibleWidth(flexible);
        } else {
            element->SetMinHeight(min);
            element->SetPreferredHeight(preferred);
            element->SetFlexibleHeight(flexible);
        }
        return element;
    }

    // The index counts all children of the group, including those the layout skips. World y runs
    // upwards while the expected tops run downwards, so the top is the difference of the two upper
    // edges. The group spans y 660 to 1260, and a child whose upper edge is at 1240 has top 20.
    Placed At(size_t index) {
        UiSystem::LayoutNow();
        Rect groupRect = group->WorldRect();
        Rect r = group->GetGameObject().Child(index)->GetComponent<RectTransform>()->WorldRect();
        return {r.x - groupRect.x, groupRect.yMax() - r.yMax(), r.width, r.height};
    }

    void ExpectPlaced(size_t index, Placed expected) {
        // The checks below are shared by many calls, so the trace is what tells a reader which
        // child failed.
        SCOPED_TRACE(::testing::Message() << "child " << index);
        Placed p = At(index);
        EXPECT_NEAR(p.left, expected.left, 0.01f);
        EXPECT_NEAR(p.top, expected.top, 0.01f);
        EXPECT_NEAR(p.width, expected.width, 0.01f);
        EXPECT_NEAR(p.height, expected.height, 0.01f);
    }

    Canvas* canvas = nullptr;
    RectTransform* group = nullptr; // 400 x 600
};

// Padding is given as left, right, top, bottom, so this is 15 on the left and 20 at the top. The
// tops follow as 20, then 20 + 50 + 10 = 80, then 80 + 80 + 10 = 170. Sizes are not controlled, so
// each child keeps its own.
TEST_F(UiLayoutGroupTest, VerticalStacksFromTopWithPaddingAndSpacing) {
    auto* layout = group->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({15, 0, 20, 0});
    layout->SetSpacing(10);
    layout->SetChildForceExpand(false, false);
    AddChild({100, 50});
    AddChild({120, 80});
    AddChild({90, 30});
    ExpectPlaced(0, {15, 20, 100, 50});
    ExpectPlaced(1, {15, 80, 120, 80});
    ExpectPlaced(2, {15, 170, 90, 30});
}

// Force expand is never set here, so the test relies on it being on by default. Without it, the
// children would have no reason to share the whole width.
TEST_F(UiLayoutGroupTest, HorizontalForceExpandSharesWidthEvenly) {
    auto* layout = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding({10, 10, 0, 0});
    layout->SetSpacing(20);
    layout->SetControlChildSize(true, false);
    for (int i = 0; i < 3; ++i)
        AddChild({50, 40});
    // From the 400 go 20 for the two paddings and 40 for the two gaps, which leaves 113.33 for
    // each child. Height is not controlled and stays 40.
    float width = (400 - 20 - 40) / 3.f;
    for (size_t i = 0; i < 3; ++i)
        ExpectPlaced(i, {10 + i * (width + 20), 0, width, 40});
}

struct ShareCase {
    const char* name;
    float groupWidth;
    float expectedFirst, expectedSecond;
};

class UiLayoutShareTest : public UiLayoutGroupTest, public ::testing::WithParamInterface<ShareCase> {};

// Two children asking min 50 / preferred 100 (rigid) and min 50 / preferred 200 (flexible 1).
TEST_P(UiLayoutShareTest, ControlledSizesFollowMinPreferredAndFlexible) {
    const ShareCase& c = GetParam();
    // The height of 100 plays no part in the checks, as only widths and the second child's left
    // edge are compared.
    group->SetSizeDelta({c.groupWidth, 100});
    auto* layout = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    layout->SetControlChildSize(true, true);
    layout->SetChildForceExpand(false, false);
    AddElement(50, 100, 0);
    AddElement(50, 200, 1);
    EXPECT_NEAR(At(0).width, c.expectedFirst, 0.01f);
    EXPECT_NEAR(At(1).width, c.expectedSecond, 0.01f);
    // With neither padding nor spacing set, the second child starts exactly where the first ends.
    EXPECT_NEAR(At(1).left, c.expectedFirst, 0.01f);
}

// At 500, both get their preferred size and the spare 200 goes to the flexible child. At 200, the
// room is halfway between the minimum total of 100 and the preferred total of 300, so each gets
// half of its own range: 50 + 25 = 75 and 50 + 75 = 125. At 60, nobody goes below the minimum and
// the row runs past the group by 40.
INSTANTIATE_TEST_SUITE_P(Widths, UiLayoutShareTest,
                         ::testing::Values(ShareCase{"Roomy", 500, 100, 400},
                                           ShareCase{"Exact", 300, 100, 200},
                                           ShareCase{"Squeezed", 200, 75, 125},
                                           ShareCase{"BelowMinimum", 60, 50, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AlignCase {
    const char* name;
    TextAnchor alignment;
    float left, top;
};

class UiLayoutAlignTest : public UiLayoutGroupTest, public ::testing::WithParamInterface<AlignCase> {};

// Two 100 x 50 children in a row, not expanded: 200 of the 400 width and 550 of the height free.
TEST_P(UiLayoutAlignTest, LeftoverRoomFollowsChildAlignment) {
    const AlignCase& c = GetParam();
    auto* layout = group->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    // Expansion has to be off, because otherwise the free width would be handed to the children's
    // slots and alignment would have less left to move.
    layout->SetChildForceExpand(false, false);
    layout->SetChildAlignment(c.alignment);
    AddChild({100, 50});
    AddChild({100, 50});
    ExpectPlaced(0, {c.left, c.top, 100, 50});
    ExpectPlaced(1, {c.left + 100, c.top, 100, 50});
}

// The row moves as one block, and the second child stays 100 to the right of the first. Centred,
// it gets half of the free room, 200 / 2 = 100 and 550 / 2 = 275. At the lower right it gets all
// of it, 200 and 550.
INSTANTIATE_TEST_SUITE_P(Anchors, UiLayoutAlignTest,
                         ::testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, 0, 0},
                                           AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, 100, 275},
                                           AlignCase{"LowerRight", TextAnchor::LowerRight, 200, 550}),
                         [](const auto& info) { return std::string(info.param.name); });

// The width is controlled and expanded, so the child's own 10 gives way to 400 - 20 - 30 = 350.
// The height is neither and stays 60.
TEST_F(UiLayoutGroupTest, VerticalControlsWidthToFillPaddedColumn) {
    auto* layout = group->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({20, 30, 0, 0});
    layout->SetControlChildSize(true, false);
    layout->SetChildForceExpand(true, false);
    AddChild({10, 60});
    ExpectPlaced(0, {20, 0, 350, 60});
}

// The fourth child lands at 50, directly below the first, so neither of the two between them adds
// any height. They are still there as children, which is why the last one is at index 3.
TEST_F(UiLayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    auto* layout = group->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpand(false, false);
    AddChild({100, 50});
    AddChild({100, 50})->GetGameObject().SetActive(false);
    AddChild({100, 50})->GetGameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    AddChild({100, 50});
    ExpectPlaced(3, {0, 50, 100, 50});
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    RectTransform::Axis startAxis;
    GridLayoutGroup::Constraint constraint;
    int constraintCount;
    size_t child;
    float left, top;
};

class UiGridLayoutTest : public UiLayoutGroupTest, public ::testing::WithParamInterface<GridCase> {};

// Seven 100 x 100 cells, 10 apart, in a 340-wide group: three fit across.
TEST_P(UiGridLayoutTest, PlacesCellsFromStartCorner) {
    const GridCase& c = GetParam();
    // Three cells and two gaps take 320 of the 340, and a fourth would need 430. The remaining 20
    // shows whether cells are measured from the block or from the group's edge.
    group->SetSizeDelta({340, 600});
    auto* grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.startAxis);
    grid->SetConstraint(c.constraint, c.constraintCount);
    // The children's own 30 x 30 must be overruled by the cell size.
    for (int i = 0; i < 7; ++i)
        AddChild({30, 30});
    ExpectPlaced(c.child, {c.left, c.top, 100, 100});
}

using Corner = GridLayoutGroup::Corner;
using Constraint = GridLayoutGroup::Constraint;
constexpr auto H = RectTransform::Axis::Horizontal;
constexpr auto V = RectTransform::Axis::Vertical;

// Child 4 in rows of three is in the second row and second column, at 110 in both directions. The
// start corner belongs to the block of cells, not to the group. From the upper right the first
// cell is at 220, as the block ends at 320, and from the lower left its top is 220, the last of
// three rows, and not near the bottom of the 600. With columns of two rows, child 3 is the second
// of the second column.
INSTANTIATE_TEST_SUITE_P(
    Cells, UiGridLayoutTest,
    ::testing::Values(
        GridCase{"RowsFromUpperLeft", Corner::UpperLeft, H, Constraint::Flexible, 0, 4, 110, 110},
        GridCase{"LastOfThreeRows", Corner::UpperLeft, H, Constraint::Flexible, 0, 6, 0, 220},
        GridCase{"RowsFromUpperRight", Corner::UpperRight, H, Constraint::Flexible, 0, 0, 220, 0},
        GridCase{"TwoFixedColumns", Corner::UpperLeft, H, Constraint::FixedColumnCount, 2, 3, 110, 110},
        GridCase{"ColumnsOfTwoRows", Corner::UpperLeft, V, Constraint::FixedRowCount, 2, 3, 110, 110},
        GridCase{"RowsFromLowerLeft", Corner::LowerLeft, H, Constraint::Flexible, 0, 0, 0, 220}),
    [](const auto& info) { return std::string(info.param.name); });

// The fitter replaces the group's 600 height by what the list prefers, 10 + 320 + 15 + 10 = 355.
// The layout must therefore report its total before the fitter sets the height.
TEST_F(UiLayoutGroupTest, ContentSizeFitterGrowsWithVerticalList) {
    auto* layout = group->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({0, 0, 10, 10});
    layout->SetSpacing(5);
    layout->SetControlChildSize(true, true);
    layout->SetChildForceExpand(true, false);
    auto* fitter = group->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
        AddElement(0, 80, 0, Axis::Vertical);
    UiSystem::LayoutNow();
    EXPECT_NEAR(group->Size().y, 10 + 4 * 80 + 3 * 5 + 10, 0.01f);
    // Each earlier child takes 80 plus a gap of 5, so the fourth starts at 10 + 255 = 265. This
    // call runs the layout a second time, so the fitted size must also hold when it is computed
    // again. The width of 400 comes from the horizontal expansion.
    ExpectPlaced(3, {0, 10 + 3 * 85, 400, 80});
}

// The column must take the row's size from the row's own layout group, not from its 10 x 10
// rectangle. Along the row widths add up with the gap and padding to 140, while across it the
// tallest child counts, 70 and not 40 + 70, which gives 80.
TEST_F(UiLayoutGroupTest, NestedGroupsAskForTheirChildrenSizes) {
    auto* column = group->GetGameObject().AddComponent<VerticalLayoutGroup>();
    column->SetControlChildSize(true, true);
    column->SetChildForceExpand(false, false);
    auto* row = AddChild({10, 10}, "Row");
    auto* rowLayout = row->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    rowLayout->SetSpacing(10);
    rowLayout->SetPadding({5, 5, 5, 5});
    rowLayout->SetChildForceExpand(false, false);
    MakeRect(ObjectOf(row), "A", {60, 40});
    MakeRect(ObjectOf(row), "B", {60, 70});
    ExpectPlaced(0, {0, 0, 5 + 60 + 10 + 60 + 5, 5 + 70 + 5});
}

// Seven cells at three across need three rows, 150 of cells and 40 of gaps. The column count has
// to come from the width, because the group's starting height of 10 has no room for even one row.
TEST_F(UiLayoutGroupTest, GridAsksForRowsItNeeds) {
    group->SetSizeDelta({340, 10});
    auto* grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    auto* fitter = group->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 7; ++i)
        AddChild({1, 1});
    UiSystem::LayoutNow();
    EXPECT_NEAR(group->Size().y, 3 * 50 + 2 * 20, 0.01f);
}

// The positions are read directly here because ExpectPlaced would run the layout itself and hide a
// frame that did not. The second child is added after the first frame, so only the next one can
// put it at 50.
TEST_F(UiLayoutGroupTest, LayoutRunsEveryFrame) {
    auto* layout = group->GetGameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpand(false, false);
    AddChild({100, 50});
    RunFrames(1);
    AddChild({100, 50});
    RunFrames(1);
    auto* second = group->GetGameObject().Child(1)->GetComponent<RectTransform>();
    EXPECT_NEAR(group->WorldRect().yMax() - second->WorldRect().yMax(), 50, 0.01f);
}

} // namespace
