// The result screen's button that keeps the mission's replay: there only where missions are
// recorded, saying whether the replay was kept, and pressed once when it was.
#include "game/mission/KeepReplayButton.hpp"

#include "engine/ui/UiBuilder.hpp"
#include "game/support/MissionFixture.hpp"

#include <optional>

namespace {
struct KeepReplayButtonTest : MissionTest {
    void TearDown() override {
        KeepReplayButton::keep = nullptr;
        MissionTest::TearDown();
    }
    // The result card, hidden until a result shows, as the level lays it out.
    static Button* ResultCard(GameObject*& card) {
        Canvas* canvas = UiBuilder::RootCanvas("MissionCanvas", 0);
        card = UiBuilder::Element("ResultCard", canvas->transform, Place::Fill());
        card->SetActive(false);
        auto* keeper = card->AddComponent<KeepReplayButton>();
        keeper->button = UiBuilder::TextButton("KeepReplayButton", card->transform,
                                               Place::Centered({0, 0}, {196, 48}), "KEEP REPLAY",
                                               Color::white());
        return keeper->button.get();
    }
};
} // namespace

TEST_F(KeepReplayButtonTest, KeepsTheReplayOnceAndSaysSo) {
    struct Case {
        const char* what;
        std::optional<bool> keeps; // nullopt: missions are not recorded here
        bool shown;
        int calls; // after two presses
        const char* caption;
        bool pressable;
    };
    const Case cases[] = {
        {"kept", true, true, 1, "REPLAY KEPT", false},
        {"could not be kept", false, true, 2, "NOT KEPT", true},
        {"nothing recorded", std::nullopt, false, 0, "KEEP REPLAY", true},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        int calls = 0;
        KeepReplayButton::keep = nullptr;
        if (c.keeps)
            KeepReplayButton::keep = [&calls, kept = *c.keeps] {
                ++calls;
                return kept;
            };
        GameObject* card = nullptr;
        Button* button = ResultCard(card);
        card->SetActive(true);
        StepFrames(1);
        EXPECT_EQ(button->gameObject->activeInHierarchy(), c.shown) << c.what;
        button->Press();
        button->Press();
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(UiBuilder::CaptionOf(button)->text, c.caption) << c.what;
        EXPECT_EQ(button->interactable, c.pressable) << c.what;
    }
}
