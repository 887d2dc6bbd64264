// The FPS counter over every screen of the real game: it covers no button, label, dialog or
// HUD element of any of them, and its figures fit its box in the font the window draws.
#include "app/ui/FontLibrary.hpp"
#include "app/ui/TextLayout.hpp"
#include "app/window/FpsCounter.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/screens/Settings/PausePopupWidget.hpp"

#include "game/hardening/LaunchedGame.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FpsCounterPlacement : public LaunchedGame {
  protected:
    std::unique_ptr<FpsCounter> counter;

    void Show() {
        counter = std::make_unique<FpsCounter>();
        counter->SetShown(true);
        counter->Tick(1); // a figure to show
    }

    static GameObject* CounterRoot() { return GameObject::Find("FpsCounter"); }

    static Rect RectOf(const char* path) {
        return RectTransform::On(GameObject::Find(path))->GetScreenRect();
    }
    static Rect CounterRect() { return RectOf("FpsCounter/FpsPlate"); }

    // Where g is drawn: its rect, clipped by the masks above it.
    static Rect DrawnRect(const Graphic* g) {
        Rect r = RectTransform::On(g->gameObject)->GetScreenRect();
        for (Transform* t = g->transform->parent(); t; t = t->parent()) {
            if (!t->gameObject->GetComponent<RectMask2D>()) continue;
            const Rect mask = RectTransform::On(t->gameObject)->GetScreenRect();
            const float x0 = std::max(r.x, mask.x), y0 = std::max(r.y, mask.y);
            const float x1 = std::min(r.xMax(), mask.xMax()), y1 = std::min(r.yMax(), mask.yMax());
            r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
        }
        return r;
    }

    // What the counter covers where on: every shown graphic but backgrounds, backdrops and
    // bands that run the screen's whole width.
    static std::vector<std::string> Covered(const std::string& where) {
        std::vector<std::string> covered;
        const Rect counterRect = CounterRect();
        World::Get().ForEachRoot([&](GameObject* root) {
            if (root == CounterRoot() || !root->activeInHierarchy()) return;
            for (Graphic* g : root->GetComponentsInChildren<Graphic>(false)) {
                if (!g->isActiveAndEnabled() || g->color.a <= 0) continue;
                const Rect r = DrawnRect(g);
                if (r.width <= 0 || r.height <= 0 || r.width >= Screen::width - 1) continue;
                if (r.Overlaps(counterRect)) covered.push_back(where + ": " + g->gameObject->name);
            }
        });
        return covered;
    }

    // Every screen of the menu scene, each shown on its own over the home screen.
    static std::vector<std::string> CoveredOnMenuScreens() {
        const std::vector<ScreenWidget*> screens = AllScreens();
        EXPECT_GE(screens.size(), 10u);
        std::vector<std::string> covered;
        for (ScreenWidget* screen : screens) {
            screen->Show();
            StepSeconds(1.5f);
            for (const std::string& c : Covered(screen->gameObject->name))
                covered.push_back(c);
            screen->Hide();
            StepSeconds(0.2f);
        }
        return covered;
    }
};

TEST_F(FpsCounterPlacement, CoversNothingOnAnyMenuScreen) {
    Launch();
    Show();
    EXPECT_EQ(Covered("home"), std::vector<std::string>{});
    EXPECT_EQ(CoveredOnMenuScreens(), std::vector<std::string>{});
}

TEST_F(FpsCounterPlacement, CoversNothingOfTheMissionItsPopupsAndItsResult) {
    Launch();
    Show();
    for (const char* tap : {"CompaignButton", "MapCell", "mapLevelButton"})
        ASSERT_TRUE(TapShown(tap)) << tap;
    EXPECT_EQ(Covered("briefing"), std::vector<std::string>{});
    ASSERT_TRUE(TapShown("playButton", 1));
    EXPECT_EQ(Covered("mission"), std::vector<std::string>{});
    PausePopupWidget::Instance->Show();
    Step(2);
    EXPECT_EQ(Covered("pause"), std::vector<std::string>{});
    PausePopupWidget::Instance->Hide();
    Step(2);
    ASSERT_TRUE(WinTheMission());
    EXPECT_EQ(Covered("result"), std::vector<std::string>{});
}

TEST_F(FpsCounterPlacement, TheSlowestAndFastestFiguresFitItsBox) {
    Show();
    FontLibrary fonts;
    const Text* label = GameObject::Find("FpsCounter/FpsPlate/FpsText")->GetComponent<Text>();
    const Rect box = RectOf("FpsCounter/FpsPlate/FpsText");
    // A frame is at most 1/3 s long; with vsync off frames stop at 240 a second.
    for (double seconds : {1.0 / 3, 1.0 / 240, 0.0999}) {
        const std::string figures = FpsCounter::Label(seconds);
        const TextStyle style{label->fontSize, label->fontStyle == FontStyle::Bold, false};
        EXPECT_LE(fonts.Metrics().width(figures, style), box.width) << figures;
        EXPECT_LE(fonts.Metrics().lineHeight(style), box.height) << figures;
    }
}

} // namespace
