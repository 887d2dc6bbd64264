// Captions measured with the font the window draws them in, at the size they are drawn on a
// 1280 x 720 and a 640 x 360 window and on phones held sideways (at their real pixel sizes): each
// caption keeps to the lines its text breaks into (one line for most) and stays inside its box.
#include "app/ui/FontLibrary.hpp"
#include "app/ui/TextLayout.hpp"
#include "engine/platform/InputMap.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/DefaultControls.hpp"
#include "game/screens/Controls/ControlsWidget.hpp"
#include "game/screens/Map/MapCellComponent.hpp"
#include "game/screens/Map/MapWidget.hpp"
#include "game/screens/Settings/PausePopupWidget.hpp"
#include "game/screens/Settings/SettingsWidget.hpp"

#include "game/support/MenuFixture.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

struct WindowSize {
    int width, height;
};
const auto WindowSizes =
    ::testing::Values(WindowSize{1280, 720}, WindowSize{640, 360}, WindowSize{844, 390},
                      WindowSize{1688, 780}, WindowSize{2532, 1170});
std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class CaptionFit : public MenuFixture {
  protected:
    FontLibrary fonts;
    const TextMetrics metrics = fonts.Metrics();

    // Captions shown under root that wrap past their own line breaks, or run past their box's
    // sides or height.
    std::vector<std::string> Misfits(GameObject* root, bool buttonsOnly, std::size_t& counted) {
        std::vector<std::string> misfits;
        for (Text* caption : root->GetComponentsInChildren<Text>(false)) {
            if (caption->text.empty()) continue;
            if (buttonsOnly && !caption->gameObject->GetComponentInParent<Button>()) continue;
            const Rect area = RectTransform::On(caption->gameObject)->GetScreenRect();
            TextLayoutRequest request;
            request.areaWidth = area.width;
            request.areaHeight = area.height;
            request.scale = Canvas::ScaleFactor();
            request.lineSpacing = caption->lineSpacing;
            request.alignment = caption->alignment;
            const std::vector<TextPiece> pieces = LayOutText(caption->Runs(), request, metrics);
            ++counted;
            const auto breaks = std::count(caption->text.begin(), caption->text.end(), '\n');
            std::set<float> lineTops;
            bool fits = true;
            for (const TextPiece& piece : pieces) {
                lineTops.insert(piece.y);
                fits = fits && piece.x >= -0.5f && piece.x + piece.width <= area.width + 0.5f &&
                       piece.y >= -0.5f &&
                       piece.y + metrics.lineHeight(piece.style) <= area.height + 0.5f;
            }
            fits = fits && lineTops.size() <= static_cast<std::size_t>(breaks) + 1;
            if (!fits) misfits.push_back(caption->gameObject->name + ": " + caption->text);
        }
        return misfits;
    }
};

// On the desktop's windows and on phones, held either way, at their real pixel sizes: glyphs
// drawn at another size round to whole pixels, so a snug caption grows by more than its box.
TEST_F(CaptionFit, EveryTopBarCaptionFitsOnOneLine) {
    LoadMenu();
    const WindowSize sizes[] = {{1280, 720}, {640, 360},   {1920, 1080}, {844, 390},
                                {1688, 780}, {2532, 1170}, {2340, 1080}, {390, 844},
                                {780, 1688}, {1170, 2532}};
    for (const WindowSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Screen::width = size.width;
        Screen::height = size.height;
        Step(2);
        std::size_t captions = 0;
        EXPECT_EQ(Misfits(GameObject::Find("TopBarCanvas"), true, captions),
                  std::vector<std::string>{});
        EXPECT_GE(captions, 6u);
    }
}

class DialogCaptionFit : public CaptionFit, public ::testing::WithParamInterface<WindowSize> {};

// The settings screen, the pause popup and the controls screen, every label of each open.
TEST_P(DialogCaptionFit, EveryDialogCaptionFitsInItsBox) {
    LoadMenu();
    Screen::width = GetParam().width;
    Screen::height = GetParam().height;
    SettingsWidget::Instance->Show();
    PausePopupWidget::Instance->Show();
    ControlsWidget::Instance->Show();
    Step(2);
    struct Dialog {
        std::string canvas;
        std::size_t atLeast;
    };
    for (const Dialog& dialog : {Dialog{"SettingsCanvas", 30}, Dialog{"PausePopupCanvas", 30},
                                 Dialog{"ControlsCanvas", 30}}) {
        SCOPED_TRACE(dialog.canvas);
        GameObject* root = GameObject::Find(dialog.canvas);
        ASSERT_NE(root, nullptr);
        std::size_t captions = 0;
        EXPECT_EQ(Misfits(root, false, captions), std::vector<std::string>{});
        EXPECT_GE(captions, dialog.atLeast);
    }
}

// The longest names a player's keys and mouse buttons go by stay on one line of their button.
TEST_P(DialogCaptionFit, EveryLongKeyNameFitsItsControlsButton) {
    struct GameControls {
        GameControls() { InputMap::SetDefaults(DefaultControls()); }
        ~GameControls() { InputMap::SetDefaults({}); }
    } controls;
    LoadMenu();
    Screen::width = GetParam().width;
    Screen::height = GetParam().height;
    const std::pair<const char*, const char*> bindings[] = {
        {"Reload", "MouseMiddle"},   {"Heal", "Keypad Enter"}, {"Jump", "Right Shift"},
        {"Crouch", "Backspace"},     {"Sprint", "CapsLock"},   {"Fire1", "Keypad Period"},
        {"Weapon1", "Keypad Minus"}, {"Weapon2", "Right Ctrl"}};
    for (const auto& [action, place] : bindings)
        InputMap::Bind(BindingSlot::Key, action, place);
    ControlsWidget::Instance->Show();
    StepSeconds(1);
    GameObject* root = GameObject::Find("ControlsCanvas");
    ASSERT_NE(root, nullptr);
    std::size_t captions = 0;
    EXPECT_EQ(Misfits(root, true, captions), std::vector<std::string>{});
    EXPECT_GE(captions, std::size(bindings));
}

// Every screen of the menus, each shown on its own, at the reference size.
TEST_F(CaptionFit, EveryMenuScreenCaptionFitsInItsBox) {
    LoadMenu();
    const std::vector<ScreenWidget*> screens = AllScreens();
    EXPECT_GE(screens.size(), 10u);
    for (ScreenWidget* screen : screens) {
        SCOPED_TRACE(screen->gameObject->name);
        screen->Show();
        StepSeconds(1.5f);
        std::size_t captions = 0;
        std::vector<std::string> misfits;
        World::Get().ForEachRoot([&](GameObject* root) {
            for (const std::string& m : Misfits(root, false, captions))
                misfits.push_back(m);
        });
        EXPECT_EQ(misfits, std::vector<std::string>{});
        EXPECT_GE(captions, 10u);
        screen->Hide();
        StepSeconds(0.2f);
    }
}

class MapCaptionFit : public CaptionFit, public ::testing::WithParamInterface<WindowSize> {
  protected:
    // An open episode of `levels` levels with the first `completed` of them done.
    static Episode OpenEpisode(int id, int levels, int completed) {
        Episode episode;
        episode.Id = id;
        episode.isUnlocked = true;
        for (int i = 0; i < levels; ++i) {
            Level level;
            level.Id = i;
            level.isUnlocked = i <= completed;
            level.isCompleted = i < completed;
            episode.levels.push_back(level);
        }
        return episode;
    }
};

// The map's cards with shares of seven significant digits, a finished one and a fresh one.
TEST_P(MapCaptionFit, EveryEpisodeCardCaptionFitsInItsBox) {
    LoadMenu();
    Screen::width = GetParam().width;
    Screen::height = GetParam().height;
    ASSERT_TRUE(MapWidget::Instance);
    MapWidget::Instance->CreateMap(
        {OpenEpisode(0, 3, 1), OpenEpisode(1, 7, 1), OpenEpisode(2, 8, 8), OpenEpisode(3, 9, 0)});
    MapWidget::Instance->Show();
    Step(2);
    GameObject* map = MapWidget::Instance->MapWidgetRoot.get();
    std::vector<std::string> progress;
    for (MapCellComponent* cell : map->GetComponentsInChildren<MapCellComponent>(false))
        progress.push_back(cell->ProgressValueText->text);
    ASSERT_EQ(progress, (std::vector<std::string>{"Completed\n33.33333%", "Completed\n14.28571%",
                                                  "Completed\n100%", "Completed\n0%"}));
    std::size_t captions = 0;
    EXPECT_EQ(Misfits(map, false, captions), std::vector<std::string>{});
    EXPECT_GE(captions, 4u * 3);
}

INSTANTIATE_TEST_SUITE_P(Windows, MapCaptionFit, WindowSizes, SizeName);

INSTANTIATE_TEST_SUITE_P(Windows, DialogCaptionFit, WindowSizes, SizeName);

} // namespace
