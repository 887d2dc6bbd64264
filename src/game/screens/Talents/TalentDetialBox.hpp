#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>
#include <string>

// The popup beside a tapped talent: its current and next values, or the locked box.
class TalentDetialBox : public Behaviour {
  public:
    // The newest box is the one talent cells open.
    static inline Ref<TalentDetialBox> Instance;

    Ref<RectTransform> rectTransform; // its object is the detail box
    Ref<GameObject> LockedObject;
    Ref<Text> TalentTitleText;
    Ref<Text> TalentDescriptionText;
    Ref<Text> CurrentLevelText;
    Ref<Text> NextLevelText;
    Ref<Text> CurrentLevelTalentTitleText;
    Ref<Text> CurrentLevelTalentValueText;
    Ref<Text> NextLevelTalentValueText;
    Ref<Text> CurrentLevelCombatTitleText;
    Ref<Text> CurrentLevelCombatValueText;
    Ref<Text> NextLevelCombatValueText;

    void Awake() override;

    void Init(Vector3 position, const std::string& talentTitle, const std::string& description,
              std::int32_t currentLevel, const std::string& curentLevelTalentTitle,
              std::int32_t currentLevelTalentValue, std::int32_t nextLevelTalentValue,
              const std::string& currentLevelCombatTitle, std::int32_t currentCombatLevelValue,
              std::int32_t nextLevelCombatValue, const std::string& valueFormat = "");
    void LockedPopup(Vector3 position);

    // "Level {0}" filled with a level counted from 1.
    static std::string LevelCaption(std::int32_t levelNumber);
};
