// The thumbs' controls over the first level's HUD as the game builds it, with every weapon
// owned (the widest weapon bar) and RELOADING showing: no control covers a plate, a figure or
// the minimap, on a phone either way up, a tablet and a desktop with touch.
#include "app/headless/UiQuery.hpp"
#include "app/input/TouchControls.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/ShopWeapons.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

#include "game/support/MissionFixture.hpp"

#include <algorithm>

namespace {
struct TouchControlsOnHudTest : RealLevelTest {
    void SetUp() override {
        RealLevelTest::SetUp();
        for (const Weapon& weapon : ShopWeapons())
            Prefs::IsLocked.Set(weapon.Id, Prefs::Owned);
        LoadLevel(0, 0);
        StepFrames(1);
        PressPlay();
        StepSeconds(0.5f);
        Input::SetButton("Fire1", true);
        StepFrames(1);
        Input::SetButton("Fire1", false);
        FPSPlayer::Instance->GetComponent<PlayerWeapons>()->Reload();
        StepFrames(1);
    }
    void TearDown() override {
        Screen::width = 1280;
        Screen::height = 720;
        RealLevelTest::TearDown();
    }

    static bool Shows(const UIDrawItem& item) {
        if (!item.graphic || item.graphic->color.a <= 0) return false;
        const auto* text = dynamic_cast<const Text*>(item.graphic);
        return !text || !text->text.empty();
    }
    // A circle in window pixels (origin top left) over a rect in screen pixels (bottom left).
    static bool Covers(const TouchControls::Circle& circle, const Rect& rect) {
        const Vector2 c{circle.center.x, static_cast<float>(Screen::height) - circle.center.y};
        const Vector2 nearest{std::clamp(c.x, rect.xMin(), rect.xMax()),
                              std::clamp(c.y, rect.yMin(), rect.yMax())};
        return Vector2::Distance(c, nearest) < circle.radius;
    }
};
} // namespace

TEST_F(TouchControlsOnHudTest, NoControlCoversWhatTheHudShows) {
    const std::pair<int, int> sizes[] = {{1688, 780},  {780, 1688},  {1280, 800},
                                         {2560, 1600}, {1920, 1080}, {1280, 720}};
    ASSERT_TRUE(GameObject::Find("LevelHud/MinimapPanel"));
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Screen::width = w;
        Screen::height = h;
        StepFrames(1);
        TouchControls touch;
        touch.Layout(w, h);
        std::vector<std::pair<const char*, TouchControls::Circle>> controls = {
            {"stick", touch.stickBase()}, {"sprint mark", touch.sprintMark()}};
        for (const auto control : TouchControls::Controls)
            controls.emplace_back(TouchControls::InputButton(control), touch.button(control));
        const float screen = static_cast<float>(w) * static_cast<float>(h);
        int shown = 0;
        for (const Canvas* canvas : Canvas::AllInDrawOrder())
            for (const UIDrawItem& item : canvas->BuildDrawList()) {
                // What fills the view (a vignette, a veil) lies under everything by design.
                if (!Shows(item) || item.screenRect.width * item.screenRect.height > screen / 4)
                    continue;
                ++shown;
                for (const auto& [name, circle] : controls)
                    EXPECT_FALSE(Covers(circle, item.screenRect))
                        << name << " covers " << UiQuery::PathOf(*item.graphic->gameObject);
            }
        EXPECT_GT(shown, 20) << "the HUD showed next to nothing";
    }
}
