/*
 * Checks that a hint object is active only while a sideways scroll view has more content beyond
 * its right edge.
 */
#include "engine/ui/ScrollHint.hpp"

#include "UiFixture.hpp"

namespace {
// A view 400 wide over a row of content; the hint stands at the view's right edge.
struct ScrollHintTest : UiFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    GameObject* hint = nullptr;

    // The content's left edge starts at the view's, x 440. A width of 1000 therefore reaches 1440,
    // 600 past the view's right edge at 840, while 380 ends inside it.
    void Build(float contentWidth) {
        Canvas* screen = MakeCanvas("Screen");
        RectTransform* view = MakeRect("View", screen->transform, {640, 360}, {400, 300});
        content =
            MakeRect("Content", view->transform, {contentWidth / 2, 150}, {contentWidth, 300});
        scroll = view->gameObject->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = true;
        scroll->vertical = false;
        hint = MakeRect("Hint", screen->transform, {840, 360}, {40, 100})->gameObject;
        auto* more = view->gameObject->AddComponent<ScrollHint>();
        more->scroll = scroll;
        more->hint = hint;
    }
    // Calls the scroll view directly, so no pointer has to hit it, then steps a frame to let the
    // hint catch up.
    void Drag(float dx) {
        PointerEventData drag;
        drag.delta = {dx, 0};
        scroll->OnDrag(drag);
        Engine::Step(1.0f / 60);
    }
};

TEST_F(ScrollHintTest, ShowsWhileTheRowRunsOnPastTheRightEdgeAndHidesAtItsEnd) {
    Build(1000);
    Engine::Step(1.0f / 60);
    EXPECT_TRUE(hint->activeSelf());
    Drag(-300);
    EXPECT_TRUE(hint->activeSelf()) << "300 of the 600 beyond the view still to come";
    // Only 300 is left, so the row stops at its end; dragging back by 200 then hides 200 of it
    // again.
    Drag(-1000);
    EXPECT_FALSE(hint->activeSelf()) << "the row's end is in view";
    Drag(200);
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(ScrollHintTest, ARowThatFitsTheViewNeedsNoHint) {
    Build(380);
    Engine::Step(1.0f / 60);
    EXPECT_FALSE(hint->activeSelf());
}
} // namespace
