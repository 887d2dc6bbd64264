/*
 * Checks where the layout groups, the content fitter and the scroll view put their elements, by
 * reading screen rects once the layout has run. Each test builds a small canvas, lets a frame step
 * or a forced canvas update place things, and compares the result with pixels worked out by hand.
 * The grid cases run through one table-driven test, the list tests share a fixture that has
 * already stepped a frame, and the last two tests build rows of their own. Screen y grows upwards,
 * so scrolling down a list moves its items to a higher y.
 */
#include "UiFixture.hpp"

#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/UiBuilder.hpp"

#include <vector>

namespace {
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    // Columns or rows, depending on the constraint. The flexible case passes 0 and lets the width
    // decide: of the 380 left beside the padding, three cells need 320 and four would need 430, so
    // three fit.
    int count;
    TextAnchor alignment;
    // Corners step 110 across and 55 down from (220, 540). Centring halves the slack of the padded
    // width, 380 - 320 = 60, so the first column moves 30 in, to 250. At the bottom, three rows
    // take 160 and there is no lower padding, so they start at 250 + 160 = 410. A single row is
    // not wrapped and runs on past the grid's right edge at 600.
    std::vector<Vector2> topLefts; // of the five active cells, in screen pixels
};

// The grid's rect spans x 200..600 and y 250..550; padding left 20, top 10; cells 100 x 50,
// spacing 10 x 5.
const GridCase kGridCases[] = {
    {"three columns",
     GridLayoutGroup::Constraint::FixedColumnCount,
     3,
     TextAnchor::UpperLeft,
     {{220, 540}, {330, 540}, {440, 540}, {220, 485}, {330, 485}}},
    {"three columns centred",
     GridLayoutGroup::Constraint::FixedColumnCount,
     3,
     TextAnchor::UpperCenter,
     {{250, 540}, {360, 540}, {470, 540}, {250, 485}, {360, 485}}},
    {"as many columns as fit",
     GridLayoutGroup::Constraint::Flexible,
     0,
     TextAnchor::UpperLeft,
     {{220, 540}, {330, 540}, {440, 540}, {220, 485}, {330, 485}}},
    {"one row",
     GridLayoutGroup::Constraint::FixedRowCount,
     1,
     TextAnchor::UpperLeft,
     {{220, 540}, {330, 540}, {440, 540}, {550, 540}, {660, 540}}},
    {"two columns at the bottom",
     GridLayoutGroup::Constraint::FixedColumnCount,
     2,
     TextAnchor::LowerLeft,
     {{220, 410}, {330, 410}, {220, 355}, {330, 355}, {220, 300}}},
};

class GridPlacement : public UiFixture, public ::testing::WithParamInterface<GridCase> {};
} // namespace

TEST_P(GridPlacement, PlacesActiveCellsInRows) {
    const GridCase& c = GetParam();
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* grid = MakeRect("Grid", canvas->transform, {400, 400}, {400, 300});
    auto* layout = grid->gameObject->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 5};
    layout->padding.left = 20;
    layout->padding.top = 10;
    layout->constraint = c.constraint;
    layout->constraintCount = c.count;
    layout->childAlignment = c.alignment;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) {
        RectTransform* cell = MakeRect("Cell" + std::to_string(i), grid->transform, {}, {10, 10});
        cell->pivot = {0, 0}; // the grid places by rect, whatever the pivot
        // An inactive cell gets no slot and leaves no gap: Cell3 follows Cell1 directly, so five
        // corners are expected for six children.
        if (i == 2)
            cell->gameObject->SetActive(false);
        else
            cells.push_back(cell);
    }
    Engine::Step(1.0f / 60);

    // The loop reads both lists by one index, so a difference in length has to end the test here.
    ASSERT_EQ(cells.size(), c.topLefts.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Rect r = cells[i]->GetScreenRect();
        EXPECT_FLOAT_EQ(r.x, c.topLefts[i].x) << "cell " << i;
        EXPECT_FLOAT_EQ(r.yMax(), c.topLefts[i].y) << "cell " << i;
        // The cells were made 10 x 10, so this shows that the grid sets their size as well as
        // their place.
        EXPECT_FLOAT_EQ(r.width, 100) << "cell " << i;
        EXPECT_FLOAT_EQ(r.height, 50) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GridPlacement, ::testing::ValuesIn(kGridCases),
                         [](const auto& test) {
                             std::string name = test.param.name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "one row" becomes one_row. Two case names must still
                             // differ after this. The cast matters because isalnum is undefined
                             // for a negative char.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

namespace {
// A 300 x 200 scroll view (x 490..790, y 260..460) over a column of six 50-high buttons.
struct ScrollList : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> items;
    // Shared by all six buttons, so 0 means that none of them was clicked.
    int clicks = 0;

    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("MapScroll", canvas->transform, {640, 360}, {300, 200});
        view->gameObject->AddComponent<RectMask2D>();
        content = MakeRect("Content", view->transform, {}, {0, 0});
        // Both anchors lie on the view's top edge and span its width, so a size of 0 across means
        // as wide as the view. The pivot at the top makes the fitted height grow downwards.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        auto* column = content->gameObject->AddComponent<VerticalLayoutGroup>();
        column->spacing = 10;
        column->padding.top = column->padding.bottom = 5;
        column->childControlWidth = true;
        content->gameObject->AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 6; ++i)
            items.push_back(
                MakeButton("Item" + std::to_string(i), content->transform, {}, {10, 50}, clicks));
        scroll = view->gameObject->AddComponent<ScrollRect>();
        scroll->content = content;
        // Sizes the content and places the buttons, so each test starts from a finished layout at
        // the top of the list.
        Engine::Step(1.0f / 60);
    }
    float ItemTop(int i) const {
        return RectTransform::On(items[i]->gameObject)->GetScreenRect().yMax();
    }
};
} // namespace

TEST_F(ScrollList, ContentFitsItsColumn) {
    Rect c = content->GetScreenRect();
    // The sum is 360, which leaves 160 to scroll in the 200-high view.
    EXPECT_FLOAT_EQ(c.height, 5 + 6 * 50 + 5 * 10 + 5);
    EXPECT_FLOAT_EQ(c.yMax(), 460);
    Rect first = RectTransform::On(items[0]->gameObject)->GetScreenRect();
    EXPECT_FLOAT_EQ(first.x, 490);
    EXPECT_FLOAT_EQ(first.width, 300);
    EXPECT_FLOAT_EQ(ItemTop(0), 455);
    EXPECT_FLOAT_EQ(ItemTop(1), 395);
}

TEST_F(ScrollList, WheelAndDragMoveTheContentWithinItsEdges) {
    EventSystem::Scroll({640, 360}, {0, -1}); // one notch down
    EXPECT_FLOAT_EQ(ItemTop(0), 495);
    // The first notch moved the list by 40, which leaves 120 of its 160. Ten more notches ask for
    // far more than that and must stop at the edge.
    EventSystem::Scroll({640, 360}, {0, -10});
    EXPECT_FLOAT_EQ(content->GetScreenRect().y, 260); // bottom edge reached
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EventSystem::Scroll({640, 360}, {0, 20});
    EXPECT_FLOAT_EQ(ItemTop(0), 455);

    EventSystem::Drag({640, 330}, {0, 30});
    EventSystem::EndDrag({640, 330});
    EXPECT_FLOAT_EQ(ItemTop(0), 485);
    EventSystem::Scroll({100, 100}, {0, -1}); // not over the list
    EXPECT_FLOAT_EQ(ItemTop(0), 485);
}

TEST_F(ScrollList, NormalizedPositionRunsFromTopToBottom) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0.5f); // 160 of room: halfway is 80 down the list
    EXPECT_FLOAT_EQ(ItemTop(0), 535);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->GetScreenRect().y, 260);
}

TEST_F(ScrollList, DraggingTheListIsNotATapOnAnItem) {
    // The drag lifts Item0 from y 405..455 to 425..475, so the release at 450 is still over the
    // pressed button and only the drag keeps it from clicking. Item0 also still covers y 430 for
    // the plain click that follows.
    EventSystem::PointerDown({640, 430});
    EventSystem::Drag({640, 450}, {0, 20});
    EventSystem::PointerUp({640, 450});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Click({640, 430}), items[0]->gameObject);
}

TEST_F(ScrollList, ItemsOutsideTheViewTakeNoTaps) {
    // Item5 lies at y 105..155, below the view.
    EXPECT_EQ(EventSystem::Click({640, 130}), nullptr);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollList, RemovedItemsShrinkTheContentAndPullItBackInside) {
    // At the bottom the content spans y 260..620. With two buttons left it is 120 high, and
    // hanging from 620 it would lie wholly above the view, so the step has to move it as well as
    // shrink it.
    EventSystem::Scroll({640, 360}, {0, -10});
    for (int i = 2; i < 6; ++i)
        Destroy(items[i]->gameObject);
    Engine::Step(1.0f / 60);
    EXPECT_FLOAT_EQ(content->GetScreenRect().height, 5 + 2 * 50 + 10 + 5);
    EXPECT_FLOAT_EQ(content->GetScreenRect().yMax(), 460); // shorter than the view: back at the top
}

TEST_F(UiFixture, RowSharesItsWidthWhenItControlsTheChildren) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* row = MakeRect("Row", canvas->transform, {640, 100}, {330, 40});
    auto* layout = row->gameObject->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 15;
    layout->childControlWidth = true;
    layout->childAlignment = TextAnchor::MiddleLeft;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(MakeRect("Cell" + std::to_string(i), row->transform, {}, {10, 20}));
    // Runs the layout without a frame step. The two gaps take 30 of the 330, and the other 300 is
    // split into three widths of 100, so cells start 115 apart from the row's left edge at 475.
    Canvas::ForceUpdateCanvases();
    for (int i = 0; i < 3; ++i) {
        Rect r = cells[i]->GetScreenRect();
        EXPECT_FLOAT_EQ(r.x, 475 + i * 115.0f);
        EXPECT_FLOAT_EQ(r.width, 100);
        EXPECT_FLOAT_EQ(r.y, 90); // 20 high, centred in the 40-high row
    }
}

// The builder's sideways list: its content grows along the row and only a sideways drag moves
// it.
TEST_F(UiFixture, ABuiltSidewaysScrollViewFitsItsRowAndScrollsAlongIt) {
    Canvas* canvas = UiBuilder::RootCanvas("Canvas", 0);
    const auto list = UiBuilder::ScrollView<HorizontalLayoutGroup>(
        "Row", "Items", canvas->transform, Place::Centered({0, 0}, {300, 100}), Color::clear(),
        UiBuilder::ScrollAxis::Horizontal);
    list.layout->spacing = 10;
    for (int i = 0; i < 4; ++i)
        UiBuilder::Element("Item" + std::to_string(i), list.content()->transform,
                           Place::Centered({0, 0}, {100, 50}));
    Engine::Step(1.0f / 60);
    const RectTransform* items = UiBuilder::RectOf(list.content());
    EXPECT_FLOAT_EQ(items->GetScreenRect().width, 4 * 100 + 3 * 10);
    EXPECT_FLOAT_EQ(items->GetScreenRect().x, 490); // the view spans x 490..790

    EventSystem::Drag({640, 360}, {0, -40});
    EventSystem::EndDrag({640, 360});
    EXPECT_FLOAT_EQ(items->GetScreenRect().x, 490);
    EXPECT_FLOAT_EQ(items->GetScreenRect().height, 100) << "the row fills the view's height";
    // The items are 130 wider than the view, so a drag of 60 is applied in full: 490 - 60 = 430.
    EventSystem::Drag({640, 360}, {-60, 0});
    EventSystem::EndDrag({640, 360});
    EXPECT_FLOAT_EQ(items->GetScreenRect().x, 430);
}
