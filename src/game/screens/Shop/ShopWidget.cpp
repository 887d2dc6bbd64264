/*
 * Runs the shop on top of the stored preferences. InitializeWeapons is the hub: it rebuilds the
 * cells and displays one through GunButonClicked, the same path a tap takes, which updates texts,
 * bars, buy button and preview. Buying and equipping write to the preferences and return to
 * InitializeWeapons, so that the cells and the button show the new state. The members weapon and
 * currentWeaponId carry the selection from display to purchase, so a weapon must be on display
 * before Buy or EquipGun runs.
 */
#include "game/screens/Shop/ShopWidget.hpp"

#include "engine/core/IfPresent.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Debug.hpp"
#include "game/screens/Home/HomeWidget.hpp"
#include "game/screens/SharedPanels/InfoPanelWidget.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/NotEnoughCoinsPopup.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Prefs.hpp"

namespace {
// Full bars: the statistics are shown as shares of these.
constexpr float FullDamage = 500;
constexpr float FullClip = 40;
// A longer bar here means a slower reload: 2.5 seconds fill half of it.
constexpr float FullReloadSeconds = 5;

// Values beyond the full mark are capped: a damage of 600 gives 600 / 500 = 1.2 and is drawn as a
// full bar.
void Fill(Image* bar, float share) {
    if (bar) bar->SetFillAmount(Mathf::Clamp01(share));
}
} // namespace

void ShopWidget::Awake() {
    RegisterFirst(Instance, this);
}

void ShopWidget::OnEnable() {
    InitializeWeapons(0);
}

void ShopWidget::OnDisable() {
    // The buy button keeps its listener until the next display.
    if (BackButton) BackButton->onClick.RemoveAllListeners();
}

// Opens the shop unasked when the scene was entered with ShopStartType; without a GameManager it
// stays closed.
void ShopWidget::Start() {
    const GameManager* manager = GameManager::Instance.get();
    if (!manager || manager->type != HomeWidget::ShopStartType) return;
    IfPresent(&LoadingWidget::Hide);
    Show();
}

// Only a closed shop is rebuilt and set back to the first weapon, so a repeated Show keeps the
// current selection.
void ShopWidget::Show() {
    IfPresent(&TopBarWidget::Show);
    if (!shopWidget) return;
    // Ownership may have changed while the shop was closed (a daily reward, a level's pick).
    if (!shopWidget->activeSelf()) InitializeWeapons(0);
    shopWidget->SetActive(true);
    if (menuBackground) menuBackground->SetActive(false);
}

void ShopWidget::Hide() {
    IfPresent(&HomeWidget::Show);
    if (shopWidget) shopWidget->SetActive(false);
    if (menuBackground) menuBackground->SetActive(true);
}

// The flag reads 0 until ownership has been seeded and 1 from then on. It is set last, so seeding
// that breaks off midway is repeated on the next call.
void ShopWidget::SeedOwnershipOnce() const {
    if (Prefs::IsFirstPlay.Get() != 0) return;
    for (std::size_t i = 0; i < weapons.size(); ++i)
        Prefs::IsLocked.Set(weapons[i].Id, i == 0 ? Prefs::Owned : Prefs::NotOwned);
    Prefs::IsFirstPlay.Set(1);
}

// Needs content to be set, which InitializeWeapons tests beforehand.
void ShopWidget::RemoveCells() const {
    Transform* list = content->transform;
    for (int i = list->childCount() - 1; i >= 0; --i) {
        GameObject* cell = list->GetChild(i)->gameObject;
        // Out of the list at once, freed at the end of the frame.
        cell->SetActive(false);
        Destroy(cell);
    }
}

void ShopWidget::InitializeWeapons(std::int32_t gunIndex) {
    SeedOwnershipOnce();
    if (BackButton) {
        // Cleared before adding, since this method runs again after each purchase or equip and a
        // tap would otherwise call the handler several times.
        BackButton->onClick.RemoveAllListeners();
        BackButton->onClick.AddListener(this, &ShopWidget::BackButtonClickHandler);
    }
    // Tested after the back button is wired, so a shop without its list can still be left.
    if (!content || !cellTemplate) {
        Debug::LogError("ShopWidget '" + gameObject->name + "' lacks its list or cell template");
        return;
    }
    RemoveCells();
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        WeaponCell* cell = Instantiate(cellTemplate.get(), content->transform);
        cell->gameObject->SetActive(true);
        cell->OnGunButtonClicked.AddListener(this, &ShopWidget::GunButonClicked);
        cell->Init(weapons[i]);
        // A gunIndex outside the list matches no cell, and the weapon displayed before stays
        // selected.
        if (static_cast<std::int32_t>(i) == gunIndex) GunButonClicked(cell);
    }
}

void ShopWidget::GunButonClicked(WeaponCell* cell) {
    // ShowBuyButton only adds listeners; without this a tap would also run the action wired for
    // the previous weapon.
    if (BuyButton) BuyButton->onClick.RemoveAllListeners();
    // Inactive children are included, so cells switched off but not yet freed are visited too.
    if (content)
        for (WeaponCell* listed : content->GetComponentsInChildren<WeaponCell>(true))
            if (listed->shownFrame) listed->shownFrame->SetActive(listed == cell);
    // A copy, not a pointer into the cell: the next rebuild destroys the cell while the selection
    // is still needed.
    weapon = cell->weapon;
    if (WeaponNameText) WeaponNameText->text = weapon.name;
    if (WeaponTypeText) WeaponTypeText->text = std::string(WeaponTypeName(weapon.Type));
    for (std::size_t i = 0; i < WeaponType.size(); ++i)
        if (WeaponType[i])
            WeaponType[i]->color = i == static_cast<std::size_t>(weapon.Type) ? TypeLit : TypeUnlit;
    ShowStatistics();
    currentWeaponId = weapon.Id;
    ShowBuyButton();
    ShowPreview();
}

void ShopWidget::ShowStatistics() {
    Fill(damange, weapon.damange / FullDamage);
    Fill(fireRate, weapon.fireRate);
    Fill(clipSize, weapon.clipSize / FullClip);
    Fill(reloadTime, weapon.reloadTime / FullReloadSeconds);
}

// Three states: not owned shows the price and buys, owned offers to equip, and equipped adds no
// listener, so a tap does nothing.
void ShopWidget::ShowBuyButton() {
    const bool owned = weapon.IsOwned();
    if (BuyButtonCurrencyIcon) BuyButtonCurrencyIcon->SetActive(!owned);
    std::string caption;
    if (!owned) {
        caption = std::to_string(weapon.softCost);
        if (BuyButton) BuyButton->onClick.AddListener(this, &ShopWidget::BuyButtonClicked);
    } else if (weapon.IsEquipped()) {
        caption = EquippedCaption;
    } else {
        caption = EquipCaption;
        if (BuyButton) BuyButton->onClick.AddListener(this, &ShopWidget::EquipGun);
    }
    if (BuyButtonText) BuyButtonText->text = caption;
}

void ShopWidget::ShowPreview() {
    // All models go off first, so a missing one leaves the stage empty instead of showing the
    // previous weapon.
    for (const Ref<GameObject>& mesh : GunMeshes)
        if (mesh) mesh->SetActive(false);
    // A negative index turns into a huge unsigned value, so the one comparison below catches both
    // ends.
    const auto shown = static_cast<std::size_t>(weapon.index);
    if (shown >= GunMeshes.size() || !GunMeshes[shown]) {
        Debug::LogError("ShopWidget '" + gameObject->name + "' has no preview model for " +
                        weapon.Id);
        return;
    }
    if (rotateGunComponent) rotateGunComponent->Gun = GunMeshes[shown]->transform;
    GunMeshes[shown]->SetActive(true);
}

// Returns the first match in display order, not the strongest, or null. Against 40 damage at rate
// 0.5 (20), an owned 60 at 0.3 (18) does not count, but 50 at 0.5 (25) does.
const Weapon* ShopWidget::OwnedWeaponOutdoing(const Weapon& wanted) const {
    // Weaker on both counts: each shot does less, and so does each second of fire.
    auto outdoes = [&wanted](const Weapon& owned) {
        return owned.damange > wanted.damange &&
               owned.damange * owned.fireRate > wanted.damange * wanted.fireRate;
    };
    for (const Weapon& owned : weapons)
        if (owned.IsOwned() && outdoes(owned)) return &owned;
    return nullptr;
}

void ShopWidget::BuyButtonClicked() {
    if (Prefs::Coins.Get() < weapon.softCost) {
        NotEnoughCoinsPopup::Show();
        return;
    }
    const Weapon* better = OwnedWeaponOutdoing(weapon);
    InfoPanelWidget* popup = InfoPanelWidget::Instance.get();
    // With no popup to ask through, the purchase goes ahead unasked.
    if (!better || !popup) {
        Buy();
        return;
    }
    // Coins are hard won: a weapon that does less than one already owned is bought on a yes.
    auto close = [] { IfPresent(&InfoPanelWidget::Hide); };
    // The popup can outlast the shop, so the answer goes through a Ref that is tested before Buy
    // is called.
    popup->Show(
        "The " + weapon.name + " does less damage than your " + better->name + ".\nBuy it for " +
            std::to_string(weapon.softCost) + " coins?",
        "Buy",
        [close, self = Ref<ShopWidget>(this)] {
            close();
            if (self) self->Buy();
        },
        "Cancel", close);
}

// The balance is checked again because the popup's answer may come well after the first check.
void ShopWidget::Buy() {
    const std::int32_t balance = Prefs::Coins.Get();
    if (balance < weapon.softCost) return;
    Prefs::Coins.Set(balance - weapon.softCost);
    Prefs::IsLocked.Set(currentWeaponId, Prefs::Owned);
    IfPresent(&TopBarWidget::Refresh);
    // The index is the list position, so the weapon just bought stays on display and can now be
    // equipped.
    InitializeWeapons(weapon.index);
}

// The choice is stored twice, as Id and as Gameindex; written apart, the two could name different
// weapons.
void ShopWidget::EquipGun() {
    Prefs::CurrentWeapon.Set(currentWeaponId);
    Prefs::GameGunIndex.Set(weapon.Gameindex);
    InitializeWeapons(weapon.index);
}

void ShopWidget::BackButtonClickHandler() {
    Hide();
}
