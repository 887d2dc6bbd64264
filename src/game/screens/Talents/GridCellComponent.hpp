#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Talent.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One talent on the talents screen. Its level indexes talentLevels: -1 is locked, and the
// number of records means the talent is complete.
class GridCellComponent : public Behaviour {
  public:
    Ref<GameObject> Locked; // shown while the talent is locked
    Ref<Button> button;
    std::string saveKey;              // the talent's key in the "TalentLevel" family
    std::vector<Talent> talentLevels; // at least one record
    std::int32_t currentLevel = -1;
    // A locked talent opens at level 0 once the combat level reaches this; without it the
    // talent stays locked.
    std::optional<std::int32_t> unlockCombatLevel;
    Ref<Text> titleText;
    Ref<Text> levelText;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void Refresh();
    void TalentClickHandler();
    // Only for a level that has a record; true when the talent went up.
    bool IncreaseLevel();
    // The level has a record, so an upgrade can take it further.
    bool CanIncrease() const;
    std::string Key() const;

    static constexpr const char* LockedCaption = "LOCKED";
    static constexpr const char* CompleteCaption = "MAX";

  private:
    void ShowCaptions();
};
