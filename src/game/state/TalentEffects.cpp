/*
 * Turns stored talent levels into the player's figures. TalentsInPlay reads each talent's level by
 * its saveKey, has TalentValueAt look up the value and puts it in the field the talent's effect
 * selects. A field no talent sets keeps what PlayerTalents starts with.
 */
#include "game/state/TalentEffects.hpp"

#include "game/state/Prefs.hpp"

std::int32_t TalentValueAt(const TalentCellData& talent, std::int32_t level) {
    if (talent.levels.empty()) return 0;
    if (level < 0) return talent.levels.front().talentValue;
    // With 3 levels, stored levels 0 to 2 give their own talentValue, and 3 or more the last one's
    // NextTalentValue.
    if (level >= static_cast<std::int32_t>(talent.levels.size()))
        return talent.levels.back().NextTalentValue;
    return talent.levels[static_cast<std::size_t>(level)].talentValue;
}

PlayerTalents TalentsInPlay(const std::vector<TalentCellData>& talents) {
    PlayerTalents player;
    for (const TalentCellData& talent : talents) {
        if (talent.levels.empty()) continue;
        const auto value =
            static_cast<float>(TalentValueAt(talent, Prefs::TalentLevel.Get(talent.saveKey)));
        // Values replace each other and are not added: of two talents with one effect, the later
        // counts.
        switch (talent.effect) {
        case TalentEffect::HeadshotBonus:
            player.headshotBonusPercent = value;
            break;
        case TalentEffect::MaxHealth:
            player.maxHealth = value;
            break;
        case TalentEffect::ReloadSpeed:
            player.reloadSpeedPercent = value;
            break;
        case TalentEffect::RecoilControl:
            player.recoilControlPercent = value;
            break;
        case TalentEffect::HealthKit:
            player.healthKitHeal = value;
            break;
        case TalentEffect::MoveSpeed:
            player.moveSpeedPercent = value;
            break;
        }
    }
    return player;
}
