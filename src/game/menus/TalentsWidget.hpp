#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/GridCellComponent.hpp"
#include "game/menus/ScreenWidget.hpp"

#include <cstdint>
#include <vector>

// The talents screen. An upgrade costs coins and is a draw: a marker hops over the cells and
// blinks on the one it lands on, which then gains a level and raises the combat level.
class TalentsWidget : public ScreenWidget {
  public:
    static inline Ref<TalentsWidget> Instance;

    Ref<GameObject> talentsWidget;                   // the root panel
    std::vector<Ref<GridCellComponent>> talentsList; // the cells the draw picks from
    Ref<GameObject> randomSelection;                 // the marker
    Ref<Button> UpgradeButton;
    Ref<Button> BackButton;
    Ref<Text> numTimeUpgradedText;
    Ref<Text> combatLevelText;
    Ref<Text> upgradeCostText;
    // The price of upgrade number n at position n; past the end the last entry holds.
    std::vector<std::int32_t> UpgradeCosts;
    WaitForSeconds wait{0.5f}; // every step of every draw

    static constexpr int Hops = 10;
    static constexpr int Blinks = 3;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;
    void Refresh();
    Routine RandomSelection();
    void BackButtonClickHandler();
    void UpgradeButtonClickHandler();

    // What the next upgrade costs: 0 with no price list.
    std::int32_t UpgradeCost() const;

  private:
    void MarkerOn(bool on);
    void MarkerTo(const GridCellComponent& cell);
    void RefreshCells();
};
