#include "kit/shooter/PlayerWeapons.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "kit/KitKeys.hpp"
#include "kit/shooter/HitscanShot.hpp"
#include "kit/shooter/LookCameraFields.hpp"
#include "kit/shooter/ShooterHooks.hpp"

#include <cmath>
#include <string>

namespace {
constexpr float FlashSeconds = 0.05f;

// The direction scattered by up to spreadDegrees around forward.
Vector3 Scatter(const Transform& aim, float spreadDegrees) {
    const float yaw = Random::Range(-spreadDegrees, spreadDegrees);
    const float pitch = Random::Range(-spreadDegrees, spreadDegrees);
    return aim.rotation() * (Quaternion::Euler(pitch, yaw, 0) * Vector3::forward());
}
} // namespace

void PlayerWeapons::SelectWeapon(int slot) {
    if (slot < 0 || slot >= static_cast<int>(weapons.size())) {
        Debug::LogError("PlayerWeapons: no weapon slot " + std::to_string(slot));
        return;
    }
    ammo.resize(weapons.size(), -1);
    for (std::size_t i = 0; i < ammo.size(); ++i)
        if (ammo[i] < 0) ammo[i] = weapons[i].clipSize;
    currentSlot = slot;
    reloadEndTime = -1;
    nextShotTime = Time::time + drawSeconds;
    for (std::size_t i = 0; i < weaponModels.size(); ++i)
        if (weaponModels[i]) weaponModels[i]->SetActive(static_cast<int>(i) == slot);
    if (muzzleFlash) {
        const auto model = static_cast<std::size_t>(slot);
        const Vector3 centre = model < weaponModels.size() && weaponModels[model]
                                   ? weaponModels[model]->transform->localPosition
                                   : Vector3::zero();
        muzzleFlash->transform->localPosition =
            centre + Vector3{0, 0.02f, Current().modelSize.z * 0.5f + 0.08f};
    }
}

bool PlayerWeapons::Reload() {
    if (IsReloading() || AmmoInClip() >= Current().clipSize) return false;
    reloadEndTime = Time::time + Current().reloadTime;
    return true;
}

float PlayerWeapons::SinceLastShot() const {
    return Time::time - lastShotTime;
}

void PlayerWeapons::Start() {
    if (!player) player = GetComponent<FPSPlayer>();
    if (!input) input = GetComponent<InputControl>();
    look = LookCameraFields::FindIn(gameObject);
    targetAssist = PlayerPrefs::GetString(KitKeys::TargetAssit, "on") == "on";
    int slot = PlayerPrefs::GetInt(KitKeys::GameGunIndex, DefaultSlot);
    if (slot < 0 || slot >= static_cast<int>(weapons.size())) {
        Debug::LogError("PlayerWeapons: stored slot " + std::to_string(slot) + " unknown; using " +
                        std::to_string(DefaultSlot));
        slot = DefaultSlot;
    }
    SelectWeapon(slot);
}

void PlayerWeapons::Update() {
    if (muzzleFlash) muzzleFlash->SetEnabled(SinceLastShot() < FlashSeconds);
    SettleRecoil();
    if (!input || (player && player->IsDead()) || Time::timeScale <= 0.0f || ammo.empty()) return;

    if (input->slotPress >= 0) PickByKey(input->slotPress);
    if (input->slotStep != 0) Step(input->slotStep);
    if (input->reloadPress) Reload();
    if (IsReloading() && Time::time >= reloadEndTime) {
        ammo[static_cast<std::size_t>(currentSlot)] = Current().clipSize;
        reloadEndTime = -1;
    }
    const bool trigger = Current().automatic ? input->fireHold : input->firePress;
    if (!trigger || IsReloading() || Time::time < nextShotTime) return;
    if (AmmoInClip() > 0)
        Fire();
    else
        Reload();
}

void PlayerWeapons::PickByKey(int key) {
    if (ShooterHooks::weaponKey) {
        ShooterHooks::weaponKey(key);
        return;
    }
    if (key < static_cast<int>(weapons.size()) && key != currentSlot) SelectWeapon(key);
}

void PlayerWeapons::Step(int step) {
    if (ShooterHooks::weaponStep) {
        ShooterHooks::weaponStep(step);
        return;
    }
    const int count = static_cast<int>(weapons.size());
    if (count > 1) SelectWeapon(((currentSlot + step) % count + count) % count);
}

void PlayerWeapons::Fire() {
    const WeaponData& weapon = Current();
    --ammo[static_cast<std::size_t>(currentSlot)];
    nextShotTime = Time::time + 1.0f / std::max(0.01f, weapon.fireRate);
    lastShotTime = Time::time;
    if (aim) {
        // Aimed shots scatter half as much.
        const float spread = aiming ? weapon.spread * 0.5f : weapon.spread;
        const float assist = targetAssist ? assistDegrees : 0.0f;
        for (int pellet = 0; pellet < std::max(1, weapon.pellets); ++pellet)
            HitscanShot::Fire(aim->position(), Scatter(*aim, spread), weapon.range, weapon.damage,
                              transform, assist);
    }
    Kick();
}

void PlayerWeapons::Kick() {
    auto* fields = LookCameraFields::Of(look.get());
    if (!fields) return;
    const float kick = aiming ? Current().recoil * 0.6f : Current().recoil;
    fields->recoilY += kick;
    fields->recoilX += Random::Range(-0.3f, 0.3f) * kick;
}

void PlayerWeapons::SettleRecoil() {
    auto* fields = LookCameraFields::Of(look.get());
    if (!fields) return;
    const float settle = std::min(1.0f, recoilRecovery * Time::deltaTime);
    fields->recoilY -= fields->recoilY * settle;
    fields->recoilX -= fields->recoilX * settle;
}
