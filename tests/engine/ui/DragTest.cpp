/*
 * Checks that drags reach a handler as one begin, then moves, then one end. The handler writes
 * each callback to a log, and the tests compare the whole log so that order and repeats matter.
 * Drags come either after a PointerDown or from Drag alone.
 */
#include "UiFixture.hpp"

#include "engine/ui/EventData.hpp"

#include <string>
#include <vector>

namespace {
// Turns a preview by the pointer's horizontal movement, as a shop's gun preview does.
struct TurnOnDrag : Behaviour, IDragHandler {
    std::vector<std::string> calls;
    float turned = 0;
    void OnBeginDrag(PointerEventData& e) override {
        calls.push_back("begin " + std::to_string(static_cast<int>(e.pressPosition.x)));
    }
    void OnDrag(PointerEventData& e) override {
        // Movement to the right lowers the value: steps of 10 and 5 give -15.
        turned -= e.delta.x;
        calls.push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { calls.push_back("end"); }
};

struct DragArea : UiFixture {
    TurnOnDrag* handler = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        handler = MakeArea();
    }
    // Static and separate from SetUp so a test can build a second area after destroying the first.
    static TurnOnDrag* MakeArea() {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* area = MakeImage("Preview", canvas->transform, {640, 360}, {400, 300});
        // A drag on the picture bubbles up to the area.
        MakeImage("Picture", area->transform, {200, 150}, {100, 100});
        return area->gameObject->AddComponent<TurnOnDrag>();
    }
};
} // namespace

TEST_F(DragArea, PressDragReleaseReachesTheHandlerOnce) {
    // This point is on Picture, which has no handler. The begin entry keeps this x of 640, not the
    // 650 of the first Drag.
    EventSystem::PointerDown({640, 360});
    EventSystem::Drag({650, 360}, {10, 0});
    EventSystem::Drag({655, 362}, {5, 2});
    EventSystem::PointerUp({655, 362});
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"begin 640", "drag 10", "drag 5", "end"}));
    EXPECT_FLOAT_EQ(handler->turned, -15);
}

TEST_F(DragArea, ScriptedDragStartsWhereThePointerWas) {
    // With no press before it, the start is position minus delta: 560 - 10 = 550. The area spans x
    // 440..840.
    EventSystem::Drag({560, 360}, {10, 0}); // began at 550, inside the area
    EventSystem::EndDrag({560, 360});
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"begin 550", "drag 10", "end"}));

    handler->calls.clear();
    EventSystem::Drag({300, 360}, {10, 0}); // began outside the area
    EXPECT_TRUE(handler->calls.empty());
}

TEST_F(DragArea, DragWhoseHandlerWentAwayStartsAfreshOnTheNextOne) {
    EventSystem::Drag({640, 360}, {10, 0});
    // Destroyed in mid-drag, with no EndDrag. The next Drag must not stay tied to the lost handler
    // but begin anew at 640 - 4 = 636.
    DestroyImmediate(handler->gameObject);
    TurnOnDrag* next = MakeArea();
    EventSystem::Drag({640, 360}, {4, 0});
    EXPECT_EQ(next->calls, (std::vector<std::string>{"begin 636", "drag 4"}));
}
