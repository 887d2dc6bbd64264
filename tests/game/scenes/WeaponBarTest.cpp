/*
 * Checks that the weapon bar, the weapon in the player's hand and the stored preferences agree
 * after taps, keys, level changes and visits to the shop. The fixture builds a small level with a
 * player, the weapon switcher and a bar tied to it, and stores three owned weapons with the AK-47
 * equipped. Preferences are set before LoadLevel, because the locks and the starting weapon are
 * checked against them once the level is up. A pick of an owned weapon changes the hand, the mark
 * on the bar and the preferences, and the next level starts from the stored slot.
 */
#include "game/scenes/WeaponBar.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/Renderers.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/mission/WeaponComponent.hpp"
#include "game/scenes/KitHooks.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/screens/Profile/ProfileWeaponComponent.hpp"
#include "game/screens/Profile/ProfileWeaponIcons.hpp"
#include "game/state/EquippedWeapon.hpp"
#include "game/widgets/GunPreview.hpp"
#include "kit/shooter/InputControl.hpp"
#include "kit/shooter/PlayerWeapons.hpp"
#include "kit/shooter/ShooterHooks.hpp"

#include "game/support/ShopFixture.hpp"

namespace {

// Gives the weapon's position in the kit's slot list, the same number that the switcher and
// "GameGunIndex" use. An unknown id gives -1.
int SlotOf(const std::string& id) {
    // Kept in a local, so that the list outlives the call while the loop reads it.
    const auto slots = KitWeaponSlots().slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == id) return static_cast<int>(i);
    return -1;
}

// A level with the kit's weapon switcher and the weapon bar on its HUD.
class WeaponBarFixture : public ShopFixture {
  protected:
    // Position in the build list set below: the menu is 0, the level 1.
    static constexpr int LevelIndex = 1;

    void SetUp() override {
        ShopFixture::SetUp();
        SceneManager::SetBuildList({{MenuScene::Name, MenuScene::Build},
                                    {"WeaponLevel", [] {
                                         GameObject* player = GameObject::Create("Player");
                                         player->AddComponent<InputControl>();
                                         auto* weapons = player->AddComponent<PlayerWeapons>();
                                         Canvas* hud = UiBuilder::RootCanvas("HudCanvas", 0);
                                         // The hooks work on the bar just built, so each load of
                                         // the level fills them anew.
                                         KitHooks::FillForWeaponBar(
                                             WeaponBar::Build(hud->transform, weapons));
                                     }}});
        // The shop has run once: the AK-47 is owned and equipped in slot 5.
        Prefs::IsFirstPlay.Set(1);
        for (const char* id : {"AK47", "M4A1", "Sniper"})
            Prefs::IsLocked.Set(id, Prefs::Owned);
        Prefs::GameGunIndex.Set(5);
    }

    static void LoadLevel() {
        SceneManager::LoadSceneNow(LevelIndex);
        Step();
    }
    static PlayerWeapons* Switcher() { return FindAny("Player")->GetComponent<PlayerWeapons>(); }
    // Collects every marked weapon in the bar's order instead of returning just one, so a
    // comparison also fails when an old mark was left on beside the new one.
    static std::vector<std::string> Marked() {
        std::vector<std::string> marked;
        for (WeaponComponent* selector :
             FindAny("WeaponBar")->GetComponentsInChildren<WeaponComponent>(true))
            if (selector->Selected->activeSelf()) marked.push_back(selector->weapon.Id);
        return marked;
    }
    static bool Tap(const std::string& id) { return Click("weaponButton" + id); }
    // Holds the button for one step and releases it for another, so that keys pressed one after
    // the other count as separate presses.
    static void PressKey(const std::string& key) {
        Input::SetButton("Weapon" + key, true);
        Step();
        Input::SetButton("Weapon" + key, false);
        Step();
    }
};

TEST_F(WeaponBarFixture, ShowsLocksOnlyOnWeaponsNotOwnedAndMarksNothingAtFirst) {
    LoadLevel();
    for (WeaponComponent* selector :
         FindAny("WeaponBar")->GetComponentsInChildren<WeaponComponent>(true)) {
        const bool owned = selector->weapon.Id == "AK47" || selector->weapon.Id == "M4A1" ||
                           selector->weapon.Id == "Sniper";
        EXPECT_EQ(selector->LockedGo->activeSelf(), !owned) << selector->weapon.Id;
    }
    // The AK-47 is in hand but not marked: a mark appears only once a weapon has been picked in
    // this level.
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(Switcher()->CurrentSlot(), SlotOf("AK47"));
}

TEST_F(WeaponBarFixture, LockedWeaponsAreSmallTilesStandingInLineWithTheOwnedOnes) {
    LoadLevel();
    std::vector<Rect> owned, locked;
    for (WeaponComponent* selector :
         FindAny("WeaponBar")->GetComponentsInChildren<WeaponComponent>(true))
        (selector->IsOwned() ? owned : locked)
            .push_back(RectTransform::On(selector->gameObject)->GetScreenRect());
    // Both counts are asserted because the first owned tile is the measure for all comparisons
    // below, and without locked tiles the loop would check nothing.
    ASSERT_EQ(owned.size(), 3u);
    ASSERT_EQ(locked.size(), 3u);
    for (const Rect& tile : locked) {
        // Compares areas: beside an owned tile of 100 by 50, a locked one must stay below 2000.
        EXPECT_LT(tile.width * tile.height, 0.4f * owned[0].width * owned[0].height);
        EXPECT_NEAR(tile.y, owned[0].y, 0.5f) << "on the same baseline";
        for (const Rect& other : owned)
            EXPECT_FALSE(tile.Overlaps(other));
    }
}

// A row of taps and the state they must leave behind. An empty list of marks means that no tap
// picked a weapon.
struct TapCase {
    const char* name;
    std::vector<std::string> taps;
    const char* equipped; // "CurrentWeapon" afterwards
    const char* inHand;   // the kit's weapon
    std::vector<std::string> marked;
};

class WeaponBarTaps : public WeaponBarFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(WeaponBarTaps, SwitchOwnedWeaponsAndEquipThem) {
    const TapCase& c = GetParam();
    LoadLevel();
    // The result of a tap is not checked, since some cases tap a locked weapon and only the state
    // afterwards matters.
    for (const std::string& id : c.taps)
        Tap(id);
    EXPECT_EQ(Prefs::CurrentWeapon.Get(), c.equipped);
    EXPECT_EQ(Switcher()->CurrentSlot(), SlotOf(c.inHand));
    EXPECT_EQ(Marked(), c.marked);
    EXPECT_EQ(Prefs::GameGunIndex.Get(), SlotOf(c.equipped))
        << "the next level starts with the equipped weapon";
}

// In "PickThenLocked" the Sniper is picked and the MP5, which is not owned, is refused, so weapon,
// mark and preference all stay with the Sniper. "NotOwned" starts from the AK-47 and keeps it
// without a mark.
INSTANTIATE_TEST_SUITE_P(
    Taps, WeaponBarTaps,
    ::testing::Values(TapCase{"OwnedWeapon", {"M4A1"}, "M4A1", "M4A1", {"M4A1"}},
                      TapCase{"NotOwned", {"UZI"}, "AK47", "AK47", {}},
                      TapCase{"TwoPicks", {"Sniper", "M4A1"}, "M4A1", "M4A1", {"M4A1"}},
                      TapCase{"PickThenLocked", {"Sniper", "MP5"}, "Sniper", "Sniper", {"Sniper"}}),
    [](const auto& test) { return std::string(test.param.name); });

struct KeyCase {
    const char* name;
    std::vector<std::string> keys;
    const char* equipped;
    const char* inHand;
    std::vector<std::string> marked;
};

class WeaponBarKeys : public WeaponBarFixture, public ::testing::WithParamInterface<KeyCase> {
  protected:
    // The hooks are static and would otherwise go on pointing at this level's bar after the test,
    // so they are cleared before the base fixture is torn down.
    void TearDown() override {
        ShooterHooks::weaponKey = nullptr;
        ShooterHooks::weaponStep = nullptr;
        WeaponBarFixture::TearDown();
    }
};

// The bar reads AK-47, Pistol, UZI, MP5, M4A1, Sniper; the keys count from its left.
TEST_P(WeaponBarKeys, PickTheBarsOwnedWeaponsFromTheLeft) {
    const KeyCase& c = GetParam();
    LoadLevel();
    for (const std::string& key : c.keys)
        PressKey(key);
    EXPECT_EQ(Prefs::CurrentWeapon.Get(), c.equipped);
    EXPECT_EQ(Switcher()->CurrentSlot(), SlotOf(c.inHand));
    EXPECT_EQ(Marked(), c.marked);
}

// Key 5 is the fifth tile, the M4A1; key 3 is the UZI, which is locked, so the Sniper from key 6
// stays; key 7 lies past the six tiles. Key 1 after a pick marks the AK-47, unlike the cases where
// it was merely never replaced.
INSTANTIATE_TEST_SUITE_P(
    Keys, WeaponBarKeys,
    ::testing::Values(KeyCase{"OwnedWeapon", {"5"}, "M4A1", "M4A1", {"M4A1"}},
                      KeyCase{"NotOwned", {"2"}, "AK47", "AK47", {}},
                      KeyCase{"BeyondTheBar", {"7"}, "AK47", "AK47", {}},
                      KeyCase{"PickThenLocked", {"6", "3"}, "Sniper", "Sniper", {"Sniper"}},
                      KeyCase{"BackToTheFirst", {"6", "1"}, "AK47", "AK47", {"AK47"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WeaponBarFixture, APickReachesOnlyTheBarOfItsOwnLevel) {
    LoadLevel();
    LoadLevel();
    // One listener for each of the three owned weapons. If the first level's selectors had stayed
    // in the static event, there would be six.
    EXPECT_EQ(WeaponComponent::OnGunSelectionChanged.Count(), 3u)
        << "the previous level's selectors still listen";
    Tap("Sniper");
    EXPECT_EQ(Marked(), std::vector<std::string>{"Sniper"});
}

TEST_F(WeaponBarFixture, TheNextLevelStartsWithTheLevelsPickAndTheShopShowsItEquipped) {
    LoadLevel();
    ASSERT_TRUE(Tap("M4A1"));
    // Loading the level again stands for the next mission: only what the pick stored can carry the
    // M4A1 over.
    LoadLevel();
    EXPECT_EQ(Switcher()->CurrentSlot(), SlotOf("M4A1"));
    OpenShop();
    ASSERT_TRUE(Click("WeaponCellM4A1"));
    EXPECT_EQ(Caption(), ShopWidget::EquippedCaption);
    EXPECT_TRUE(In("WeaponCellM4A1", "selectedMask")->activeInHierarchy());
    // The AK-47 was equipped before the pick, so being offered for equipping again shows that the
    // pick replaced it.
    ASSERT_TRUE(Click("WeaponCellAK47"));
    EXPECT_EQ(Caption(), ShopWidget::EquipCaption);
}

// A stored weapon, whether it is owned, and the weapon that the level must then start with.
struct StartCase {
    const char* name;
    const char* equipped;
    bool owned;
    const char* startsWith;
};

class OlderSave : public WeaponBarFixture, public ::testing::WithParamInterface<StartCase> {};

// An older version stored the level's pick only as "CurrentWeapon".
TEST_P(OlderSave, StartsTheLevelWithTheEquippedWeaponWhenItIsOwned) {
    const StartCase& c = GetParam();
    // The fixture's slot still points to the AK-47, so a stored weapon that is refused leaves the
    // level starting with that one.
    Prefs::CurrentWeapon.Set(c.equipped);
    // "Spoon" is stored as owned, so only its being no weapon of the kit can rule it out.
    Prefs::IsLocked.Set(c.equipped, c.owned ? Prefs::Owned : Prefs::NotOwned);
    // Has to run after the preferences are set and before the level is loaded, which starts from
    // the slot it leaves.
    StartWithEquippedWeapon();
    LoadLevel();
    EXPECT_EQ(Switcher()->CurrentSlot(), SlotOf(c.startsWith));
}

INSTANTIATE_TEST_SUITE_P(Saves, OlderSave,
                         ::testing::Values(StartCase{"Owned", "Sniper", true, "Sniper"},
                                           StartCase{"NotOwned", "UZI", false, "AK47"},
                                           StartCase{"NotAWeapon", "Spoon", true, "AK47"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WeaponBarFixture, ProfileIconsLockTheWeaponsNotOwnedAndShowTheOwnedOnesModels) {
    // Replaces the fixture's build list, so the profile is scene 0 here and no level is loaded.
    SceneManager::SetBuildList(
        {{"Profile", [] {
              Canvas* canvas = UiBuilder::RootCanvas("ProfileCanvas", 0);
              GameObject* window =
                  UiBuilder::Element("Window", canvas->transform, Place::BottomBand(200));
              ProfileWeaponIcons::Build(window->transform,
                                        GunPreview::BuildCamera("Camera", canvas->transform));
          }}});
    SceneManager::LoadSceneNow(0);
    Step();
    const auto icons = FindAny("ProfileWeapons")->GetComponentsInChildren<ProfileWeaponComponent>();
    ASSERT_GE(icons.size(), 6u);
    for (ProfileWeaponComponent* icon : icons) {
        EXPECT_EQ(icon->LockedGo->activeSelf(), !icon->weapon.IsOwned()) << icon->weapon.Id;
        ASSERT_TRUE(icon->model) << icon->weapon.Id;
        EXPECT_EQ(icon->model->activeInHierarchy(), icon->weapon.IsOwned()) << icon->weapon.Id;
        // The two switches must differ: an owned weapon shows its model and hides its picture, any
        // other the reverse.
        EXPECT_NE(icon->weaponIcon->gameObject->activeSelf(), icon->weapon.IsOwned())
            << icon->weapon.Id << ": shown once, as its model or as its picture";
        // Inactive parts are included because the models of weapons not owned are switched off,
        // yet must still have been built.
        EXPECT_FALSE(icon->model->GetComponentsInChildren<BoxRenderer>(true).empty());
    }
    // Checks two weapons by name, the M4A1 that the fixture stores as owned and the UZI that it
    // does not, so the result does not rest on IsOwned alone as in the loop.
    EXPECT_FALSE(
        FindAny("ProfileWeaponM4A1")->transform->Find("LockedGo")->gameObject->activeSelf());
    EXPECT_TRUE(FindAny("ProfileWeaponUZI")->transform->Find("LockedGo")->gameObject->activeSelf());
}

} // namespace
