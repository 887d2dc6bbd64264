#include "engine/core/World.hpp"
#include "kit/hud/KitUi.hpp"
#include "kit/rewards/DailyRewardView.hpp"
#include "kit/rewards/DailyRewards.hpp"

GameObject* MakeDailyRewards(Transform* parent) {
    GameObject* go = GameObject::Create("DailyRewards", parent);
    go->AddComponent<DailyRewards>();
    return go;
}

DailyRewardView* MakeDailyRewardView(Transform* panel) {
    DeferMoments scope;
    GameObject* root = KitUi::Element("DailyRewardView", panel, UiPlace::Stretch());
    auto* view = root->AddComponent<DailyRewardView>();
    KitUi::Label("Title", root->transform, UiPlace::At({0.5f, 1}, {0, -40}, {600, 50}),
                 "DAILY REWARD", 38, Color::white());
    constexpr float Cell = 140, Gap = 14;
    const float left = -(7 * Cell + 6 * Gap) / 2 + Cell / 2;
    for (int i = 0; i < 7; ++i) {
        Image* cell =
            KitUi::Panel("Day" + std::to_string(i + 1), root->transform,
                         UiPlace::At({0.5f, 0.5f}, {left + i * (Cell + Gap), 30}, {Cell, 170}),
                         DailyRewardView::Later);
        cell->raycastTarget = false;
        view->dayCells.emplace_back(cell);
        view->dayTexts.emplace_back(
            KitUi::Label("Text", cell->transform, UiPlace::Stretch(), "", 22, Color::white()));
    }
    view->claimButton = KitUi::MakeButton("ClaimButton", root->transform,
                                          UiPlace::At({0.5f, 0}, {0, 120}, {260, 70}), "CLAIM",
                                          Color::Hex(0x3c9a4a));
    view->timerText =
        KitUi::Label("TimerText", root->transform, UiPlace::At({0.5f, 0}, {0, 60}, {600, 40}), "",
                     24, Color::white());
    return view;
}
