#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "kit/rewards/Reward.hpp"

#include <string>
#include <vector>

// The package's own view: the seven days (the claimable one highlighted, claimed ones
// dimmed), the claim button and the time until the next reward.
class DailyRewardView : public Behaviour {
  public:
    std::vector<Ref<Image>> dayCells;
    std::vector<Ref<Text>> dayTexts;
    // Under each day's text: the picture of the weapon a weapon day gives, off on other days.
    std::vector<Ref<Image>> dayPictures;
    // The resource folder weapon pictures are found in by their Id (scene data); none shown
    // while it is empty.
    std::string weaponPictureFolder;
    Ref<Button> claimButton;
    Ref<Text> timerText;

    static inline const Color Claimed = Color::Hex(0x3a4048);
    static inline const Color Claimable = Color::Hex(0xf2b632);
    static inline const Color Upcoming = Color::Hex(0x2f6f9f);
    static inline const Color Later = Color::Hex(0x25384a);
    // The day's text: light on the dark cells, dark on the bright claimable one.
    static inline const Color TextOnDark = Color::white();
    static inline const Color TextOnClaimable = Color::Hex(0x1b1f24);

    void Refresh();
    void ShowPictures();
    void ClaimClicked();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// "DailyRewards": the package object with the game's calendar, outside any menu panel so its
// notifications run while the reward screen is closed.
GameObject* MakeDailyRewards(std::vector<Reward> calendar, Transform* parent = nullptr);
// "DailyRewardView": the view, stretched over a panel of the reward screen.
DailyRewardView* MakeDailyRewardView(Transform* panel);
