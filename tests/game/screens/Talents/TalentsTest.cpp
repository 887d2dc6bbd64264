/*
 * Drives the talents screen as a player would, with simulated taps and stepped time, then checks
 * labels, saved preferences, cell state and popups. A typical test opens the screen, writes coins
 * or levels straight into the preferences, and narrows the widget's talent list so that the random
 * draw has a known outcome. It then taps the upgrade button: the price is taken at once, the
 * marker moves during the draw, and the gain is applied at its end. The screen has to be open
 * before a test touches its cells, and a cell's own Refresh is used to bring it in line with
 * preferences written behind its back.
 */
#include "engine/platform/Resources.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/TalentData.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/screens/Talents/TalentDetialBox.hpp"

#include "game/support/ShopFixture.hpp"

#include <optional>
#include <set>
#include <string>

namespace {

class TalentsFixture : public ShopFixture {
  protected:
    // Indexes the widget's current list without a bounds check. Once DrawOnlyFrom has replaced
    // that list, only index 0 is valid, so fetch other cells beforehand.
    static GridCellComponent* CellAt(std::size_t i) { return Talents()->talentsList[i].get(); }
    static Text* Label(std::string_view name) {
        return In("talentsWidget", name)->GetComponent<Text>();
    }
    static bool MarkerShown() { return Talents()->randomSelection->activeSelf(); }
    // The draw picks among these cells only.
    static void DrawOnlyFrom(GridCellComponent* cell) { Talents()->talentsList = {cell}; }
    // ASSERT_TRUE needs a void function and returns only from this helper. A failed tap is
    // recorded as fatal, but the calling test still runs on.
    static void Upgrade() { ASSERT_TRUE(ClickIn("talentsWidget", "UpgradeButton")); }
    // A draw is sixteen waits of half a second.
    static void StepThroughADraw() { StepSeconds(8.1f); }
};

TEST_F(TalentsFixture, AFreshScreenShowsNoUpgradesTheStartingCombatLevelAndTheFirstPrice) {
    OpenTalents();
    EXPECT_EQ(Label("numTimeUpgradedText")->text, "Upgraded 0 times");
    EXPECT_EQ(Label("combatLevelText")->text, "COMBAT LEVEL\n5");
    EXPECT_EQ(Label("upgradeCostText")->text, std::to_string(Talents()->UpgradeCosts.front()));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot")) << "the talents open over the home screen";
    EXPECT_FALSE(MarkerShown());

    // Talents that open at the starting combat level are at level 0; the others are locked.
    const std::vector<TalentCellData> data = TalentCells();
    // Must hold before the loop, which uses one index for both the cells and their data.
    ASSERT_EQ(Talents()->talentsList.size(), data.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        // A talent without a rule counts as closed; the test for a value comes first so that an
        // empty optional is not dereferenced.
        const bool open = data[i].unlockCombatLevel && *data[i].unlockCombatLevel <= 5;
        EXPECT_EQ(CellAt(i)->currentLevel, open ? 0 : -1) << i;
        EXPECT_EQ(CellAt(i)->Locked->activeSelf(), !open) << i;
        EXPECT_EQ(Prefs::TalentLevel.Get(data[i].saveKey), open ? 0 : -1) << i;
    }
}

// One starting state and the level that Refresh must derive from it. An empty unlockCombatLevel
// means no rule, an empty stored means the key is deleted, and a level of -1 means locked.
struct LockCase {
    const char* name;
    std::optional<std::int32_t> unlockCombatLevel;
    std::int32_t combatLevel;
    std::optional<std::int32_t> stored;
    std::int32_t level;
};

class TalentLock : public TalentsFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(TalentLock, OpensAtItsCombatLevelAndOtherwiseFollowsTheStoredLevel) {
    const LockCase& c = GetParam();
    OpenTalents();
    GridCellComponent* cell = CellAt(0);
    // The rule, the combat level and the stored level all have to be in place before Refresh,
    // which works out the cell's level from them.
    cell->unlockCombatLevel = c.unlockCombatLevel;
    Prefs::CombatLevel.Set(c.combatLevel);
    if (c.stored)
        Prefs::TalentLevel.Set(cell->Key(), *c.stored);
    else
        PlayerPrefs::DeleteKey(cell->Key());
    cell->Refresh();
    EXPECT_EQ(cell->currentLevel, c.level);
    EXPECT_EQ(cell->Locked->activeSelf(), c.level < 0);
    // Opening a talent also saves it: RuleReached starts with no key and ends with one, while
    // RuleNotReached must leave the key absent.
    EXPECT_EQ(PlayerPrefs::HasKey(cell->Key()), c.stored.has_value() || c.level >= 0);
}

// The cases sit on both sides of the limit: with a rule of 20, combat level 19 stays locked and 20
// opens, even over a stored -1. A stored 3 must not be pulled back to 0 by a rule that was met
// long ago.
INSTANTIATE_TEST_SUITE_P(Talents, TalentLock,
                         ::testing::Values(LockCase{"NoRuleAbsentKey", std::nullopt, 5,
                                                    std::nullopt, -1},
                                           LockCase{"NoRuleStoredLevel", std::nullopt, 5, 2, 2},
                                           LockCase{"RuleReached", 5, 5, std::nullopt, 0},
                                           LockCase{"RuleNotReached", 20, 19, std::nullopt, -1},
                                           LockCase{"RuleReachedLater", 20, 20, -1, 0},
                                           LockCase{"RuleKeepsAHigherLevel", 5, 30, 3, 3}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TalentsFixture, EveryTalentHasAnEmblemPictureOfItsOwn) {
    OpenTalents();
    // A set drops duplicates, so its size equals the number of cells only when no two paths are
    // the same.
    std::set<std::string> pictures;
    for (const Ref<GridCellComponent>& cell : Talents()->talentsList) {
        const Transform* mark = cell->transform->Find("Emblem/EmblemMark");
        ASSERT_NE(mark, nullptr) << cell->gameObject->name;
        const std::string path = mark->gameObject->GetComponent<Image>()->spritePath;
        EXPECT_NE(Resources::Load<Sprite>(path), nullptr) << path;
        pictures.insert(path);
    }
    EXPECT_EQ(pictures.size(), Talents()->talentsList.size()) << "two talents share an emblem";
}

TEST_F(TalentsFixture, ALockedTalentOpensTheLockedBoxBesideIt) {
    OpenTalents();
    GridCellComponent* cell = CellAt(0);
    // With neither a rule nor a stored level the cell is locked whatever the combat level is, so
    // the test doesn't depend on the talent data.
    cell->unlockCombatLevel.reset();
    PlayerPrefs::DeleteKey(cell->Key());
    cell->Refresh();
    ASSERT_TRUE(Click(cell->gameObject));
    EXPECT_TRUE(TalentDetialBox::Instance->LockedObject->activeInHierarchy());
    EXPECT_FALSE(TalentDetialBox::Instance->rectTransform->gameObject->activeSelf());
    const Vector2 at = RectTransform::On(cell->gameObject)->position();
    EXPECT_EQ(RectTransform::On(TalentDetialBox::Instance->LockedObject.get())->position(), at);
    // Both boxes are moved to the tapped cell, including the detail box that stays hidden.
    EXPECT_EQ(TalentDetialBox::Instance->rectTransform->position(), at);
    ASSERT_TRUE(Click("CloseLockedObject"));
    EXPECT_FALSE(TalentDetialBox::Instance->LockedObject->activeSelf());
}

TEST_F(TalentsFixture, EveryCellsPopupOpensOnScreenClearOfTheTitle) {
    OpenTalents();
    const Rect title = RectTransform::On(In("talentsWidget", "TalentsTitle"))->GetScreenRect();
    const Rect screen(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    for (std::size_t i = 0; i < Talents()->talentsList.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Click(CellAt(i)->gameObject));
        Step();
        // A tap opens the detail box or the locked box depending on the cell, so both are looked
        // at and the hidden one is skipped.
        for (GameObject* popup : {TalentDetialBox::Instance->rectTransform->gameObject,
                                  TalentDetialBox::Instance->LockedObject.get()}) {
            if (!popup->activeInHierarchy()) continue;
            const Rect box = RectTransform::On(popup)->GetScreenRect();
            EXPECT_FALSE(box.Overlaps(title)) << popup->name;
            // The far corner is tested one unit inwards, so a box that ends flush with the edge
            // passes: on a screen 1000 wide, an xMax of 1000 is tested as 999.
            EXPECT_TRUE(screen.Contains({box.x, box.y}) &&
                        screen.Contains({box.xMax() - 1, box.yMax() - 1}))
                << popup->name;
            // The close button's name is built from the popup's own name, so renaming one means
            // renaming the other. Closing here keeps this popup from being measured again for the
            // next cell.
            ASSERT_TRUE(Click("Close" + popup->name));
        }
    }
}

// A saved level and whether a tap then opens the detail box; a complete talent opens neither box.
struct DetailCase {
    std::int32_t level;
    bool box;
};

class TalentDetail : public TalentsFixture, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(TalentDetail, ShowsTheRecordOfTheCurrentLevelAndTheNextLevelsNumber) {
    const DetailCase& c = GetParam();
    OpenTalents();
    GridCellComponent* cell = CellAt(0);
    ASSERT_GE(cell->talentLevels.size(), 5u);
    Prefs::TalentLevel.Set(cell->Key(), c.level);
    cell->Refresh();
    ASSERT_TRUE(Click(cell->gameObject));
    TalentDetialBox* box = TalentDetialBox::Instance.get();
    EXPECT_EQ(box->rectTransform->gameObject->activeSelf(), c.box);
    EXPECT_FALSE(box->LockedObject->activeSelf());
    // Has to come before the record lookup: level 5 would index past the end of five records.
    if (!c.box) return;
    // The saved level is a zero-based index while the labels count from one. Level 2 reads the
    // third record and shows "Level 3" and "Level 4".
    const Talent& record = cell->talentLevels[static_cast<std::size_t>(c.level)];
    EXPECT_EQ(box->TalentTitleText->text, record.Name);
    EXPECT_EQ(box->TalentDescriptionText->text, record.description);
    EXPECT_EQ(box->CurrentLevelText->text, "Level " + std::to_string(c.level + 1));
    EXPECT_EQ(box->NextLevelText->text, "Level " + std::to_string(c.level + 2));
    EXPECT_EQ(box->CurrentLevelTalentTitleText->text, record.talentName);
    EXPECT_EQ(box->CurrentLevelTalentValueText->text, record.ValueText(record.talentValue));
    // The next values come from the current record, not from the one after it, so the last record
    // can still fill the box.
    EXPECT_EQ(box->NextLevelTalentValueText->text, record.ValueText(record.NextTalentValue));
    EXPECT_EQ(box->CurrentLevelCombatTitleText->text, record.CombatLevelName);
    EXPECT_EQ(box->CurrentLevelCombatValueText->text, std::to_string(record.CombatLevelValue));
    EXPECT_EQ(box->NextLevelCombatValueText->text, std::to_string(record.NextCombatLevelValue));
    EXPECT_EQ(box->rectTransform->position(), RectTransform::On(cell->gameObject)->position());
}

// The first talent has five records: level 5 is complete.
INSTANTIATE_TEST_SUITE_P(Levels, TalentDetail,
                         ::testing::Values(DetailCase{0, true}, DetailCase{2, true},
                                           DetailCase{4, true}, DetailCase{5, false}));

TEST_F(TalentsFixture, ADrawAtLevelZeroRaisesTheTalentAndTheCombatLevelAfterEightSeconds) {
    OpenTalents();
    Prefs::Coins.Set(10000);
    GridCellComponent* cell = CellAt(0);
    // A fixed gain makes the expected combat level independent of the talent data: 5 + 3 = 8.
    cell->talentLevels[0].NextCombatLevelValue = 3;
    DrawOnlyFrom(cell);
    Upgrade();
    // Stops just short of the eight seconds; the further 0.2 brings the total to 8.1 and past the
    // end of the draw.
    StepSeconds(7.9f);
    EXPECT_EQ(cell->currentLevel, 0) << "applied before the draw ended";
    EXPECT_EQ(Prefs::UpgradedTime.Get(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(cell->currentLevel, 1);
    EXPECT_EQ(Prefs::TalentLevel.Get(cell->Key()), 1);
    EXPECT_EQ(Prefs::CombatLevel.Get(), 8);
    EXPECT_EQ(Prefs::UpgradedTime.Get(), 1);
    EXPECT_EQ(Label("numTimeUpgradedText")->text, "Upgraded 1 times");
    EXPECT_EQ(Label("combatLevelText")->text, "COMBAT LEVEL\n8");
    // The number of upgrades made is the index into the prices, so after one upgrade the second
    // price is shown.
    EXPECT_EQ(Label("upgradeCostText")->text, std::to_string(Talents()->UpgradeCosts[1]));
    EXPECT_EQ(cell->levelText->text, "Level 2 / " + std::to_string(cell->talentLevels.size()));
}

struct MarkerCase {
    float at; // seconds after the tap
    bool shown;
};

class MarkerTimeline : public TalentsFixture, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTimeline, HopsForFiveSecondsThenBlinksThreeTimes) {
    const MarkerCase& c = GetParam();
    OpenTalents();
    Prefs::Coins.Set(10000);
    Upgrade();
    StepSeconds(c.at);
    EXPECT_EQ(MarkerShown(), c.shown) << "at " << c.at << " s";
}

// The marker changes on half seconds, so each sample lies a quarter second away from a change.
// From 5.0 it is hidden and shown in turn, half a second each, and 8.25 falls after the end of the
// draw.
INSTANTIATE_TEST_SUITE_P(Times, MarkerTimeline,
                         ::testing::Values(MarkerCase{0.25f, true}, MarkerCase{4.75f, true},
                                           MarkerCase{5.25f, false}, MarkerCase{5.75f, true},
                                           MarkerCase{6.25f, false}, MarkerCase{6.75f, true},
                                           MarkerCase{7.25f, false}, MarkerCase{7.75f, true},
                                           MarkerCase{8.25f, false}));

TEST_F(TalentsFixture, TheMarkerHopsOntoTheCellsOfTheDraw) {
    OpenTalents();
    Prefs::Coins.Set(10000);
    // Both cells are taken from the full list before the next statement replaces it.
    GridCellComponent* top = CellAt(1);
    GridCellComponent* bottom = CellAt(4);
    Talents()->talentsList = {top, bottom};
    const Vector2 first = RectTransform::On(top->gameObject)->position();
    const Vector2 second = RectTransform::On(bottom->gameObject)->position();
    // The cells must lie further apart than the 0.01 tolerance below, or a match would not tell
    // one from the other.
    ASSERT_GT(Vector2::Distance(first, second), 1.0f);
    Upgrade();
    for (int hop = 0; hop < TalentsWidget::Hops; ++hop) {
        // Read before the first step, so the tap itself must already have placed the marker on a
        // cell. The choice is random, hence either position is accepted.
        const Vector2 at = RectTransform::On(Talents()->randomSelection.get())->position();
        EXPECT_TRUE(Vector2::Distance(at, first) < 0.01f || Vector2::Distance(at, second) < 0.01f)
            << "hop " << hop;
        StepSeconds(0.5f);
    }
}

TEST_F(TalentsFixture, TwoQuickTapsDuringADrawPayForOneUpgrade) {
    OpenTalents();
    Prefs::Coins.Set(10000);
    GridCellComponent* cell = CellAt(0);
    DrawOnlyFrom(cell);
    // A copy of the record in force at level 0, kept because its gain is needed after the draw has
    // raised the level.
    const Talent first = cell->talentLevels[0];
    Upgrade();
    Step();
    EXPECT_FALSE(Talents()->UpgradeButton->interactable) << "the button rests during a draw";
    // Calling the handler directly bypasses the button's interactable flag, so the handler itself
    // has to refuse a second draw.
    Talents()->UpgradeButtonClickHandler(); // a tap that gets through all the same
    const int price = Talents()->UpgradeCosts[0];
    EXPECT_EQ(Prefs::Coins.Get(), 10000 - price) << "one draw, one charge";
    StepThroughADraw();
    EXPECT_EQ(Prefs::UpgradedTime.Get(), 1);
    EXPECT_EQ(cell->currentLevel, 1);
    EXPECT_EQ(Prefs::CombatLevel.Get(), 5 + first.NextCombatLevelValue);
    EXPECT_EQ(Label("numTimeUpgradedText")->text, "Upgraded 1 times");
    EXPECT_FALSE(MarkerShown());
    EXPECT_TRUE(Talents()->UpgradeButton->interactable);
    EXPECT_EQ(Label("UpgradeHint")->text, TalentsWidget::DrawHint);
}

TEST_F(TalentsFixture, TheDrawLandsOnlyOnTalentsThatCanStillGainALevel) {
    OpenTalents();
    Prefs::Coins.Set(100000);
    GridCellComponent* locked = CellAt(5);
    GridCellComponent* complete = CellAt(2);
    GridCellComponent* open = CellAt(3);
    ASSERT_FALSE(locked->CanIncrease());
    // A saved level equal to the number of records means complete, as the last valid record index
    // is one lower.
    Prefs::TalentLevel.Set(complete->Key(), static_cast<int>(complete->talentLevels.size()));
    Talents()->talentsList = {locked, complete, open};
    // Each draw has to finish before the next tap, because the button doesn't respond during a
    // draw. Three draws that all land on the one eligible cell take it from 0 to 3.
    for (int draw = 0; draw < 3; ++draw) {
        Upgrade();
        StepThroughADraw();
    }
    EXPECT_EQ(Prefs::UpgradedTime.Get(), 3);
    EXPECT_EQ(open->currentLevel, 3);
    EXPECT_EQ(Prefs::TalentLevel.Get(locked->Key()), -1);
}

struct DudCase {
    const char* name;
    std::int32_t stored; // -1 locked; the record count: complete
};

class NothingToGain : public TalentsFixture, public ::testing::WithParamInterface<DudCase> {};

TEST_P(NothingToGain, TheButtonRestsSaysSoAndChargesNothing) {
    const DudCase& c = GetParam();
    OpenTalents();
    Prefs::Coins.Set(10000);
    // Values that differ from a fresh start, so both an unwanted increase and a reset would show.
    Prefs::CombatLevel.Set(7);
    Prefs::UpgradedTime.Set(3);
    GridCellComponent* cell = CellAt(0);
    // Without this, a rule already met at combat level 7 would turn the stored -1 into 0 on
    // refresh, and the locked case would have something to gain.
    cell->unlockCombatLevel.reset();
    // Only the sign of the case value counts: the 1 of the Complete case is replaced by the cell's
    // own record count.
    const std::int32_t stored =
        c.stored < 0 ? -1 : static_cast<std::int32_t>(cell->talentLevels.size());
    Prefs::TalentLevel.Set(cell->Key(), stored);
    DrawOnlyFrom(cell);
    Talents()->Refresh();
    EXPECT_FALSE(Talents()->UpgradeButton->interactable);
    EXPECT_EQ(Label("UpgradeHint")->text, TalentsWidget::AllMaxedHint);
    EXPECT_FALSE(ClickIn("talentsWidget", "UpgradeButton"));
    Talents()->UpgradeButtonClickHandler(); // a tap that gets through all the same
    // Waits out a full draw, so that a gain applied only at the end would be caught too.
    StepThroughADraw();
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(Prefs::TalentLevel.Get(cell->Key()), stored);
    EXPECT_EQ(Prefs::CombatLevel.Get(), 7);
    EXPECT_EQ(Prefs::UpgradedTime.Get(), 3);
    EXPECT_EQ(Label("numTimeUpgradedText")->text, "Upgraded 3 times");
    EXPECT_EQ(Prefs::Coins.Get(), 10000) << "nothing to gain, nothing paid";
}

INSTANTIATE_TEST_SUITE_P(Talents, NothingToGain,
                         ::testing::Values(DudCase{"Locked", -1}, DudCase{"Complete", 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// overCost is the balance minus the price, so -1 is one coin short and 0 leaves nothing after
// paying.
struct ChargeCase {
    const char* name;
    int overCost;
    bool draws;
};

class ChargedUpgrade : public TalentsFixture, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(ChargedUpgrade, TakesTheShownCostBeforeTheDrawOrShowsTheShortBalance) {
    const ChargeCase& c = GetParam();
    OpenTalents();
    // The price is read from the label, which ties the amount charged to the amount the player
    // sees.
    const int cost = std::stoi(Label("upgradeCostText")->text);
    const int balance = cost + c.overCost;
    Prefs::Coins.Set(balance);
    TopBarWidget::Instance->Refresh();
    DrawOnlyFrom(CellAt(0));
    Upgrade();
    // No time is stepped after the tap, so the charge must happen within the click. With 90 over
    // the cost, 90 remain; a refused tap leaves the balance whole.
    EXPECT_EQ(Prefs::Coins.Get(), c.draws ? c.overCost : balance);
    EXPECT_EQ(TextOf("coinsText"), std::to_string(Prefs::Coins.Get()))
        << "the top bar shows the balance before the draw runs";
    EXPECT_EQ(PopupShown(), !c.draws);
    if (!c.draws) {
        EXPECT_EQ(TextOf("titleText"), "You do not have enough coins");
        EXPECT_EQ(TextOf("YesButtonText"), "OK");
        EXPECT_FALSE(IsShown("NoButton"));
        ASSERT_TRUE(Click("YesButton"));
        EXPECT_FALSE(PopupShown());
    }
    Step();
    EXPECT_EQ(MarkerShown(), c.draws);
    // Run for the refused tap as well, to show that no draw starts late once the popup is closed.
    StepThroughADraw();
    EXPECT_EQ(Prefs::UpgradedTime.Get(), c.draws ? 1 : 0);
    EXPECT_EQ(CellAt(0)->currentLevel, c.draws ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Balances, ChargedUpgrade,
                         ::testing::Values(ChargeCase{"ExactlyTheCost", 0, true},
                                           ChargeCase{"MoreThanTheCost", 90, true},
                                           ChargeCase{"OneCoinShort", -1, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// An upgrade count given relative to the number of prices: -1 points at the last price, while 0
// and 12 lie past the end of the list.
struct UsedUpCase {
    const char* name;
    std::int32_t upgradesBefore; // against the price list's length
};

class UsedUpPrices : public TalentsFixture, public ::testing::WithParamInterface<UsedUpCase> {};

TEST_P(UsedUpPrices, KeepTheLastPriceOnShowAndCharged) {
    const UsedUpCase& c = GetParam();
    const std::vector<std::int32_t> prices = TalentUpgradeCosts();
    const auto count = static_cast<std::int32_t>(prices.size());
    // Set before the screen opens, so the very first price shown must already be held to the end
    // of the list.
    Prefs::UpgradedTime.Set(count + c.upgradesBefore);
    Prefs::Coins.Set(100000);
    OpenTalents();
    const std::string last = std::to_string(prices.back());
    EXPECT_EQ(Label("upgradeCostText")->text, last);
    DrawOnlyFrom(CellAt(0));
    Upgrade();
    EXPECT_EQ(Prefs::Coins.Get(), 100000 - prices.back());
    StepThroughADraw();
    EXPECT_EQ(Label("upgradeCostText")->text, last);
    // Only the price stops at the end of the list; the upgrade counter and the combat level keep
    // rising.
    EXPECT_EQ(Label("numTimeUpgradedText")->text,
              "Upgraded " + std::to_string(count + c.upgradesBefore + 1) + " times");
    EXPECT_EQ(Label("combatLevelText")->text,
              "COMBAT LEVEL\n" +
                  std::to_string(5 + CellAt(0)->talentLevels[0].NextCombatLevelValue));
}

INSTANTIATE_TEST_SUITE_P(Lists, UsedUpPrices,
                         ::testing::Values(UsedUpCase{"OnTheLastPrice", -1},
                                           UsedUpCase{"JustUsedUp", 0},
                                           UsedUpCase{"LongUsedUp", 12}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TalentsFixture, BackClosesTheScreenOverTheHomeScreen) {
    OpenTalents();
    ASSERT_TRUE(ClickIn("talentsWidget", "BackButton"));
    EXPECT_FALSE(IsShown("talentsWidget"));
    EXPECT_TRUE(IsShown("HomeScreenWidgetRoot"));
}

TEST_F(TalentsFixture, ADrawGoesOnWhenTheScreenIsClosed) {
    OpenTalents();
    Prefs::Coins.Set(10000);
    DrawOnlyFrom(CellAt(0));
    Upgrade();
    ASSERT_TRUE(ClickIn("talentsWidget", "BackButton"));
    StepThroughADraw();
    EXPECT_EQ(Prefs::UpgradedTime.Get(), 1) << "a paid draw must not be lost";
    // The saved level is checked as well as the counter, since the gain has to be stored even
    // though the screen is hidden when the draw ends.
    EXPECT_EQ(Prefs::TalentLevel.Get(CellAt(0)->Key()), 1);
}

} // namespace
