// Every caption must read on what it is drawn on, whatever the panel's colour scheme.
#include "engine/ui/UiBuilder.hpp"
#include "game/scenes/MissionPanels.hpp"
#include "game/screens/Home/HomeScreen.hpp"
#include "game/screens/Talents/TalentsScreen.hpp"
#include "game/support/Contrast.hpp"

#include "game/support/FindUnder.hpp"

#include <functional>
#include <ostream>

namespace {
// One caption to check; build adds the screen that holds it to the canvas it is given.
struct Case {
    const char* name;
    std::function<void(Transform*)> build;
    const char* backdrop; // the object whose image the caption sits on
    const char* caption;  // the caption's object, inside the backdrop
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case, so it
// must stay in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void Result(Transform* canvas) {
    MissionPanels::BuildResult(canvas);
}
void Briefing(Transform* canvas) {
    MissionPanels::BuildBriefing(canvas, {"MISSION 1-1", "Somewhere", 3, 60});
}

const Case kCases[] = {
    {"RewardDot", [](Transform* c) { HomeScreen::Build(c); }, "rewardAvailableNotification",
     "NotificationMark"},
    {"ResultNext", Result, "NextButton", "NextButtonText"},
    {"ResultBack", Result, "BackButton", "BackButtonText"},
    {"BriefingPlay", Briefing, "playButton", "Text"},
    {"TalentsUpgrade", [](Transform* c) { TalentsScreen::Build(c); }, "UpgradeButton", "Text"},
};

class CaptionContrast : public MenuFixture, public ::testing::WithParamInterface<Case> {};
} // namespace

TEST_P(CaptionContrast, ReadsOnItsBackdrop) {
    const Case& c = GetParam();
    {
        // The inner block ends this scope once the screen is built, before anything is looked up.
        DeferMoments scope;
        c.build(UiBuilder::RootCanvas("Canvas", 0)->transform);
    }
    GameObject* backdrop = FindUnder::Under("Canvas", c.backdrop);
    // Searched below its backdrop, because a name such as "Text" is used on more than one screen.
    // A missing backdrop also ends in a null caption, so one assertion covers both.
    GameObject* caption = backdrop ? FindUnder::Below(backdrop, c.caption) : nullptr;
    ASSERT_NE(caption, nullptr);
    const auto* image = backdrop->GetComponent<Image>();
    const auto* text = caption->GetComponent<Text>();
    ASSERT_TRUE(image && text);
    // Compares the text's colour with the image's colour setting, not with drawn pixels, so a
    // pattern in the picture itself is not considered.
    EXPECT_GE(Contrast::Ratio(text->color, image->color), Contrast::LargeText)
        << "'" << text->text << "' on " << c.backdrop;
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptionContrast, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });
