/*
 * Plays the shop screen through clicks, from the first seeding of owned weapons to buying,
 * equipping and turning the preview model. Tests set up Prefs first and then open the shop,
 * because building the list reads the stored flags. From there a cell click changes the weapon on
 * display and the single BuyButton buys or equips it, depending on its state. Results are read
 * back from both Prefs and the screen, so the two cannot drift apart unnoticed. ShopFixture
 * supplies the shared helpers.
 */
#include "engine/platform/Resources.hpp"
#include "game/screens/Home/HomeWidget.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/widgets/RotateGunComponent.hpp"

#include "game/support/ShopFixture.hpp"

#include <cstdio>
#include <filesystem>
#include <map>
#include <unistd.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

using Flags = std::map<std::string, std::string>;

// A store to start from and the weapons owned once the menu is built; before holds the locked flag
// per weapon Id.
struct SeedCase {
    const char* name;
    bool seededBefore;
    Flags before;
    std::vector<std::string> ownedAfter;
};

class FirstBuild : public ShopFixture, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(FirstBuild, OwnsOnlyTheFirstWeaponOnceAndNeverReseeds) {
    const SeedCase& c = GetParam();
    // Left unset in the fresh case, so the first build sees a new player and hands out the first
    // weapon. The value 1 marks that as done.
    if (c.seededBefore) Prefs::IsFirstPlay.Set(1);
    for (const auto& [id, flag] : c.before)
        Prefs::IsLocked.Set(id, flag);
    LoadMenu();
    EXPECT_EQ(OwnedWeapons(), c.ownedAfter);
    EXPECT_EQ(Prefs::IsFirstPlay.Get(), 1);

    // Later builds, in this scene and in a reloaded one, leave every flag as it is.
    Prefs::IsLocked.Set("UZI", Prefs::Owned);
    // Read after the UZI was flagged by hand, so a later build that seeded again would show up as
    // a difference.
    std::vector<std::string> expected = OwnedWeapons();
    Shop()->InitializeWeapons(2);
    SceneManager::LoadSceneNow(MenuIndex);
    Step();
    EXPECT_EQ(OwnedWeapons(), expected);
}

// The last case matters most: with the marker set and nothing owned, the AK47 is not handed out a
// second time.
INSTANTIATE_TEST_SUITE_P(
    Stores, FirstBuild,
    ::testing::Values(SeedCase{"Fresh", false, {}, {"AK47"}},
                      SeedCase{"SeededWithABoughtWeapon", true, {{"M4A1", "1"}}, {"M4A1"}},
                      SeedCase{"SeededWithNothingOwned", true, {}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShopFixture, TheShopListsEveryWeaponAndShowsTheFirstWhenOpened) {
    OpenShop();
    ASSERT_FALSE(Shop()->weapons.empty());
    for (const Weapon& weapon : Shop()->weapons)
        EXPECT_TRUE(IsShown("WeaponCell" + weapon.Id)) << weapon.Id;
    // The loop finds cells by name and would miss extra ones; the child count also catches
    // leftovers from an earlier build.
    EXPECT_EQ(Shop()->content->transform->childCount(), static_cast<int>(Shop()->weapons.size()));
    EXPECT_EQ(Shop()->currentWeaponId, Shop()->weapons.front().Id);
    EXPECT_EQ(TextOf("WeaponNameText"), Shop()->weapons.front().name);
    EXPECT_FALSE(IsShown("HomeScreenWidgetRoot"));
    EXPECT_FALSE(IsShown("MenuBackground")) << "the backdrop would cover the 3D preview";
    EXPECT_TRUE(IsShown("topBarWidget"));
}

struct EquippedCase {
    const char* name;
    const char* storedWeapon; // nullptr: nothing stored
    const char* marked;       // the cell with the equipped marker, or nullptr
    // The AK-47 is on display in each of these cases, so its caption tells whether it counts as
    // the equipped one.
    const char* akCaption;
};

class EquippedMarker : public ShopFixture, public ::testing::WithParamInterface<EquippedCase> {};

TEST_P(EquippedMarker, FollowsTheStoredWeaponWithAk47AsTheDefault) {
    const EquippedCase& c = GetParam();
    Prefs::IsFirstPlay.Set(1);
    Prefs::IsLocked.Set("AK47", Prefs::Owned);
    Prefs::IsLocked.Set("M4A1", Prefs::Owned);
    if (c.storedWeapon) Prefs::CurrentWeapon.Set(c.storedWeapon);
    OpenShop();
    for (const Weapon& weapon : Shop()->weapons) {
        // The null test comes first because a std::string must not be compared with a null
        // pointer. With marked null, no cell may carry the marker, as for the unknown "Blaster".
        const bool marked = c.marked && weapon.Id == c.marked;
        EXPECT_EQ(In("WeaponCell" + weapon.Id, "selectedMask")->activeInHierarchy(), marked)
            << weapon.Id;
    }
    ASSERT_EQ(Shop()->currentWeaponId, "AK47");
    EXPECT_EQ(Caption(), c.akCaption);
    // The AK-47 is owned, so the button carries a word instead of a price and needs no coin icon.
    EXPECT_FALSE(IsShown("BuyButtonCurrencyIcon"));

    // Whatever was stored, the shop works: equipping the AK-47 marks it.
    ASSERT_TRUE(Click("BuyButton"));
    Step();
    // With nothing stored the AK-47 was equipped already, and Get then gives the same answer
    // through its default.
    EXPECT_EQ(Prefs::CurrentWeapon.Get(), "AK47");
    EXPECT_EQ(Caption(), ShopWidget::EquippedCaption);
    EXPECT_TRUE(In("WeaponCellAK47", "selectedMask")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    Stored, EquippedMarker,
    ::testing::Values(EquippedCase{"NothingStored", nullptr, "AK47", ShopWidget::EquippedCaption},
                      EquippedCase{"AnotherWeapon", "M4A1", "M4A1", ShopWidget::EquipCaption},
                      EquippedCase{"NoSuchWeapon", "Blaster", nullptr, ShopWidget::EquipCaption}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShopFixture, AnEquippedWeaponsButtonDoesNothing) {
    OpenShop();
    // A fresh store needs no preparation: the first build grants the AK-47, which is also the
    // default for the equipped weapon.
    ASSERT_EQ(Caption(), ShopWidget::EquippedCaption);
    // The button does nothing because no listener is attached, so whether it still takes the click
    // is left open below.
    EXPECT_EQ(Shop()->BuyButton->onClick.GetListenerCount(), 0u);
    Click("BuyButton");
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Caption(), ShopWidget::EquippedCaption);
}

struct BuyCase {
    const char* name;
    int overPrice; // the balance less the price
    bool buys;
};

class Buying : public ShopFixture, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(Buying, TakesThePriceWhenTheBalanceCoversIt) {
    const BuyCase& c = GetParam();
    OpenShop();
    // A copy taken before the purchase; its IsOwned must still turn true later, so ownership has
    // to come from the stored flag and not from the object.
    const Weapon pistol = WeaponWithId("Pistol");
    const int balance = pistol.softCost + c.overPrice;
    Prefs::Coins.Set(balance);
    // Setting the preference directly bypasses AddCoins, so the bar is told to redraw. When the
    // purchase is refused, nothing later in the test asks for it, and the coinsText check could
    // meet the old balance.
    TopBarWidget::Instance->Refresh();
    ASSERT_TRUE(Click("WeaponCellPistol"));
    EXPECT_EQ(Caption(), std::to_string(pistol.softCost));
    EXPECT_TRUE(IsShown("BuyButtonCurrencyIcon"));
    ASSERT_TRUE(Click("BuyButton"));
    Step();
    if (c.buys) {
        // The pistol does less than the AK-47 the player has: bought on a yes.
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(Prefs::Coins.Get(), balance) << "nothing is spent before the yes";
        ASSERT_TRUE(Click("YesButton"));
        Step();
    }

    EXPECT_EQ(pistol.IsOwned(), c.buys);
    // The balance was price plus overPrice, so a purchase leaves exactly overPrice: 0 when it just
    // sufficed, 250 in the richer case.
    EXPECT_EQ(Prefs::Coins.Get(), c.buys ? c.overPrice : balance);
    EXPECT_EQ(TextOf("coinsText"), std::to_string(Prefs::Coins.Get()));
    EXPECT_EQ(Prefs::CurrentWeapon.Get(), "AK47") << "buying does not equip";
    EXPECT_EQ(Shop()->currentWeaponId, "Pistol") << "the weapon stays on display";
    // After a purchase the question must be gone. After a refusal a popup is up, and its title
    // below shows that the balance is checked before any question about a weaker weapon is asked.
    EXPECT_EQ(PopupShown(), !c.buys);
    if (c.buys) {
        EXPECT_EQ(Caption(), ShopWidget::EquipCaption);
        EXPECT_FALSE(IsShown("BuyButtonCurrencyIcon"));
        EXPECT_FALSE(In("WeaponCellPistol", "locked")->activeInHierarchy());
        // What follows concerns only the refusal.
        return;
    }
    EXPECT_EQ(TextOf("titleText"), "You do not have enough coins");
    EXPECT_TRUE(IsShown("YesButton"));
    EXPECT_EQ(TextOf("YesButtonText"), "OK");
    EXPECT_FALSE(IsShown("NoButton"));
    ASSERT_TRUE(Click("YesButton"));
    EXPECT_FALSE(PopupShown());
    // The price is back on the button after the message, so the weapon can still be bought later.
    EXPECT_EQ(Caption(), std::to_string(pistol.softCost));
}

TEST_F(ShopFixture, TheFrameFollowsTheWeaponOnDisplayAndTheTagStaysOnTheEquippedOne) {
    OpenShop();
    // Tells whether a cell's frame can be seen, counting its parents, so a frame in a hidden cell
    // would not pass.
    const auto framed = [](const char* id) {
        return In("WeaponCell" + std::string(id), "shownFrame")->activeInHierarchy();
    };
    EXPECT_TRUE(framed("AK47"));
    // A click on a cell only changes what is displayed; the equipped tag must not move with it.
    ASSERT_TRUE(Click("WeaponCellUZI"));
    EXPECT_TRUE(framed("UZI"));
    EXPECT_FALSE(framed("AK47"));
    EXPECT_TRUE(In("WeaponCellAK47", "selectedMask")->activeInHierarchy());
    EXPECT_FALSE(In("WeaponCellUZI", "selectedMask")->activeInHierarchy());
}

// Names a weapon to buy beside the AK-47 a new player owns. When asks is false, answerYes has no
// effect.
struct ConfirmCase {
    const char* name;
    const char* weapon;
    bool asks;      // a weapon owned already does more on both counts
    bool answerYes; // when asked
};

class Confirming : public ShopFixture, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(Confirming, AWeaponWeakerThanOneOwnedIsBoughtOnlyOnAYes) {
    const ConfirmCase& c = GetParam();
    OpenShop();
    const Weapon wanted = WeaponWithId(c.weapon);
    // 100 coins over the price keep the balance check out of the way and make the result plain:
    // 100 left after buying, the full sum after Cancel.
    Prefs::Coins.Set(wanted.softCost + 100);
    ASSERT_TRUE(Click("WeaponCell" + std::string(c.weapon)));
    ASSERT_TRUE(Click("BuyButton"));
    Step();
    EXPECT_EQ(PopupShown(), c.asks);
    if (c.asks) {
        // The AK-47 is the only weapon owned here, so it is the one the question has to compare
        // with.
        EXPECT_EQ(TextOf("titleText"), "The " + wanted.name + " does less damage than your " +
                                           WeaponWithId("AK47").name + ".\nBuy it for " +
                                           std::to_string(wanted.softCost) + " coins?");
        EXPECT_EQ(TextOf("YesButtonText"), "Buy");
        EXPECT_EQ(TextOf("NoButtonText"), "Cancel");
        ASSERT_TRUE(Click(c.answerYes ? "YesButton" : "NoButton"));
        Step();
        EXPECT_FALSE(PopupShown());
    }
    // No question means an immediate purchase. The Sniper is bought this way, the UZI after a yes,
    // and the MP5 is not bought after Cancel.
    const bool bought = !c.asks || c.answerYes;
    EXPECT_EQ(wanted.IsOwned(), bought);
    EXPECT_EQ(Prefs::Coins.Get(), bought ? 100 : wanted.softCost + 100);
}

INSTANTIATE_TEST_SUITE_P(Weapons, Confirming,
                         ::testing::Values(ConfirmCase{"WeakerYes", "UZI", true, true},
                                           ConfirmCase{"WeakerCancelled", "MP5", true, false},
                                           // More damage a shot, though less a second: no question.
                                           ConfirmCase{"HarderHitting", "Sniper", false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The cases sit on the boundary: a balance equal to the price buys, one coin less does not.
INSTANTIATE_TEST_SUITE_P(Balances, Buying,
                         ::testing::Values(BuyCase{"ExactlyThePrice", 0, true},
                                           BuyCase{"MoreThanThePrice", 250, true},
                                           BuyCase{"OneCoinShort", -1, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShopFixture, EquippingStoresTheWeaponAndItsKitSlot) {
    // Marking the store as seeded stops the first build from adding flags of its own, so both
    // owned weapons are set by hand.
    Prefs::IsFirstPlay.Set(1);
    Prefs::IsLocked.Set("AK47", Prefs::Owned);
    Prefs::IsLocked.Set("Sniper", Prefs::Owned);
    OpenShop();
    ASSERT_TRUE(Click("WeaponCellSniper"));
    ASSERT_EQ(Caption(), ShopWidget::EquipCaption);
    ASSERT_TRUE(Click("BuyButton"));
    Step();
    EXPECT_EQ(Prefs::CurrentWeapon.Get(), "Sniper");
    // The slot is the weapon's Gameindex in the kit, not its place in the shop's list, and it has
    // to change together with the stored Id.
    EXPECT_EQ(Prefs::GameGunIndex.Get(), WeaponWithId("Sniper").Gameindex);
    EXPECT_EQ(Caption(), ShopWidget::EquippedCaption);
    EXPECT_TRUE(In("WeaponCellSniper", "selectedMask")->activeInHierarchy());
    EXPECT_FALSE(In("WeaponCellAK47", "selectedMask")->activeInHierarchy());
}

struct BarCase {
    const char* name;
    float damange, fireRate, clipSize, reloadTime;
    // The fill is the statistic divided by its full scale, which the cases put at 500 damage, fire
    // rate 1, clip 40 and reload time 5. So 250 damage gives 0.5 and a clip of 20 gives 0.5.
    float damageFill, fireRateFill, clipFill, reloadFill;
};

class StatisticBars : public ShopFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(StatisticBars, FillByTheirShareClampedToTheBar) {
    const BarCase& c = GetParam();
    OpenShop();
    // A reference into the shop's own list, so the edits below are what the rebuild draws. They
    // would be lost if InitializeWeapons fetched the list again.
    Weapon& shown = Shop()->weapons.front();
    shown.damange = c.damange;
    shown.fireRate = c.fireRate;
    shown.clipSize = c.clipSize;
    shown.reloadTime = c.reloadTime;
    Shop()->InitializeWeapons(0);
    EXPECT_FLOAT_EQ(Shop()->damange->fillAmount(), c.damageFill);
    EXPECT_FLOAT_EQ(Shop()->fireRate->fillAmount(), c.fireRateFill);
    EXPECT_FLOAT_EQ(Shop()->clipSize->fillAmount(), c.clipFill);
    EXPECT_FLOAT_EQ(Shop()->reloadTime->fillAmount(), c.reloadFill);
}

// Values off the scale stop at the ends: 600 of 500 would be 1.2 and shows as 1, while -40 shows
// as 0.
INSTANTIATE_TEST_SUITE_P(Statistics, StatisticBars,
                         ::testing::Values(BarCase{"Halves", 250, 0.3f, 20, 2.5f, 0.5f, 0.3f, 0.5f,
                                                   0.5f},
                                           BarCase{"PastTheEnd", 600, 1.5f, 80, 9, 1, 1, 1, 1},
                                           BarCase{"Negative", -40, -0.2f, -1, -3, 0, 0, 0, 0},
                                           BarCase{"Full", 500, 1, 40, 5, 1, 1, 1, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

struct TypeCase {
    WeaponType type;
    const char* text;
};

class TypeDisplay : public ShopFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypeDisplay, NamesTheCategoryAndLightsOnlyItsImage) {
    const TypeCase& c = GetParam();
    OpenShop();
    // The first weapon is given each category in turn, so the test does not depend on which
    // weapons the table holds.
    Shop()->weapons.front().Type = c.type;
    Shop()->InitializeWeapons(0);
    // Old and new cells share their names, so without this frame the lookup below could return a
    // cell from before the change.
    Step(); // the previous cells go at the end of the frame
    EXPECT_EQ(TextOf("WeaponTypeText"), c.text);
    // Image i stands for the category with value i, so the list must be exactly as long as the
    // number of categories.
    ASSERT_EQ(Shop()->WeaponType.size(), static_cast<std::size_t>(WeaponTypeCount));
    for (std::size_t i = 0; i < Shop()->WeaponType.size(); ++i)
        EXPECT_EQ(Shop()->WeaponType[i]->color, i == static_cast<std::size_t>(c.type)
                                                    ? Color(1, 1, 1, 1)
                                                    : Color(0.5f, 0.5f, 0.5f, 1))
            << "image " << i;
    // The cell lights its own badge among the template's dark ones.
    GameObject* cell = FindAny("WeaponCell" + Shop()->weapons.front().Id);
    for (int i = 0; i < WeaponTypeCount; ++i) {
        const std::string badge = "Badge" + std::string(WeaponTypeName(static_cast<WeaponType>(i)));
        // activeSelf reads the badge's own switch, whatever the state of its parents.
        EXPECT_EQ(cell->transform->Find(badge)->gameObject->activeSelf(),
                  i == static_cast<int>(c.type))
            << badge;
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, TypeDisplay,
                         ::testing::Values(TypeCase{WeaponType::Pistol, "Pistol"},
                                           TypeCase{WeaponType::Assualt, "Assualt"},
                                           TypeCase{WeaponType::Sniper, "Sniper"},
                                           TypeCase{WeaponType::Submachine, "Submachine"}));

struct DragCase {
    const char* name;
    Vector2 delta;
    // One degree per horizontal pixel with the sign reversed: 10 to the right gives -10 and 25 to
    // the left gives 25. Vertical movement counts for nothing, so {0, 30} leaves the model still.
    float turn; // degrees about the model's own vertical axis
};

class PreviewDrag : public ShopFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PreviewDrag, TurnsTheShownModelAboutItsOwnVerticalAxis) {
    const DragCase& c = GetParam();
    OpenShop();
    ASSERT_TRUE(Click("WeaponCellM4A1"));
    // The component's target must follow the displayed weapon, so after the click it is the M4A1's
    // model.
    Transform* gun = Shop()->rotateGunComponent->Gun.get();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gameObject->name, "GunMeshM4A1");
    EXPECT_TRUE(gun->gameObject->activeInHierarchy());
    // A tilted start, so a turn about the world's vertical would differ.
    gun->localRotation = Quaternion::Euler(20, 70, 0);
    const Quaternion before = gun->localRotation;
    // A hidden model's rotation is kept as well, to show that the drag reaches the displayed model
    // alone.
    const Quaternion otherBefore = FindAny("GunMeshAK47")->transform->localRotation;

    const Vector2 centre = *EventSystem::ScreenCenterOf(FindAny("GunPreview"));
    EventSystem::PointerDown(centre);
    // Drag takes the new pointer position and the movement that led there, so the two have to
    // agree.
    EventSystem::Drag(centre + c.delta, c.delta);
    EventSystem::PointerUp(centre + c.delta);

    // Multiplying on the right applies the turn in the model's own frame; on the left it would
    // turn about the world's vertical and fail from the tilted start.
    const Quaternion expected = before * Quaternion::AngleAxis(c.turn, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(gun->localRotation, expected), 0.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(FindAny("GunMeshAK47")->transform->localRotation, otherBefore),
                0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Drags, PreviewDrag,
                         ::testing::Values(DragCase{"TenPixelsRight", {10, 0}, -10},
                                           DragCase{"LeftAndDown", {-25, -14}, 25},
                                           DragCase{"StraightUp", {0, 30}, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShopFixture, OnlyTheShownWeaponsModelIsOut) {
    OpenShop();
    ASSERT_TRUE(Click("WeaponCellUZI"));
    for (const Weapon& weapon : Shop()->weapons)
        EXPECT_EQ(IsShown("GunMesh" + weapon.Id), weapon.Id == "UZI") << weapon.Id;
    EXPECT_TRUE(IsShown("ShopPreviewCamera"));
}

TEST_F(ShopFixture, BackReturnsHomeAndPutsTheBackdropBack) {
    OpenShop();
    // The button is looked up within the shop, since its name alone does not say which screen's
    // Back is meant.
    ASSERT_TRUE(ClickIn("shopWidget", "BackButton"));
    EXPECT_FALSE(IsShown("shopWidget"));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
    EXPECT_TRUE(IsShown("MenuBackground"));
    EXPECT_FALSE(IsShown("ShopPreviewCamera"));
    // Reopening rebuilds the list with what was bought meanwhile.
    Prefs::IsLocked.Set("MP5", Prefs::Owned);
    // The flag went straight into the store while the shop was closed, so only a rebuild on Show
    // can unlock the cell. The frame after it lets the previous cells go.
    Shop()->Show();
    Step();
    EXPECT_FALSE(In("WeaponCellMP5", "locked")->activeInHierarchy());
}

TEST_F(ShopFixture, TheShopStartTypeOpensTheShopOverTheMap) {
    LoadMenu(HomeWidget::ShopStartType);
    EXPECT_TRUE(IsShown("shopWidget"));
    EXPECT_TRUE(IsShown("MapWidgetRoot"));
    EXPECT_FALSE(IsShown("LoadingWidgetRoot"));
    ASSERT_TRUE(ClickIn("shopWidget", "BackButton")) << "the shop is on top";
    // Back uncovers the map lying beneath instead of going home, unlike a shop opened in the usual
    // way.
    EXPECT_TRUE(IsShown("MapWidgetRoot"));
}

// Icons are found by the weapon's Id; a missing picture leaves the plate beneath in view.
class WeaponIcons : public ShopFixture {
  protected:
    // The process id keeps test runs going on at the same time out of each other's folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tarnvale-icons-" + std::to_string(::getpid()));
    // Initialised when the fixture is constructed, so it holds the root as it was before SetUp
    // replaces it.
    std::filesystem::path originalRoot = Resources::Root();

    void SetUp() override {
        ShopFixture::SetUp();
        std::filesystem::create_directories(root / "WeaponIcons");
        const unsigned char pixel[4] = {200, 40, 40, 255};
        // Writes a single RGBA pixel; the last argument is the row length in bytes, 4 here.
        // stbi_write_png returns 0 on failure, and the assertion then stops before the root is
        // changed.
        ASSERT_NE(stbi_write_png((root / "WeaponIcons" / "UZI.png").c_str(), 1, 1, 4, pixel, 4), 0);
        // The root is switched before a test opens the shop, so the cells look for their pictures
        // in the temporary folder from the start.
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the resource root is put back before its folder is deleted, and
        // the base fixture is taken down last.
        Resources::SetRoot(originalRoot);
        std::filesystem::remove_all(root);
        ShopFixture::TearDown();
    }
};

TEST_F(WeaponIcons, ArePutOnTheCellsWhenTheirPictureExists) {
    OpenShop();
    for (const Weapon& weapon : Shop()->weapons) {
        auto* icon = In("WeaponCell" + weapon.Id, "gunIcon")->GetComponent<Image>();
        const bool found = weapon.Id == "UZI";
        EXPECT_EQ(icon->spritePath, found ? "WeaponIcons/UZI" : "") << weapon.Id;
        // Without a picture the Image itself is disabled, not just left with an empty path, so it
        // cannot draw over the plate.
        EXPECT_EQ(icon->IsEnabled(), found) << weapon.Id;
    }
    ASSERT_TRUE(Click("WeaponCellSniper")) << "a cell without its picture still takes taps";
    EXPECT_EQ(Shop()->currentWeaponId, "Sniper");
}

} // namespace
