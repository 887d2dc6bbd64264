#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/InputControl.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <vector>

// The weapon switcher and the weapon in hand: fire cadence, clip, reload, recoil and the
// hitscan shots. The level starts with the slot stored in "GameGunIndex" (default 5), and
// target assist follows "TargetAssit".
class PlayerWeapons : public Behaviour {
  public:
    static constexpr int DefaultSlot = 5;

    std::vector<WeaponData> weapons = DefaultWeaponSlots();
    Ref<InputControl> input;
    Ref<FPSPlayer> player;
    // Shots leave from here, along its forward axis: the camera.
    Ref<Transform> aim;
    // One model per slot; only the weapon in hand is active.
    std::vector<Ref<GameObject>> weaponModels;
    Ref<BillboardRenderer> muzzleFlash;
    // How far a shot may miss an NPC's body and still hit it, with assist on.
    float assistDegrees = 2.5f;
    // Share of the recoil offset that settles back each second.
    float recoilRecovery = 6.0f;
    float drawSeconds = 0.35f;

    void SelectWeapon(int slot);
    int CurrentSlot() const { return currentSlot; }
    const WeaponData& Current() const { return weapons[static_cast<std::size_t>(currentSlot)]; }
    int AmmoInClip() const {
        return ammo.empty() ? 0 : ammo[static_cast<std::size_t>(currentSlot)];
    }
    bool Reload();
    bool IsReloading() const { return reloadEndTime >= 0; }
    bool TargetAssistOn() const { return targetAssist; }
    // Seconds of scaled time since the last shot.
    float SinceLastShot() const;
    void SetAiming(bool value) { aiming = value; }

    void Start() override;
    void Update() override;

  private:
    void PickByKey(int key);
    void Step(int step);
    void Fire();
    void Kick();
    void SettleRecoil();
    int currentSlot = DefaultSlot;
    std::vector<int> ammo;
    bool targetAssist = true;
    bool aiming = false;
    float nextShotTime = 0;
    float reloadEndTime = -1;
    float lastShotTime = -100;
    Ref<Component> look;
};
