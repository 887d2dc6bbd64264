// Stored values no screen would write, and pictures missing from the assets, met by the whole
// game from its start: the look camera never gets a number the sensitivity slider cannot
// show, and every screen still opens and takes taps.
#include "LaunchedGame.hpp"
#include "engine/platform/Resources.hpp"
#include "game/screens/Settings/PausePopupWidget.hpp"
#include "game/screens/Settings/SettingsScreen.hpp"
#include "game/screens/Shop/ShopWidget.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/ShopWeapons.hpp"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Lo = SettingsScreen::SensitivityMin;
constexpr float Hi = SettingsScreen::SensitivityMax;
constexpr float LookFactor = 4.0f; // the look turns four times the slider's value

struct SensitivityCase {
    const char* name;
    float stored;
    float slider; // where the slider's range puts it
};

class StoredSensitivityInPlay : public LaunchedGame,
                                public ::testing::WithParamInterface<SensitivityCase> {};

TEST_P(StoredSensitivityInPlay, TheLookTurnsAsTheSliderShows) {
    const SensitivityCase& c = GetParam();
    Prefs::Sensitivity.Set(c.stored);
    Launch();
    ASSERT_TRUE(EnterFirstLevel());
    SmoothMouseLook* look = Look();
    ASSERT_NE(look, nullptr);
    EXPECT_FLOAT_EQ(look->sensitivity, c.slider * LookFactor);

    Input::AddAxisDelta("Mouse X", 40);
    Step(2);
    EXPECT_TRUE(std::isfinite(look->rotationX));
    EXPECT_NE(look->rotationX, 0.0f) << "the view did not turn";
    const Quaternion view = look->transform->localRotation;
    EXPECT_TRUE(std::isfinite(view.x) && std::isfinite(view.y) && std::isfinite(view.z) &&
                std::isfinite(view.w));

    // The store goes bad again in the middle of the level; the pause popup opens on it.
    Prefs::Sensitivity.Set(c.stored);
    ASSERT_TRUE(PausePopupWidget::Instance);
    PausePopupWidget::Instance->Show();
    Step();
    EXPECT_FLOAT_EQ(look->sensitivity, c.slider * LookFactor);
    EXPECT_FLOAT_EQ(Prefs::Sensitivity.Get(), c.slider);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StoredSensitivityInPlay,
    ::testing::Values(SensitivityCase{"NotANumber", NaN, 0.75f},
                      SensitivityCase{"PlusInfinity", Inf, Hi},
                      SensitivityCase{"MinusInfinity", -Inf, Lo},
                      SensitivityCase{"Huge", 3e38f, Hi}, SensitivityCase{"Zero", 0.0f, Lo},
                      SensitivityCase{"Tiny", std::numeric_limits<float>::denorm_min(), Lo}),
    [](const auto& test) { return std::string(test.param.name); });

// An equipped weapon that is in no list: nothing shows as equipped, and equipping works.
class UnknownCurrentWeapon : public LaunchedGame,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(UnknownCurrentWeapon, LeavesAWorkingShopAndLevel) {
    Prefs::CurrentWeapon.Set(GetParam());
    CapturingLogSink log;
    Launch();
    ASSERT_TRUE(TapShown("ShopButton"));
    ASSERT_TRUE(IsShown("BuyButton"));
    const Weapon first = ShopWeapons().front();
    EXPECT_EQ(TextOf("BuyButtonText"), ShopWidget::EquipCaption) << "owned, so it can be equipped";
    ASSERT_TRUE(TapShown("BuyButton", 0.1f));
    EXPECT_EQ(Prefs::CurrentWeapon.Get(), first.Id);
    EXPECT_EQ(TextOf("BuyButtonText"), ShopWidget::EquippedCaption);

    Prefs::CurrentWeapon.Set(GetParam());
    ASSERT_TRUE(TapShown("BackButton"));
    ASSERT_TRUE(TapShown("PlayerProfileButton", 0.5f));
    EXPECT_TRUE(IsShown("playerProfileWidget"));
    ASSERT_TRUE(TapShown("BackButton"));

    ASSERT_TRUE(EnterFirstLevel());
    ASSERT_TRUE(TapShown("weaponButton" + first.Id, 0.1f));
    EXPECT_EQ(Prefs::CurrentWeapon.Get(), first.Id);
    EXPECT_TRUE(WinTheMission());
    EXPECT_EQ(log.CountErrors(), 0u) << ::testing::PrintToString(log.Take());
}

INSTANTIATE_TEST_SUITE_P(Stored, UnknownCurrentWeapon,
                         ::testing::Values("NoSuchGun", "", "ak47", std::string(10000, 'A'),
                                           "AK47'; DELETE FROM prefs; --"),
                         [](const auto& test) { return "Case" + std::to_string(test.index); });

// Every picture missing: the screens show without them and still take every tap.
TEST_F(LaunchedGame, WithoutAnyPictureEveryScreenOpensAndAMissionIsWon) {
    const fs::path realRoot = Resources::Root();
    const fs::path empty =
        fs::temp_directory_path() / ("tarnvale-no-pictures-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    Resources::SetRoot(empty);

    Launch();
    struct Visit {
        const char* open;
        const char* control; // what the screen must offer
        const char* back;
    };
    const Visit screens[] = {
        {"ShopButton", "BuyButton", "BackButton"},
        {"TallentsButton", "UpgradeButton", "BackButton"},
        {"DailyBonusButton", "backButton", "backButton"},
        {"SettingsButton", "MusicButton", "BackButton"},
        {"rankingButton", "refreshButton", "BackButton"},
        {"PlayerProfileButton", "killsStats", "BackButton"},
    };
    for (const Visit& screen : screens) {
        SCOPED_TRACE(screen.open);
        ASSERT_TRUE(TapShown(screen.open));
        EXPECT_TRUE(IsShown(screen.control));
        ASSERT_TRUE(TapShown(screen.back));
        ASSERT_TRUE(IsShown("HomeScreenWidgetRoot"));
    }
    EXPECT_TRUE(EnterFirstLevel());
    EXPECT_TRUE(WinTheMission());
    EXPECT_TRUE(TapShown("NextButton"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level 1-2");

    Resources::SetRoot(realRoot);
    fs::remove_all(empty);
}
} // namespace
