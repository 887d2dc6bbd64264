/*
 * Fills and places the two boxes that open at a tapped talent. Awake publishes the component
 * through Instance; callers then use one of two entries. Init writes the labels of the detail box
 * and shows it, while LockedPopup shows the locked box and hides the detail box. Labels and boxes
 * that are not set are skipped.
 */
#include "game/screens/Talents/TalentDetialBox.hpp"

#include "game/data/Talent.hpp"

namespace {
void Put(Text* label, const std::string& text) {
    if (label) label->text = text;
}
void Put(Text* label, std::int32_t number) {
    Put(label, std::to_string(number));
}
void MoveTo(RectTransform* box, Vector3 position) {
    // Only x and y are taken over; the z of the position is dropped.
    if (box) box->SetPosition({position.x, position.y});
}
} // namespace

void TalentDetialBox::Awake() {
    Instance = this;
}

std::string TalentDetialBox::LevelCaption(std::int32_t levelNumber) {
    return "Level " + std::to_string(levelNumber);
}

void TalentDetialBox::Init(Vector3 position, const std::string& talentTitle,
                           const std::string& description, std::int32_t currentLevel,
                           const std::string& curentLevelTalentTitle,
                           std::int32_t currentLevelTalentValue, std::int32_t nextLevelTalentValue,
                           const std::string& currentLevelCombatTitle,
                           std::int32_t currentCombatLevelValue, std::int32_t nextLevelCombatValue,
                           const std::string& valueFormat) {
    // The talent's values in the unit the player feels them in.
    Talent unit;
    // This Talent lends only its ValueText: it gets the format and nothing else, and both talent
    // values are written through it.
    unit.valueFormat = valueFormat;
    MoveTo(rectTransform, position);
    Put(TalentTitleText, talentTitle);
    Put(TalentDescriptionText, description);
    // Levels count from 0 and captions from 1: level 0 shows "Level 1" here and "Level 2" as the
    // next.
    Put(CurrentLevelText, LevelCaption(currentLevel + 1));
    Put(NextLevelText, LevelCaption(currentLevel + 2));
    Put(CurrentLevelTalentTitleText, curentLevelTalentTitle);
    Put(CurrentLevelTalentValueText, unit.ValueText(currentLevelTalentValue));
    Put(NextLevelTalentValueText, unit.ValueText(nextLevelTalentValue));
    Put(CurrentLevelCombatTitleText, currentLevelCombatTitle);
    Put(CurrentLevelCombatValueText, currentCombatLevelValue);
    Put(NextLevelCombatValueText, nextLevelCombatValue);
    // Shown last, so the box opens with its place and texts already set.
    if (rectTransform) rectTransform->gameObject->SetActive(true);
}

void TalentDetialBox::LockedPopup(Vector3 position) {
    if (LockedObject) MoveTo(RectTransform::On(LockedObject.get()), position);
    MoveTo(rectTransform, position);
    if (LockedObject) LockedObject->SetActive(true);
    if (rectTransform) rectTransform->gameObject->SetActive(false);
}
