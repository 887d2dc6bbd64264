#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/ProfileWeaponComponent.hpp"
#include "game/menus/ScreenWidget.hpp"

#include <vector>

// The player's profile: lifetime kills and headshot kills, and the weapons with their locks.
class PlayerProfileWidget : public ScreenWidget {
  public:
    static inline Ref<PlayerProfileWidget> Instance;

    Ref<GameObject> playerProfileWidget; // the root panel
    Ref<Button> BackButton;
    Ref<Text> headshotsStats;
    Ref<Text> killsStats;
    std::vector<Ref<ProfileWeaponComponent>> weaponIcons;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;
    // Reads both totals and the weapons' ownership afresh.
    void Refresh();
};
