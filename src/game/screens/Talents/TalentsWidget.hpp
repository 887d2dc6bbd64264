#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/Talents/GridCellComponent.hpp"
#include "game/widgets/ScreenWidget.hpp"

#include <cstdint>
#include <vector>

// The talents screen. An upgrade costs coins and is a draw: a marker hops over the talents
// that can still gain a level and blinks on the one it lands on, which then gains it and
// raises the combat level. One draw at a time; with nothing left to gain the button rests.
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
    Ref<Text> upgradeHintText; // under the button: what it does, or why it rests
    // The price of upgrade number n at position n; past the end the last entry holds.
    std::vector<std::int32_t> UpgradeCosts;
    WaitForSeconds wait{0.5f}; // every step of every draw

    static constexpr int Hops = 10;
    static constexpr int Blinks = 3;
    static constexpr const char* DrawHint = "A random talent gains a level";
    static constexpr const char* DrawingHint = "Drawing a talent...";
    static constexpr const char* AllMaxedHint = "Every open talent is at its top level";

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
    // The cells whose talent can gain a level now.
    std::vector<Ref<GridCellComponent>> Upgradable() const;
    void ShowUpgradeState();
    bool drawing = false;
    void MarkerOn(bool on);
    void MarkerTo(const GridCellComponent& cell);
    void RefreshCells();
};
