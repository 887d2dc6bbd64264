/*
 * Checks how canvas units become screen pixels, and which canvases and graphics are drawn in what
 * order. Tests that depend on the screen size set Screen before building their tree, then compare
 * the resulting rectangles in pixels. One scale factor applies to both axes, so a layout keeps its
 * proportions on a narrow or wide screen. Two of the tests look at canvas order and the clipped
 * draw list instead.
 */
#include "UiFixture.hpp"

#include "engine/ui/RectMask2D.hpp"

namespace {
// Screen size with the results expected for it. The scale is the smaller of width / 1280 and
// height / 720, and the canvas is the screen divided by it: 320x240 gives min(0.25, 0.33) = 0.25,
// hence 1280x960.
struct ScreenCase {
    int width, height;
    float scale;
    Vector2 canvasSize;
};

const ScreenCase kScreens[] = {
    {1280, 720, 1, {1280, 720}},  {320, 240, 0.25f, {1280, 960}},
    {3840, 2160, 3, {1280, 720}}, {720, 1280, 0.5625f, {1280, 2275.5556f}},
    {2560, 720, 1, {2560, 720}},
};

class CanvasScaling : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};
} // namespace

TEST_P(CanvasScaling, CornerButtonsStayOnScreenAndTakeTaps) {
    const ScreenCase& c = GetParam();
    Screen::width = c.width;
    Screen::height = c.height;
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale);
    EXPECT_NEAR(Canvas::CanvasSize().x, c.canvasSize.x, 1e-2);
    EXPECT_NEAR(Canvas::CanvasSize().y, c.canvasSize.y, 1e-2);

    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* settings = MakeButton("SettingsButton", canvas->transform, {}, {120, 60}, clicks);
    auto* rt = RectTransform::On(settings->gameObject);
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    // Negative offsets move inward from the {1, 1} corner and scale too: at 320x240 the right edge
    // is 320 - 20 * 0.25 = 315.
    rt->anchoredPosition = {-20, -20};

    Rect r = rt->GetScreenRect();
    EXPECT_NEAR(r.xMax(), c.width - 20 * c.scale, 1e-2);
    EXPECT_NEAR(r.yMax(), c.height - 20 * c.scale, 1e-2);
    EXPECT_NEAR(r.width, 120 * c.scale, 1e-3);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_TRUE(EventSystem::ClickOn(settings->gameObject));
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling, ::testing::ValuesIn(kScreens),
                         [](const auto& test) {
                             return std::to_string(test.param.width) + "x" +
                                    std::to_string(test.param.height);
                         });

TEST_F(UiFixture, StretchedPanelCoversTheWholeScreen) {
    Screen::width = 320;
    Screen::height = 240;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Backdrop", canvas->transform, {}, {});
    panel->StretchToParent();
    EXPECT_EQ(panel->GetScreenRect(), Rect(0, 0, 320, 240));
}

TEST_F(UiFixture, CanvasesDrawInSortingOrder) {
    Canvas* popup = MakeCanvas("Popup", 10);
    Canvas* scene = MakeCanvas("Scene", 0);
    Canvas* loading = MakeCanvas("LoadingCanvas", 10);
    GameObject* nested = GameObject::Create("Nested", scene->transform);
    nested->AddComponent<Canvas>();
    // Equal orders keep creation order, so Popup precedes LoadingCanvas. The nested Canvas gets no
    // entry of its own.
    EXPECT_EQ(Canvas::AllInDrawOrder(), (std::vector<Canvas*>{scene, popup, loading}));
    popup->gameObject->SetActive(false);
    EXPECT_EQ(Canvas::AllInDrawOrder(), (std::vector<Canvas*>{scene, loading}));
}

TEST_F(UiFixture, SetPositionMovesThePivotToAScreenPoint) {
    Screen::width = 2560;
    Screen::height = 1440; // scale 2
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* cell = MakeRect("Cell", canvas->transform, {300, 200}, {50, 50});
    RectTransform* marker =
        MakeRect("Marker", MakeRect("Panel", canvas->transform, {100, 100}, {100, 100})->transform,
                 {10, 10}, {20, 20});
    marker->SetPosition(cell->position());
    // The cell's {300, 200} doubles to pixels. The marker lands there despite its parent's own
    // offset, and its 20 units become 40 pixels around that point.
    EXPECT_EQ(marker->position(), Vector2(600, 400));
    EXPECT_EQ(marker->GetScreenRect(), Rect(580, 380, 40, 40));
}

TEST_F(UiFixture, DrawListFollowsTreeOrderWithClipping) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* back = MakeImage("Back", canvas->transform, {640, 360}, {200, 200});
    back->gameObject->AddComponent<RectMask2D>();
    Image* inner = MakeImage("Inner", back->transform, {100, 100}, {400, 50});
    Image* hidden = MakeImage("Hidden", canvas->transform, {0, 0}, {10, 10});
    hidden->gameObject->SetActive(false);
    Image* front = MakeImage("Front", canvas->transform, {100, 100}, {10, 10});

    std::vector<UIDrawItem> items = canvas->BuildDrawList();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, back);
    EXPECT_FALSE(items[0].clip);
    EXPECT_EQ(items[1].graphic, inner);
    // The mask clips children but not its own graphic. Back spans 640 ± 100 by 360 ± 100, and the
    // wider Inner is cut to that.
    EXPECT_EQ(items[1].clip, std::optional<Rect>(Rect(540, 260, 200, 200)));
    EXPECT_EQ(items[2].graphic, front);
}
