/*
 * Checks calling a member function on a class's Instance when there may be none: the live instance
 * takes the call, otherwise the result type's default comes back.
 */
#include "engine/core/IfPresent.hpp"
#include "engine/core/EngineFixture.hpp"

#include <string>

namespace {
// A component others reach through its Instance, as the game's panels are.
class Counter : public Behaviour {
  public:
    static inline Ref<Counter> Instance;
    int total = 0;
    std::string last;

    // Waking registers the component, so it can be reached as soon as AddComponent has returned.
    void Awake() override { Instance = this; }
    int Add(int amount, const std::string& why) {
        total += amount;
        last = why;
        return total;
    }
    bool HasAny() const { return total > 0; }
};

using IfPresentTest = EngineTest;

TEST_F(IfPresentTest, WithNoInstanceTheCallIsSkippedAndGivesTheDefault) {
    EXPECT_EQ(IfPresent(&Counter::Add, 5, "none"), 0);
    EXPECT_FALSE(IfPresent(&Counter::HasAny));
}

TEST_F(IfPresentTest, TheLiveInstanceTakesTheCallAndGivesItsResult) {
    auto* counter = GameObject::Create("Counter")->AddComponent<Counter>();
    EXPECT_EQ(IfPresent(&Counter::Add, 5, "first"), 5);
    // 7 is 5 + 2, so both calls reached the same object.
    EXPECT_EQ(IfPresent(&Counter::Add, 2, "second"), 7);
    EXPECT_TRUE(IfPresent(&Counter::HasAny));
    EXPECT_EQ(counter->last, "second");

    // Instance is not reset by hand; the Ref itself has to notice that its object is gone.
    DestroyImmediate(counter->gameObject);
    EXPECT_EQ(IfPresent(&Counter::Add, 1, "gone"), 0) << "a destroyed instance counts as none";
}
} // namespace
