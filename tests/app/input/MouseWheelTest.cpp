// The mouse wheel through the window's path: in play it steps through the weapons, and while
// the controls screen waits for a press it is the press.
#include "app/input/MouseWheel.hpp"

#include "app/PlayerInPlayFixture.hpp"
#include "engine/ui/InputRouter.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

#include <gtest/gtest.h>

namespace {
struct MouseWheelTest : PlayerInPlayFixture {
    InputRouter router;
    PlayerWeapons* weapons = nullptr;

    void SetUp() override {
        PlayerInPlayFixture::SetUp();
        weapons = parts.player->GetComponent<PlayerWeapons>();
        Frame();
    }
    static void Frame() { Engine::Step(1.0f / 60); }
    // Feeds one turn, positive for up, and runs the frame in which the player acts on it, so the
    // slot returned is already the new one.
    int Turn(int notchesUp) {
        FeedMouseWheel(router, notchesUp);
        Frame();
        return weapons->CurrentSlot();
    }
};

TEST_F(MouseWheelTest, UpTakesTheNextWeaponAndDownThePreviousOne) {
    const int count = static_cast<int>(weapons->weapons.size());
    // With only two weapons, two steps up would lead back to the first and the checks below could
    // not tell the directions apart.
    ASSERT_GT(count, 2);
    const int first = weapons->CurrentSlot();
    EXPECT_EQ(Turn(1), (first + 1) % count);
    EXPECT_EQ(Turn(1), (first + 2) % count);
    EXPECT_EQ(Turn(-1), (first + 1) % count);
    // The slot before this is first + 1, so four notches down taken as a single step land on
    // first.
    EXPECT_EQ(Turn(-4), first) << "one step a turn, however many notches it brought";
    EXPECT_EQ(Turn(0), first);
    Frame();
    EXPECT_EQ(weapons->CurrentSlot(), first) << "a turn is a press and a release";
}

TEST_F(MouseWheelTest, AWaitingBindingTakesTheWheelInsteadOfPlay) {
    const int first = weapons->CurrentSlot();
    std::string taken;
    // While a binding is waiting, the wheel's turn goes to this callback and the weapon must stay
    // as it was.
    InputMap::Listen(BindingSlot::Key, [&](const std::string& place) { taken = place; });
    EXPECT_EQ(Turn(-1), first);
    EXPECT_EQ(taken, "MouseWheelDown");
    EXPECT_EQ(InputMap::KeyLabel(taken), "Wheel down");
    // Binding swaps the keys: Reload had R, so PreviousWeapon receives R in exchange for the
    // wheel. Turning down then no longer changes the weapon, while turning up still does.
    InputMap::Bind(BindingSlot::Key, "Reload", taken);
    EXPECT_EQ(InputMap::Find("PreviousWeapon")->key, "R") << "the wheel's action took R";
    EXPECT_EQ(Turn(-1), first);
    EXPECT_EQ(Turn(1), (first + 1) % static_cast<int>(weapons->weapons.size()));
}
} // namespace
