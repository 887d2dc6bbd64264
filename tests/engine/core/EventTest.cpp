/*
 * Exercises an int event through a fixture of three listeners: subscribing by owner and method or
 * by token, raising, and removing before, during and after a raise. Hearing is written to the
 * shared journal, so one comparison checks both who was called and in what order, and TakeJournal
 * hands over only what came since the last take. The later tests watch the live subscription
 * count, which has to return to its starting value once an event is gone. The last test ties a
 * static event to components that subscribe while enabled.
 */
#include "engine/core/EngineFixture.hpp"

#include <functional>

namespace {

// Writes "name:value" when it hears the event; may act on the event while it runs.
struct Listener {
    std::string name;
    Event<int>* event = nullptr;
    std::function<void(Listener&)> whileHearing;

    // The entry is written before the hook runs, so it is in the journal even if the hook
    // unsubscribes this listener.
    void Hear(int value) {
        journal.push_back(name + ":" + std::to_string(value));
        if (whileHearing) whileHearing(*this);
    }
    void HearOther(int value) { journal.push_back(name + ":other:" + std::to_string(value)); }
};

class Events : public EngineTest {
  protected:
    void TearDown() override {
        // Subscriptions point at listeners that are members of this fixture, so they are dropped
        // while those still exist and before the base tears down.
        event.Clear();
        EngineTest::TearDown();
    }

    Event<int> event;
    Listener a{"a", &event, {}}, b{"b", &event, {}}, c{"c", &event, {}};
};

TEST_F(Events, SubscribersHearInSubscriptionOrder) {
    event.Add(&c, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Invoke(1);
    // The call operator raises the event just as Invoke does.
    event(2);
    EXPECT_EQ(TakeJournal(), (Journal{"c:1", "a:1", "b:1", "c:2", "a:2", "b:2"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(Events, RemovingWhatIsAbsentDoesNothing) {
    event.Add(&a, &Listener::Hear);
    std::size_t live = LiveSubscriptionCount();
    event.Remove(&b, &Listener::Hear);
    // Same owner, other method: this must not take a's Hear subscription with it.
    event.Remove(&a, &Listener::HearOther);
    // An empty token and a made-up id both have to be ignored.
    event.Remove(EventToken{});
    event.Remove(EventToken{123456});
    EXPECT_EQ(LiveSubscriptionCount(), live);
    event.Invoke(1);
    EXPECT_EQ(TakeJournal(), Journal{"a:1"});
}

TEST_F(Events, OwnerAndMethodBothIdentifyASubscription) {
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::HearOther);
    // Only the pair of a and Hear goes. Both b with Hear and a with HearOther stay, in their old
    // order.
    event.Remove(&a, &Listener::Hear);
    event.Invoke(1);
    EXPECT_EQ(TakeJournal(), (Journal{"b:1", "a:other:1"}));
}

struct RaiseCase {
    const char* name;
    bool removeSelf;  // b removes itself
    bool removeLater; // b removes c
    // What is heard with b's hook in place, and then in a second raise without it.
    Journal firstRaise, secondRaise;
};

class RemovalDuringRaise : public Events, public ::testing::WithParamInterface<RaiseCase> {};

// b sits in the middle, so when its hook runs a has been called and c has not. In the "Later" case
// c is removed during b's turn, and the first raise ends at "b:1".
TEST_P(RemovalDuringRaise, TakesEffectForWhoHasNotBeenCalledYet) {
    const RaiseCase& rc = GetParam();
    b.whileHearing = [&](Listener& self) {
        if (rc.removeSelf) self.event->Remove(&self, &Listener::Hear);
        if (rc.removeLater) self.event->Remove(&c, &Listener::Hear);
    };
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&c, &Listener::Hear);
    event.Invoke(1);
    EXPECT_EQ(TakeJournal(), rc.firstRaise);
    // Without the hook the second raise shows only what the first one left subscribed.
    b.whileHearing = nullptr;
    event.Invoke(2);
    EXPECT_EQ(TakeJournal(), rc.secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Core, RemovalDuringRaise,
    ::testing::Values(RaiseCase{"Self", true, false, {"a:1", "b:1", "c:1"}, {"a:2", "c:2"}},
                      RaiseCase{"Later", false, true, {"a:1", "b:1"}, {"a:2", "b:2"}},
                      RaiseCase{"Both", true, true, {"a:1", "b:1"}, {"a:2"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Events, SubscribersAddedDuringARaiseHearTheNextOne) {
    a.whileHearing = [&](Listener&) {
        // The count guards against adding c twice: it is 2 in the first raise and 3 in the second,
        // when c must be heard exactly once.
        if (event.Count() < 3) event.Add(&c, &Listener::Hear);
    };
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Invoke(1);
    EXPECT_EQ(TakeJournal(), (Journal{"a:1", "b:1"}));
    event.Invoke(2);
    EXPECT_EQ(TakeJournal(), (Journal{"a:2", "b:2", "c:2"}));
}

TEST_F(Events, LambdasSubscribeByToken) {
    // A lambda has no owner to name, so the token is the only handle for removing this one
    // subscription.
    EventToken first = event.Add([](int v) { journal.push_back("first:" + std::to_string(v)); });
    EventToken second = event.Add([](int v) { journal.push_back("second:" + std::to_string(v)); });
    EXPECT_TRUE(first && second);
    EXPECT_NE(first.id, second.id);
    event.Invoke(1);
    event.Remove(first);
    // A spent token is harmless: the second lambda must still hear the next raise.
    event.Remove(first);
    event.Invoke(2);
    EXPECT_EQ(TakeJournal(), (Journal{"first:1", "second:1", "second:2"}));
}

TEST_F(Events, ALambdaMayRemoveItsOwnTokenWhileRunning) {
    // Declared ahead of the lambda, which captures it by reference, because the id is only known
    // once Add has returned.
    EventToken token;
    token = event.Add([&](int v) {
        journal.push_back("once:" + std::to_string(v));
        event.Remove(token);
    });
    event.Add(&a, &Listener::Hear);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(TakeJournal(), (Journal{"once:1", "a:1", "a:2"}));
}

TEST_F(Events, LiveSubscriptionsFollowAddRemoveAndTheEventsEnd) {
    std::size_t before = LiveSubscriptionCount();
    {
        Event<int> local;
        local.Add(&a, &Listener::Hear);
        // The token is dropped on purpose, so this subscription can end only with the event
        // itself, at the closing brace.
        local.Add([](int) {});
        local.Add(&b, &Listener::Hear);
        EXPECT_EQ(LiveSubscriptionCount(), before + 3);
        local.Remove(&a, &Listener::Hear);
        EXPECT_EQ(LiveSubscriptionCount(), before + 2);
        // Takes the owner alone and needs no method.
        local.RemoveAll(&b);
        EXPECT_EQ(LiveSubscriptionCount(), before + 1);
    }
    EXPECT_EQ(LiveSubscriptionCount(), before);
}

struct Hearer : Behaviour {
    // Shared by every Hearer and longer-lived than any of them, so each one must leave it in
    // OnDisable.
    static inline Event<> ping;
    int heard = 0;
    void OnEnable() override { ping.Add(this, &Hearer::Heard); }
    void OnDisable() override { ping.Remove(this, &Hearer::Heard); }
    void Heard() { ++heard; }
};

TEST_F(Events, ComponentsSubscribingInOnEnableLeaveNothingBehind) {
    GameObject* go = GameObject::Create("A");
    Hearer* h = go->AddComponent<Hearer>();
    GameObject::Create("B")->AddComponent<Hearer>();
    Hearer::ping.Invoke();
    h->SetEnabled(false);
    Hearer::ping.Invoke();
    h->SetEnabled(true);
    Hearer::ping.Invoke();
    // h hears the first and third raise and misses the second, when it was disabled.
    EXPECT_EQ(h->heard, 2);
    EXPECT_EQ(Hearer::ping.Count(), 2u);
    DestroyImmediate(go);
    EXPECT_EQ(Hearer::ping.Count(), 1u);
}

} // namespace
