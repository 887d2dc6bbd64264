// The smallest and largest windows the game meets: every control of every menu screen lies on
// the screen, whether the menu was built at that size or the window was resized under it.
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Selectable.hpp"

#include "game/support/MenuFixture.hpp"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct WindowSize {
    const char* name;
    int width, height;
};

struct ScreenCase {
    const char* name;
    std::vector<const char*> taps; // from the home screen, each followed by the screen's delays
    const char* control;           // one control the screen must offer at every size
};

const WindowSize kSizes[] = {{"Tiny", 320, 240}, {"Huge", 3840, 2160}};

const ScreenCase kScreens[] = {
    {"Home", {}, "CompaignButton"},
    {"MapLevels", {"CompaignButton", "MapCell"}, "mapLevelButton"},
    {"Shop", {"ShopButton"}, "BuyButton"},
    {"Talents", {"TallentsButton"}, "UpgradeButton"},
    {"DailyReward", {"DailyBonusButton"}, "backButton"},
    {"Settings", {"SettingsButton"}, "MusicButton"},
    {"Rankings", {"rankingButton"}, "refreshButton"},
    {"Profile", {"PlayerProfileButton"}, "BackButton"},
    {"ExitQuestion", {"ExitButton"}, "ExitYesButton"},
};

struct EdgeCase {
    WindowSize size;
    bool resized; // built at 1280 x 720, then the window changes
    ScreenCase screen;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.size.width << "x" << c.size.height << (c.resized ? " resized " : " built ")
        << c.screen.name;
}

std::vector<EdgeCase> AllCases() {
    std::vector<EdgeCase> cases;
    for (const WindowSize& size : kSizes)
        for (bool resized : {false, true})
            for (const ScreenCase& screen : kScreens)
                cases.push_back({size, resized, screen});
    return cases;
}

// Where a control can be reached: its own rect, or for an item of a scrolled list the list's
// visible area, which scrolling brings the item into.
Rect ReachArea(const GameObject* go) {
    for (const Transform* t = go->transform->parent(); t; t = t->parent()) {
        auto* mask = t->gameObject->GetComponent<RectMask2D>();
        if (mask && mask->isActiveAndEnabled())
            return RectTransform::On(t->gameObject)->GetScreenRect();
    }
    return RectTransform::On(go)->GetScreenRect();
}

class ScreenEdges : public MenuFixture, public ::testing::WithParamInterface<EdgeCase> {
  protected:
    static void Resize(int width, int height) {
        Screen::width = width;
        Screen::height = height;
        Step();
    }

    // A tap on the first shown object of the name, then time for overlays and loading.
    static bool TapShown(const char* name) {
        for (GameObject* go : FindAll(name))
            if (go->activeInHierarchy()) {
                const bool reached = Click(go);
                StepSeconds(3.5f);
                return reached;
            }
        return false;
    }

    // Every shown control that reacts, with what lies off the screen.
    static std::vector<std::string> OffScreen(std::vector<std::string>& seen) {
        Canvas::ForceUpdateCanvases();
        const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
        const float slack = 0.5f; // rounding of the canvas scale
        std::vector<std::string> off;
        World::Get().ForEachRoot([&](GameObject* root) {
            for (Selectable* control : root->GetComponentsInChildren<Selectable>()) {
                GameObject* go = control->gameObject;
                if (!control->isActiveAndEnabled() || !control->interactable) continue;
                seen.push_back(go->name);
                const Rect area = ReachArea(go);
                if (area.x < -slack || area.y < -slack || area.xMax() > w + slack ||
                    area.yMax() > h + slack || area.width <= 0 || area.height <= 0)
                    off.push_back(go->name + " at " + std::to_string(area.x) + "," +
                                  std::to_string(area.y) + " size " + std::to_string(area.width) +
                                  "x" + std::to_string(area.height));
            }
        });
        return off;
    }
};

TEST_P(ScreenEdges, EveryControlOfTheScreenLiesOnIt) {
    const EdgeCase& c = GetParam();
    if (!c.resized) {
        Screen::width = c.size.width;
        Screen::height = c.size.height;
    }
    LoadMenu();
    for (const char* tap : c.screen.taps)
        ASSERT_TRUE(TapShown(tap)) << tap << " did not take the tap";
    if (c.resized) Resize(c.size.width, c.size.height);

    std::vector<std::string> seen;
    const std::vector<std::string> off = OffScreen(seen);
    EXPECT_TRUE(off.empty()) << ::testing::PrintToString(off);
    EXPECT_NE(std::find(seen.begin(), seen.end(), c.screen.control), seen.end())
        << c.screen.control << " is not among the shown controls";
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenEdges, ::testing::ValuesIn(AllCases()),
                         [](const auto& test) {
                             return std::string(test.param.size.name) +
                                    (test.param.resized ? "Resized" : "Built") +
                                    test.param.screen.name;
                         });
} // namespace
