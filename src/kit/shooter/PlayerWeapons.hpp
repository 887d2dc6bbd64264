#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/InputControl.hpp"
#include "kit/shooter/PlayerTalents.hpp"
#include "kit/shooter/WeaponData.hpp"

#include <vector>

// The weapon switcher and the weapon in hand: fire cadence, clip, reload, recoil and the
// hitscan shots. The slots come from the game (ShooterHooks::weaponSlots). The level starts
// with the slot stored in "GameGunIndex" (else the default slot), and target assist follows
// "TargetAssit". The player's talents (ShooterHooks::talents) speed up reloads, calm recoil and
// scatter and add to head hits from the level's start.
class PlayerWeapons : public Behaviour {
  public:
    PlayerWeapons();

    std::vector<WeaponData> weapons;
    int defaultSlot = 0;
    Ref<InputControl> input;
    Ref<FPSPlayer> player;
    // Shots leave from here, along its forward axis: the camera.
    Ref<Transform> aim;
    // One model per slot; only the weapon in hand is active.
    std::vector<Ref<GameObject>> weaponModels;
    // A PointLight beside it lights the walls while it shows.
    Ref<BillboardRenderer> muzzleFlash;
    float flashSize = 0.3f;
    // How far a shot may miss an NPC's body and still hit it, with assist on.
    float assistDegrees = 2.5f;
    // Share of the recoil offset that settles back each second.
    float recoilRecovery = 6.0f;
    float drawSeconds = 0.35f;

    void SelectWeapon(int slot);
    int CurrentSlot() const { return currentSlot; }
    // An empty slot list gives a bare default weapon rather than a crash.
    const WeaponData& Current() const;
    int AmmoInClip() const {
        return ammo.empty() ? 0 : ammo[static_cast<std::size_t>(currentSlot)];
    }
    bool Reload();
    bool IsReloading() const { return reloadEndTime >= 0; }
    // How far the reload in progress has come, 0 to 1, over the weapon's reload time; -1
    // while none is.
    float ReloadProgress() const;
    // Seconds of scaled time since the last shot.
    float SinceLastShot() const;
    // Seconds of scaled time since a shot last hit an NPC, and whether that hit the head.
    float SinceLastHit() const;
    bool LastHitWasHeadshot() const { return lastHitHeadshot; }
    void SetAiming(bool value) { aiming = value; }
    // Damage of a head hit over that of a plain head hit: the player's headshot talent.
    float HeadshotScale() const { return headshotScale; }

    void Start() override;
    void Update() override;

  private:
    void ApplyTalents(const PlayerTalents& talents);
    void PickByKey(int key);
    void Step(int step);
    void Fire();
    // Raises the reload's steps reached since the last call.
    void TellReloadSteps();
    void Kick();
    void ShowFlash();
    void SettleRecoil();
    int currentSlot = 0;
    std::vector<int> ammo;
    bool targetAssist = true;
    bool aiming = false;
    float nextShotTime = 0;
    float reloadEndTime = -1;
    int reloadStepsTold = 0;
    float lastShotTime = -100;
    float lastHitTime = -100;
    bool lastHitHeadshot = false;
    float headshotScale = 1;
    Ref<Component> look;
};
