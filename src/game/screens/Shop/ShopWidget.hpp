#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/Shop/WeaponCell.hpp"
#include "game/state/Weapon.hpp"
#include "game/widgets/RotateGunComponent.hpp"
#include "game/widgets/ScreenWidget.hpp"

#include <cstdint>
#include <string>
#include <vector>

// The weapon shop: the list of weapons, the one on display with its statistics and turnable
// preview, and the buy / equip button. Ownership, the equipped weapon and the coins are read
// from and written to the preference store directly.
class ShopWidget : public ScreenWidget {
  public:
    static inline Ref<ShopWidget> Instance;

    Ref<GameObject> shopWidget; // the root panel
    Ref<Button> BackButton;
    std::vector<Weapon> weapons; // display order; entry i has index i
    Ref<Text> WeaponNameText;
    Ref<Text> WeaponTypeText;
    std::vector<Ref<Image>> WeaponType; // one per category: the one on display is lit
    // The category bars' tints.
    static constexpr Color TypeLit = Color::white();
    static constexpr Color TypeUnlit = Color::grey();
    Ref<Image> damange;
    Ref<Image> fireRate;
    Ref<Image> clipSize;
    Ref<Image> reloadTime;
    Ref<WeaponCell> cellTemplate;
    Ref<GameObject> content; // parent of the list's cells
    Ref<Button> BuyButton;
    Ref<Text> BuyButtonText;
    Ref<GameObject> BuyButtonCurrencyIcon;  // only while the caption is a price
    std::vector<Ref<GameObject>> GunMeshes; // a preview model per weapon index
    Ref<RotateGunComponent> rotateGunComponent;
    std::string currentWeaponId;
    Weapon weapon; // the one on display
    // The menu scene's backdrop picture, put away while the shop is open: the preview is
    // drawn in the 3D view beneath every screen.
    Ref<GameObject> menuBackground;

    static constexpr const char* EquippedCaption = "Equiped";
    static constexpr const char* EquipCaption = "Equip";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Show() override;
    void Hide() override;

    // Rebuilds the list and puts the weapon at list position gunIndex on display.
    void InitializeWeapons(std::int32_t gunIndex);
    void GunButonClicked(WeaponCell* cell);
    void BuyButtonClicked();
    void EquipGun();
    void BackButtonClickHandler();

  private:
    void Buy();
    // An owned weapon that does more damage than `wanted` both per shot and per second.
    const Weapon* OwnedWeaponOutdoing(const Weapon& wanted) const;
    void SeedOwnershipOnce() const;
    void RemoveCells() const;
    void ShowStatistics();
    void ShowBuyButton();
    void ShowPreview();
};
