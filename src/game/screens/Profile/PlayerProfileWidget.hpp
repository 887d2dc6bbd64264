#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/Profile/ProfileWeaponComponent.hpp"
#include "game/widgets/ScreenWidget.hpp"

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
    // What the screens beneath drew before the profile covered them.
    std::vector<Ref<Graphic>> covered;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Show() override;
    void Hide() override;
    // Reads both totals and the weapons' ownership afresh.
    void Refresh();

  private:
    bool covering = false;
    // The weapon models are drawn before every widget, so what the screens beneath draw would
    // show in their window: while the profile is the front screen they draw nothing (they
    // stay open, and show again as they were once it closes or another screen opens over it).
    void Cover(bool cover);
};
