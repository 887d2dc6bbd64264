/*
 * Shows one talent's stored level and raises it on request. A level below 0 is locked, one from 0
 * up to the record count minus one selects the record for the next step, and the count itself
 * means complete. Refresh loads the level from the preferences, and the other methods work from
 * that cached value.
 */
#include "game/screens/Talents/GridCellComponent.hpp"

#include "engine/core/Transform.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/screens/Talents/TalentDetialBox.hpp"
#include "game/state/Prefs.hpp"

void GridCellComponent::Awake() {
    if (talentLevels.empty())
        Debug::LogError("GridCellComponent '" + gameObject->name + "' has no talent records");
}

void GridCellComponent::OnEnable() {
    Refresh();
}

void GridCellComponent::Start() {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, &GridCellComponent::TalentClickHandler);
}

std::string GridCellComponent::Key() const {
    return talentLevels.empty() ? std::string() : saveKey;
}

void GridCellComponent::Refresh() {
    if (talentLevels.empty()) return;
    currentLevel = Prefs::TalentLevel.Get(Key());
    // Unlocking happens while refreshing and is stored at once, so it is not tested again. With a
    // threshold of 10 and a CombatLevel of 12, level -1 becomes 0; without a threshold it stays
    // locked.
    if (currentLevel < 0 && unlockCombatLevel && Prefs::CombatLevel.Get() >= *unlockCombatLevel) {
        currentLevel = 0;
        Prefs::TalentLevel.Set(Key(), currentLevel);
    }
    if (Locked) Locked->SetActive(currentLevel < 0);
    ShowCaptions();
}

void GridCellComponent::ShowCaptions() {
    const auto count = static_cast<std::int32_t>(talentLevels.size());
    // Clamped to a valid record: of three, level -1 shows the first and level 3 the last, so a
    // complete talent keeps its name.
    const Talent& shown = talentLevels[static_cast<std::size_t>(
        currentLevel < 0 ? 0 : (currentLevel < count ? currentLevel : count - 1))];
    if (titleText) titleText->text = shown.Name;
    if (!levelText) return;
    if (currentLevel < 0)
        levelText->text = LockedCaption;
    else if (currentLevel >= count)
        levelText->text = CompleteCaption;
    else
        levelText->text =
            "Level " + std::to_string(currentLevel + 1) + " / " + std::to_string(count);
}

bool GridCellComponent::CanIncrease() const {
    return currentLevel >= 0 && currentLevel < static_cast<std::int32_t>(talentLevels.size());
}

// False means nothing was changed. The gain comes from the record at the old level, before Refresh
// moves currentLevel on.
bool GridCellComponent::IncreaseLevel() {
    if (!CanIncrease()) return false;
    const Talent& record = talentLevels[static_cast<std::size_t>(currentLevel)];
    Prefs::CombatLevel.Add(record.NextCombatLevelValue);
    Prefs::TalentLevel.Set(Key(), currentLevel + 1);
    Refresh();
    return true;
}

void GridCellComponent::TalentClickHandler() {
    TalentDetialBox* box = TalentDetialBox::Instance.get();
    if (!box) return;
    const Vector2 at =
        RectTransform::On(gameObject) ? RectTransform::On(gameObject)->position() : Vector2::zero();
    const Vector3 position{at.x, at.y, 0};
    // Tested before CanIncrease, which is false for a locked talent as well and would suppress
    // this popup.
    if (currentLevel < 0) {
        box->LockedPopup(position);
        return;
    }
    if (!CanIncrease()) return; // complete: neither box
    const Talent& record = talentLevels[static_cast<std::size_t>(currentLevel)];
    box->Init(position, record.Name, record.description, currentLevel, record.talentName,
              record.talentValue, record.NextTalentValue, record.CombatLevelName,
              record.CombatLevelValue, record.NextCombatLevelValue, record.valueFormat);
}
