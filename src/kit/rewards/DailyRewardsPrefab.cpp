/*
 * Builds the reward package and its view in code. The two are separate objects with no reference
 * to each other: the view finds the package through DailyRewards::Instance. The view's lists are
 * filled in day order, index 0 for day 1, which is how DailyRewardView matches a cell, its text
 * and its picture to a reward.
 */
#include "engine/core/World.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "kit/rewards/DailyRewardView.hpp"
#include "kit/rewards/DailyRewards.hpp"

#include <utility>

GameObject* MakeDailyRewards(std::vector<Reward> calendar, Transform* parent) {
    // The calendar is in place before the package wakes and checks it.
    DeferMoments scope;
    GameObject* go = GameObject::Create("DailyRewards", parent);
    go->AddComponent<DailyRewards>()->rewards = std::move(calendar);
    return go;
}

DailyRewardView* MakeDailyRewardView(Transform* panel) {
    // Holds back the view's OnEnable until the button and lists are bound; run earlier, it would
    // find no button to listen to.
    DeferMoments scope;
    GameObject* root = UiBuilder::Element("DailyRewardView", panel, Place::Fill());
    auto* view = root->AddComponent<DailyRewardView>();
    UiBuilder::Label("Title", root->transform, Place::At({0.5f, 1}, {0, -40}, {600, 50}),
                     "DAILY REWARD", 38, TextAnchor::MiddleCenter, Color::white());
    constexpr float Cell = 140, Gap = 14;
    // Weapon pictures are twice as wide as tall.
    constexpr Vector2 PictureSize{124, 62};
    // The picture's height plus the 12 units it stands above the cell's bottom: 74, which leaves
    // 96 of the cell's 170 for the text.
    constexpr float PictureBand = PictureSize.y + 12;
    // Centre of the first cell in a row centred on the panel: the row is 1064 wide, so it lies at
    // -462, and the seventh at -462 + 6 * 154 = 462.
    const float left = -(7 * Cell + 6 * Gap) / 2 + Cell / 2;
    for (int i = 0; i < 7; ++i) {
        Image* cell =
            UiBuilder::Panel("Day" + std::to_string(i + 1), root->transform,
                             Place::At({0.5f, 0.5f}, {left + i * (Cell + Gap), 30}, {Cell, 170}),
                             DailyRewardView::Later);
        cell->raycastTarget = false;
        view->dayCells.emplace_back(cell);
        // The text over the picture's band at the bottom of the cell.
        view->dayTexts.emplace_back(UiBuilder::Label("Text", cell->transform,
                                                     Place::Inset(0, 0, 0, PictureBand), "", 22,
                                                     TextAnchor::MiddleCenter, Color::white()));
        Image* picture = UiBuilder::Panel(
            "Picture", cell->transform, Place::At({0.5f, 0}, {0, 12}, PictureSize), Color::white());
        picture->raycastTarget = false;
        // Off until ShowPictures finds a picture for the day, as a panel without one would be a
        // plain white plate.
        picture->SetEnabled(false);
        view->dayPictures.emplace_back(picture);
    }
    view->claimButton = UiBuilder::TextButton("ClaimButton", root->transform,
                                              Place::At({0.5f, 0}, {0, 120}, {260, 70}), "CLAIM",
                                              Color::Hex(0x3c9a4a), 22);
    Text* caption = UiBuilder::CaptionOf(view->claimButton);
    caption->fontStyle = FontStyle::Normal;
    caption->color = Color::white();
    view->timerText =
        UiBuilder::Label("TimerText", root->transform, Place::At({0.5f, 0}, {0, 60}, {600, 40}), "",
                         24, TextAnchor::MiddleCenter, Color::white());
    return view;
}
