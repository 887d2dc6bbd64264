/*
 * Runs the talents screen: shows progress and price, takes the coins for an upgrade and plays the
 * draw that decides which talent rises. A tap on the upgrade button checks the cells and the
 * balance, pays, sets the drawing flag and starts RandomSelection, which raises the landed talent
 * and refreshes the screen. The flag is shared by the tap, the button state and the hint, and
 * keeps a second draw from starting. Levels and counts live in the store, so cells are refreshed
 * before they are judged.
 */
#include "game/screens/Talents/TalentsWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/screens/SharedPanels/NotEnoughCoinsPopup.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/state/Prefs.hpp"

void TalentsWidget::Awake() {
    RegisterFirst(Instance, this);
    if (UpgradeCosts.empty())
        Debug::LogError("TalentsWidget '" + gameObject->name + "' has no upgrade prices");
}

void TalentsWidget::OnEnable() {
    UiBuilder::Wire(BackButton, this, &TalentsWidget::BackButtonClickHandler);
    UiBuilder::Wire(UpgradeButton, this, &TalentsWidget::UpgradeButtonClickHandler);
    Refresh();
}

void TalentsWidget::OnDisable() {
    if (BackButton) BackButton->onClick.RemoveAllListeners();
}

void TalentsWidget::Show() {
    IfPresent(&TopBarWidget::Show);
    if (talentsWidget) talentsWidget->SetActive(true);
}

void TalentsWidget::Hide() {
    if (talentsWidget) talentsWidget->SetActive(false);
}

void TalentsWidget::BackButtonClickHandler() {
    Hide();
}

void TalentsWidget::Refresh() {
    const std::int32_t upgrades = Prefs::UpgradedTime.Get();
    if (numTimeUpgradedText)
        numTimeUpgradedText->text = "Upgraded " + std::to_string(upgrades) + " times";
    if (combatLevelText)
        combatLevelText->text = "COMBAT LEVEL\n" + std::to_string(Prefs::CombatLevel.Get());
    // What a tap will take; a used-up price list keeps its last price on show.
    if (upgradeCostText && !UpgradeCosts.empty())
        upgradeCostText->text = std::to_string(UpgradeCost());
    ShowUpgradeState();
}

// Cells are read again first, since the button and the hint both depend on whether any of them can
// still rise. A running draw takes precedence over the other two hints.
void TalentsWidget::ShowUpgradeState() {
    RefreshCells();
    const bool anyLeft = !Upgradable().empty();
    if (UpgradeButton) UpgradeButton->interactable = anyLeft && !drawing;
    if (upgradeHintText)
        upgradeHintText->text = drawing ? DrawingHint : anyLeft ? DrawHint : AllMaxedHint;
}

std::vector<Ref<GridCellComponent>> TalentsWidget::Upgradable() const {
    // The cells' own levels, as they were last read from the store.
    std::vector<Ref<GridCellComponent>> open;
    for (const Ref<GridCellComponent>& cell : talentsList)
        if (cell && cell->CanIncrease()) open.push_back(cell);
    return open;
}

std::int32_t TalentsWidget::UpgradeCost() const {
    if (UpgradeCosts.empty()) return 0;
    const std::int32_t upgrades = Prefs::UpgradedTime.Get();
    // With prices 100, 200, 300, one upgrade done gives 200, and three or more give 300. A
    // negative count reads as none done.
    const std::size_t at = upgrades < 0 ? 0 : static_cast<std::size_t>(upgrades);
    return at < UpgradeCosts.size() ? UpgradeCosts[at] : UpgradeCosts.back();
}

void TalentsWidget::UpgradeButtonClickHandler() {
    // A second tap while the marker hops pays for nothing; so does a tap with nothing to gain.
    RefreshCells();
    if (drawing || Upgradable().empty()) {
        ShowUpgradeState();
        return;
    }
    const std::int32_t cost = UpgradeCost();
    const std::int32_t balance = Prefs::Coins.Get();
    // A balance equal to the price is enough and leaves 0.
    if (balance < cost) {
        NotEnoughCoinsPopup::Show();
        return;
    }
    Prefs::Coins.Set(balance - cost);
    IfPresent(&TopBarWidget::Refresh);
    // The waits of the draw count scaled time, so with the scale at 0 the marker would never move
    // on.
    Time::timeScale = 1;
    // Set before the state is shown, so the button is already disabled when the draw begins.
    drawing = true;
    ShowUpgradeState();
    StartCoroutine(RandomSelection());
}

void TalentsWidget::MarkerOn(bool on) {
    if (randomSelection) randomSelection->SetActive(on);
}

void TalentsWidget::MarkerTo(const GridCellComponent& cell) {
    RectTransform* marker = RectTransform::On(randomSelection.get());
    RectTransform* target = RectTransform::On(cell.gameObject);
    if (marker && target) marker->SetPosition(target->position());
}

void TalentsWidget::RefreshCells() {
    for (const Ref<GridCellComponent>& cell : talentsList)
        if (cell) cell->Refresh();
}

Routine TalentsWidget::RandomSelection() {
    // The candidates are fixed for the whole draw. The tap handler has already checked that there
    // are some, but this routine is public and may be started without it.
    const std::vector<Ref<GridCellComponent>> open = Upgradable();
    if (open.empty()) {
        drawing = false;
        ShowUpgradeState();
        co_return;
    }
    MarkerOn(true);
    Ref<GridCellComponent> landed;
    // Each hop picks afresh and may repeat a cell; only the last pick counts. At 0.5 s a step, 10
    // hops take 5 s and 3 blinks of two steps another 3 s.
    for (int hop = 0; hop < Hops; ++hop) {
        landed = open[static_cast<std::size_t>(Random::Range(0, static_cast<int>(open.size())))];
        if (landed) MarkerTo(*landed);
        co_await wait;
    }
    for (int blink = 0; blink < Blinks; ++blink) {
        MarkerOn(false);
        co_await wait;
        MarkerOn(true);
        co_await wait;
    }
    MarkerOn(false);
    // Cleared before the closing Refresh, which would otherwise leave the button disabled.
    drawing = false;
    if (landed) {
        landed->Refresh();
        // Only a level really gained is counted, because this count also selects the next price.
        if (landed->IncreaseLevel()) Prefs::UpgradedTime.Add(1);
    }
    // A higher combat level may open locked talents.
    Refresh();
}
