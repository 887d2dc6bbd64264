/*
 * Checks how WidgetEvent adds, calls and removes listeners, including changes made while it is
 * being invoked. Listeners are identified either by owner and method together or by the token
 * AddListener returns. The last test carries this over to a copied button, whose event must start
 * empty.
 */
#include "UiFixture.hpp"

#include <vector>

namespace {
struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
    // Adds 100 where Hit adds 1, so one total tells both counts: 102 is two Hits and one Other.
    void Other() { calls += 100; }
};
} // namespace

TEST_F(UiFixture, SameOwnerAndMethodAddedTwiceIsGoneAfterOneRemove) {
    WidgetEvent<> onClick;
    Counter counter;
    onClick.AddListener(&counter, &Counter::Hit);
    onClick.AddListener(&counter, &Counter::Hit);
    onClick.AddListener(&counter, &Counter::Other);
    onClick.Invoke();
    EXPECT_EQ(counter.calls, 102);

    // A single remove drops both entries of this pair.
    onClick.RemoveListener(&counter, &Counter::Hit);
    counter.calls = 0;
    onClick.Invoke();
    EXPECT_EQ(counter.calls, 100); // the other method of the same owner stays
}

TEST_F(UiFixture, RemovingByOwnerLeavesOtherOwnersAndRemovingAbsentDoesNothing) {
    WidgetEvent<> onClick;
    Counter first, second;
    onClick.AddListener(&first, &Counter::Hit);
    onClick.AddListener(&second, &Counter::Hit);
    // The owner matches but the method does not, so Hit of the same owner must stay registered
    // until the next line.
    onClick.RemoveListener(&first, &Counter::Other); // never added
    onClick.RemoveListener(&first, &Counter::Hit);
    onClick.Invoke();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
}

TEST_F(UiFixture, RemoveAllAndRemoveByToken) {
    WidgetEvent<> onClick;
    std::vector<int> order;
    EventToken one = onClick.AddListener([&] { order.push_back(1); });
    onClick.AddListener([&] { order.push_back(2); });
    onClick.RemoveListener(one);
    onClick.Invoke();
    EXPECT_EQ(order, std::vector<int>{2});

    onClick.RemoveAllListeners();
    onClick.Invoke();
    EXPECT_EQ(order, std::vector<int>{2});
    EXPECT_EQ(onClick.GetListenerCount(), 0u);
}

TEST_F(UiFixture, ListenerThatRemovesItselfRunsOnceAndTheRestStillRun) {
    WidgetEvent<> onClick;
    std::vector<std::string> calls;
    // Declared before the listener because the lambda captures it by reference; it holds its token
    // by the time Invoke runs the lambda.
    EventToken self;
    self = onClick.AddListener([&] {
        calls.push_back("once");
        onClick.RemoveListener(self);
    });
    onClick.AddListener([&] { calls.push_back("always"); });
    onClick.Invoke();
    onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always"}));
}

TEST_F(UiFixture, ListenerAddedWhileClickingWaitsForTheNextClick) {
    WidgetEvent<> onClick;
    int late = 0;
    // Each Invoke adds one more inner listener. The second Invoke runs the one added by the first,
    // and the one it adds itself waits, so late is 1 and not 2.
    onClick.AddListener([&] { onClick.AddListener([&] { ++late; }); });
    onClick.Invoke();
    EXPECT_EQ(late, 0);
    onClick.Invoke();
    EXPECT_EQ(late, 1);
}

TEST_F(UiFixture, ButtonCopyStartsWithoutListenersAndDrawsItsOwnImage) {
    Canvas* canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button* original = MakeButton("Cell", canvas->transform, {100, 100}, {80, 80}, clicks);
    Button* copy = Instantiate(original, canvas->transform);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->onClick.GetListenerCount(), 0u);
    EXPECT_EQ(original->onClick.GetListenerCount(), 1u);
    // The copy's reference must lead to its own image, not remain on the original's.
    EXPECT_EQ(copy->targetGraphic.get(), copy->GetComponent<Image>());

    // The copy sits on top of the original and swallows the tap without calling its listener.
    EventSystem::Click({100, 100});
    EXPECT_EQ(clicks, 0);
    // With the copy out of the way, the same tap reaches the original and its listener.
    copy->gameObject->SetActive(false);
    EventSystem::Click({100, 100});
    EXPECT_EQ(clicks, 1);
}
