#include "game/screens/Ranking/RankRowComponent.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/screens/Ranking/RankingWidget.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// The picture for index, or nothing when the list is empty; a short list gives its last.
void ShowPicture(Image* image, const std::vector<std::string>& pictures, std::size_t index) {
    if (!image || pictures.empty()) return;
    image->spritePath = pictures[std::min(index, pictures.size() - 1)];
}

// Ranks 1, 2 and 3 have backgrounds of their own; every further rank shares the fourth.
constexpr std::size_t OwnRankBackgrounds = 3;
// Row backgrounds go round in fours, or round what there is of them.
constexpr std::size_t RowBackgroundCycle = 4;
std::size_t RowBackgroundIndex(std::size_t row, std::size_t pictures) {
    return pictures == 0 ? 0 : row % std::min(pictures, RowBackgroundCycle);
}
} // namespace

void RankRowComponent::Awake() {
    // For the row's whole life, so a row of an unloaded scene never hears a refresh.
    RankingWidget::OnRefreshRanks.Add(this, &RankRowComponent::Fill);
}

void RankRowComponent::OnDestroy() {
    RankingWidget::OnRefreshRanks.Remove(this, &RankRowComponent::Fill);
}

void RankRowComponent::OnEnable() {
    Fill();
}

void RankRowComponent::Fill() {
    const auto i = static_cast<std::size_t>(transform->GetSiblingIndex());
    if (RankingWidget* ranking = RankingWidget::Instance.get()) {
        ShowPicture(rowBG, ranking->RpwBGSprites,
                    RowBackgroundIndex(i, ranking->RpwBGSprites.size()));
        ShowPicture(RankNumberBG, ranking->RankingNoBGSprites, std::min(i, OwnRankBackgrounds));
    }
    if (RankNumberText) RankNumberText->text = std::to_string(i + 1);
    if (PlayerNameText)
        PlayerNameText->text =
            "Player" + std::to_string(Random::Range(NameNumberMin, NameNumberEnd));
    if (PlayerPoints) PlayerPoints->text = std::to_string(Random::Range(min, max));
}
