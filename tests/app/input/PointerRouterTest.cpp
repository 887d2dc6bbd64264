/*
 * Drives a pointer through presses, moves, releases, a cancel and the wheel, and checks what
 * reaches the UI: clicks, hover, scrolling and the click sound. The fixture puts one button in the
 * middle of a canvas, counts its clicks in a member, and records the names of played sounds
 * through the audio player hook.
 */
#include "app/input/PointerRouter.hpp"

#include "app/AppFixture.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <gtest/gtest.h>

namespace {
struct PointerRouterTest : AppFixture {
    PointerRouter pointer;
    int clicks = 0;
    Button* button = nullptr;
    std::vector<std::string> sounds;

    void SetUp() override {
        AppFixture::SetUp();
        Audio::SetPlayer([this](const std::string& name) { sounds.push_back(name); });
        Canvas* canvas = MakeCanvas("Canvas");
        button = MakeButton("Button", canvas->transform, {640, 360}, {200, 100}, clicks);
    }
    void TearDown() override {
        // The player captures this fixture, so it has to go before the fixture does; a later sound
        // would write to a vector that no longer exists.
        Audio::SetPlayer(nullptr);
        AppFixture::TearDown();
    }
};

TEST_F(PointerRouterTest, ATapOnAButtonClicksItAndTicks) {
    pointer.Down({640, 360});
    EXPECT_TRUE(button->isPointerDown());
    pointer.Up({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"Click"});
}

TEST_F(PointerRouterTest, AShakyTapStillClicksButAMovedOneDoesNot) {
    pointer.Down({640, 360});
    // A slip of 3 across and 2 up, about 3.6 units, is still a tap.
    pointer.Move({643, 362});
    pointer.Up({643, 362});
    EXPECT_EQ(clicks, 1);
    pointer.Down({640, 360});
    // The button spans x 540 to 740, so 700 is still on it and 900 is not.
    pointer.Move({700, 360});
    pointer.Up({900, 360}); // let go off the button
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, HoverFollowsThePointerWhileNothingIsHeld) {
    pointer.Move({640, 360});
    EXPECT_TRUE(button->isPointerInside());
    EXPECT_EQ(Input::mousePosition(), Vector2(640, 360));
    pointer.Move({10, 10});
    EXPECT_FALSE(button->isPointerInside());
}

TEST_F(PointerRouterTest, DraggingAListMovesItAndTheButtonUnderTheFingerStaysUnpressed) {
    Canvas* canvas = MakeCanvas("Lists", 1);
    RectTransform* view = MakeRect("View", canvas->transform, {640, 360}, {400, 200});
    view->gameObject->AddComponent<Image>();
    auto* scroll = view->gameObject->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view->transform, {200, 100}, {400, 1000});
    // Anchored and pivoted at its top edge, the content has y 0 when scrolled to the top, and y
    // grows as the list scrolls down.
    content->anchorMin = content->anchorMax = {0.5f, 1};
    content->pivot = {0.5f, 1};
    content->anchoredPosition = {0, 0};
    scroll->content = content;
    int itemClicks = 0;
    // The content's top meets the view's top at y 460, so the item spans 370 to 450 and the press
    // at 420 lands on it.
    MakeButton("Item", content->transform, {200, 950}, {300, 80}, itemClicks);
    Canvas::ForceUpdateCanvases();
    float before = content->anchoredPosition.y;
    pointer.Down({640, 420});
    for (float y = 420; y <= 520; y += 10)
        pointer.Move({640, y});
    pointer.Up({640, 520});
    EXPECT_GT(content->anchoredPosition.y, before + 50);
    EXPECT_EQ(itemClicks, 0);
    pointer.Wheel({640, 360}, {0, 1}); // one notch up goes back towards the top
    EXPECT_LT(content->anchoredPosition.y, before + 100);
}

TEST_F(PointerRouterTest, CancellingDropsAPressWithoutAClick) {
    pointer.Down({640, 360});
    pointer.Cancel();
    // Lands on the button, but after Cancel there is no press left for it to finish.
    pointer.Up({640, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(pointer.held());
}
} // namespace
