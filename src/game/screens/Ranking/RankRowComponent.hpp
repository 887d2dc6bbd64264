#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// One row of the leaderboard, a child of the rankings' row container; its place among the
// container's children is its rank. It fills itself whenever it is enabled and on every
// refresh of the rankings.
class RankRowComponent : public Behaviour {
  public:
    static constexpr int NameNumberMin = 1000;
    static constexpr int NameNumberEnd = 100000; // exclusive

    Ref<Image> rowBG;
    Ref<Image> RankNumberBG;
    Ref<Text> RankNumberText;
    Ref<Image> countryFlag;  // scene data only
    Ref<Image> playerAvatar; // scene data only
    Ref<Text> PlayerNameText;
    Ref<Text> PlayerPoints;
    int min = 0; // lowest score, inclusive
    int max = 0; // score bound, exclusive; at or below min the score is min

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Fill();
};
