#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "kit/shooter/Ironsights.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

// Crosshair, ammunition, health bar and health kits of the player.
class PlayerHud : public Behaviour {
  public:
    Ref<FPSPlayer> player;
    Ref<PlayerWeapons> weapons;
    Ref<Ironsights> sights;
    Ref<GameObject> crosshair;
    // Shown instead of the weapon while looking through its scope.
    Ref<GameObject> scope;
    // Shown a moment when a shot lands: larger and red for a headshot.
    Ref<Image> hitMarker;
    float hitMarkerSeconds = 0.18f;
    Ref<Text> ammoText;
    Ref<Text> weaponText;
    Ref<Text> reloadText;
    // Behind the ammunition's rows, as tall as the rows that show: reloadRowHeight taller
    // while reloadText shows.
    Ref<RectTransform> ammoPlate;
    float ammoPlateHeight = 0;
    float reloadRowHeight = 0;
    Ref<Image> healthFill; // tinted from HealthEmpty to HealthFull with the player's health
    Ref<Text> healthText;
    Ref<Text> healthKitText;

    static constexpr Color HealthFull = Color::Hex(0x4cc35a);
    static constexpr Color HealthEmpty = Color::Hex(0xd23a2a);

    void Update() override;

  private:
    void ShowHitMarker();
};
