/*
 * Opens the player profile from the home screen and compares it with the saved state: lifetime
 * totals, a lock or no lock on each weapon's tile, and the models of owned weapons drawn by a
 * camera of their own. The profile reads its data when it opens, so the tests change Prefs, or buy
 * in the shop, between one opening and the next. The model test works in screen pixels, to compare
 * what the camera sees with the interface around it. The last test opens several screens over the
 * home screen and closes them by their own back buttons.
 */
#include "game/screens/Profile/PlayerProfileWidget.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/screens/Profile/ProfileWeaponComponent.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/ShopWeapons.hpp"

#include "game/support/FindUnder.hpp"
#include "game/support/MenuFixture.hpp"

#include <optional>

namespace {

using Profile = MenuFixture;

struct TotalsCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // An empty optional leaves the key unwritten, which is not the same as storing 0; both must
    // show "0".
    std::optional<int> kills, headshots;
    const char* killsShown;
    const char* headshotsShown;
};

class ProfileTotals : public MenuFixture, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(ProfileTotals, ShowTheStoredLifetimeTotals) {
    const TotalsCase& c = GetParam();
    if (c.kills) Prefs::TotalKills.Set(*c.kills);
    if (c.headshots) Prefs::HeadshotKills.Set(*c.headshots);
    LoadMenu();
    ASSERT_TRUE(Click("PlayerProfileButton"));
    EXPECT_TRUE(IsShown("playerProfileWidget"));
    EXPECT_EQ(TextOf("killsStats"), c.killsShown);
    EXPECT_EQ(TextOf("headshotsStats"), c.headshotsShown);
}

// The large case uses 2147483647, the greatest 32-bit int, and expects plain digits with no
// grouping and no overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTotals,
    ::testing::Values(TotalsCase{"Stored", 57, 12, "57", "12"},
                      TotalsCase{"NeitherStored", std::nullopt, std::nullopt, "0", "0"},
                      TotalsCase{"OnlyKills", 9, std::nullopt, "9", "0"},
                      TotalsCase{"Large", 2147483647, 1000000, "2147483647", "1000000"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Profile, ReadsTheTotalsEachTimeItOpensAndNotWhileOpen) {
    Prefs::TotalKills.Set(57);
    LoadMenu();
    ASSERT_TRUE(Click("PlayerProfileButton"));
    EXPECT_EQ(TextOf("killsStats"), "57");
    Prefs::TotalKills.Set(60);
    // Five frames with the profile open must not pick up the new total of 60.
    Step(5);
    EXPECT_EQ(TextOf("killsStats"), "57");
    // Several screens have a BackButton, so the click is limited to the one below the profile's
    // root.
    ASSERT_TRUE(FindUnder::ClickUnder("playerProfileWidget", "BackButton"));
    EXPECT_FALSE(IsShown("playerProfileWidget"));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
    ASSERT_TRUE(Click("PlayerProfileButton"));
    EXPECT_EQ(TextOf("killsStats"), "60");
}

TEST_F(Profile, ShowsEveryWeaponOnSaleLockedUntilOwned) {
    const std::vector<Weapon> weapons = ShopWeapons();
    ASSERT_GE(weapons.size(), 2u);
    // The first weapon is owned and the second is stored as not owned. The others are not set here
    // and must show as locked too.
    Prefs::IsLocked.Set(weapons[0].Id, Prefs::Owned);
    Prefs::IsLocked.Set(weapons[1].Id, Prefs::NotOwned);
    LoadMenu();
    ASSERT_TRUE(Click("PlayerProfileButton"));
    Step();
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        SCOPED_TRACE(weapons[i].Id);
        GameObject* tile = FindUnder::Under("playerProfileWidget", "ProfileWeapon" + weapons[i].Id);
        ASSERT_TRUE(tile && tile->activeInHierarchy());
        auto* icon = tile->GetComponent<ProfileWeaponComponent>();
        ASSERT_TRUE(icon && icon->LockedGo);
        EXPECT_EQ(icon->LockedGo->activeSelf(), i != 0);
    }
}

TEST_F(Profile, AWeaponBoughtSinceTheLastOpeningShowsWithoutItsLock) {
    LoadMenu();
    // Looks the tile up afresh on each call. It also returns false when the tile or its lock is
    // missing, so the check that it is true before the purchase is what gives the later false its
    // meaning.
    const auto pistolLocked = [] {
        GameObject* tile = FindUnder::Under("playerProfileWidget", "ProfileWeaponPistol");
        auto* icon = tile ? tile->GetComponent<ProfileWeaponComponent>() : nullptr;
        return icon && icon->LockedGo && icon->LockedGo->activeSelf();
    };
    ASSERT_TRUE(Click("PlayerProfileButton"));
    Step();
    ASSERT_TRUE(pistolLocked());
    ASSERT_TRUE(FindUnder::ClickUnder("playerProfileWidget", "BackButton"));

    // Paid in after the menu has loaded; the purchase must work with the balance as it is now.
    Prefs::Coins.Set(5000);
    ASSERT_TRUE(Click("ShopButton"));
    // The shop gets 3.5 seconds before its cells are clicked.
    StepSeconds(3.5f);
    ASSERT_TRUE(Click("WeaponCellPistol"));
    ASSERT_TRUE(Click("BuyButton"));
    ASSERT_TRUE(Click("YesButton")) << "the pistol does less than the AK-47: bought on a yes";
    // Confirms the purchase in the saved state first, so a failure below points at the profile and
    // not at the shop.
    ASSERT_EQ(Prefs::IsLocked.Get("Pistol"), Prefs::Owned);

    ASSERT_TRUE(Click("PlayerProfileButton"));
    EXPECT_FALSE(pistolLocked());
}

// The weapons' models are seen through a window in the opaque panel, by a camera drawing only
// there, each in its own tile, and nothing the screen beneath draws shows through it while the
// profile is open.
TEST_F(Profile, ShowsTheOwnedWeaponsModelsThroughItsWindow) {
    Prefs::IsLocked.Set("Sniper", Prefs::Owned);
    Prefs::IsLocked.Set("UZI", Prefs::NotOwned);
    LoadMenu();
    // Stands for whatever the home screen draws beneath. It must be off while the profile is open
    // and on again after it closes.
    auto* homeLabel = FindAny("HomeScreenWidgetRoot")->GetComponentInChildren<Graphic>();
    ASSERT_TRUE(homeLabel && homeLabel->IsEnabled());
    ASSERT_TRUE(Click("PlayerProfileButton"));
    Step();
    auto* camera = Get<Camera>("ProfilePreviewCamera");
    ASSERT_TRUE(camera && camera->isActiveAndEnabled());
    const Rect window = Get<RectTransform>("ProfileWeaponWindow")->GetScreenRect();
    // The camera's rectangle is in fractions of the screen, the window's in pixels. On a screen
    // 1000 pixels wide, an x of 0.25 has to match a window starting at 250, give or take one
    // pixel.
    const Rect& view = camera->rect;
    EXPECT_NEAR(view.x * Screen::width, window.x, 1);
    EXPECT_NEAR(view.y * Screen::height, window.y, 1);
    EXPECT_NEAR(view.width * Screen::width, window.width, 1);
    EXPECT_NEAR(view.height * Screen::height, window.height, 1);
    EXPECT_FALSE(homeLabel->IsEnabled());

    for (const char* id : {"AK47", "Sniper", "UZI"}) {
        SCOPED_TRACE(id);
        GameObject* model = FindAny(std::string("ProfileModel") + id);
        ASSERT_TRUE(model);
        // Ownership is read after the load and not assumed, because the test does not set AK47
        // itself.
        const bool owned = Prefs::IsLocked.Get(id) == Prefs::Owned;
        EXPECT_EQ(model->activeInHierarchy(), owned);
        // In its own tile, which stands inside the window, and nothing of the tile drawn over it.
        const Vector3 seen = camera->WorldToScreenPoint(model->transform->position());
        GameObject* tile = FindAny(std::string("ProfileWeapon") + id);
        ASSERT_TRUE(tile);
        const Rect box = RectTransform::On(tile)->GetScreenRect();
        // Sideways the model must sit in the middle of its tile to within a pixel; in height it
        // just has to lie between the edges.
        EXPECT_NEAR(seen.x, box.x + box.width / 2, 1);
        EXPECT_GT(seen.y, box.y);
        EXPECT_LT(seen.y, box.yMax());
        EXPECT_GE(box.x, window.x);
        EXPECT_LE(box.xMax(), window.xMax());
        EXPECT_GE(box.y, window.y);
        EXPECT_LE(box.yMax(), window.yMax());
        // No model is shown on a tile that is not owned, so its graphics may cover that spot.
        if (!owned) continue;
        for (const Graphic* graphic : tile->GetComponentsInChildren<Graphic>()) {
            const Rect drawn = graphic->rectTransform()->GetScreenRect();
            // Tests the model's projected point, not its whole outline. A graphic fails if it
            // contains the point and is both enabled and not fully transparent.
            const bool over = seen.x > drawn.x && seen.x < drawn.xMax() && seen.y > drawn.y &&
                              seen.y < drawn.yMax();
            EXPECT_FALSE(graphic->IsEnabled() && graphic->color.a > 0 && over)
                << graphic->gameObject->name << " covers the model";
        }
    }

    ASSERT_TRUE(FindUnder::ClickUnder("playerProfileWidget", "BackButton"));
    // A camera left on would go on drawing its part of the screen over the home screen.
    EXPECT_FALSE(camera->isActiveAndEnabled());
    EXPECT_TRUE(homeLabel->IsEnabled());
}

// The button to click, the root it must show, and the button below that root that closes it.
struct OpenCase {
    const char* button;
    const char* root;
    const char* closer;
};

class OpenedFromTheMenus : public MenuFixture, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenedFromTheMenus, OpenOverTheHomeScreenAndTheirBackButtonsOnlyCloseThem) {
    const OpenCase& c = GetParam();
    LoadMenu();
    ASSERT_TRUE(Click(c.button));
    EXPECT_TRUE(IsShown(c.root));
    EXPECT_TRUE(IsShown("topBarWidget"));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
    // Lets the rankings' one-second refresh finish, so closing is tried on a screen at rest.
    StepSeconds(1.1f);
    ASSERT_TRUE(FindUnder::ClickUnder(c.root, c.closer));
    EXPECT_FALSE(IsShown(c.root));
    EXPECT_TRUE(IsShown("topBarWidget"));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
}

// rankingButton and RankingButton are two objects whose names differ in one capital letter; both
// must open the same screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, OpenedFromTheMenus,
    ::testing::Values(OpenCase{"SettingsButton", "SettingsScreenWidgetRoot", "BackButton"},
                      OpenCase{"PlayerProfileButton", "playerProfileWidget", "BackButton"},
                      OpenCase{"rankingButton", "rankingWidget", "BackButton"},
                      OpenCase{"RankingButton", "rankingWidget", "BackButton"}),
    [](const auto& test) { return std::string(test.param.button); });

} // namespace
