/*
 * Runs the weapon in hand from key press to hit. The constructor takes the slots from the game,
 * Start scales them by the talents and selects the first weapon, and Update then handles
 * switching, reloading and firing in that order. Timing works by comparing Time::time with stored
 * moments, not by countdowns. The same slot number indexes weapons, ammo and weaponModels, and
 * ammo stays empty until a first selection succeeds, which keeps Update from firing before then.
 */
#include "kit/shooter/PlayerWeapons.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "kit/KitKeys.hpp"
#include "kit/shooter/HitscanShot.hpp"
#include "kit/shooter/LookCameraFields.hpp"
#include "kit/shooter/ShooterEvents.hpp"
#include "kit/shooter/ShooterHooks.hpp"
#include "kit/shooter/Tracers.hpp"

#include <cmath>
#include <string>

namespace {
constexpr float FlashSeconds = 0.05f;

// The direction scattered by up to spreadDegrees around forward.
Vector3 Scatter(const Transform& aim, float spreadDegrees) {
    // The offset is turned by the aim's rotation last, so the scatter lies around the line of
    // sight whichever way the player looks.
    const float yaw = Random::Range(-spreadDegrees, spreadDegrees);
    const float pitch = Random::Range(-spreadDegrees, spreadDegrees);
    return aim.rotation() * (Quaternion::Euler(pitch, yaw, 0) * Vector3::forward());
}
} // namespace

PlayerWeapons::PlayerWeapons() {
    if (!ShooterHooks::weaponSlots) return;
    WeaponSlots table = ShooterHooks::weaponSlots();
    weapons = std::move(table.slots);
    defaultSlot = table.defaultSlot;
    currentSlot = defaultSlot;
}

const WeaponData& PlayerWeapons::Current() const {
    static const WeaponData none;
    // A negative slot becomes a huge unsigned number here, so the one comparison below catches
    // both ends of the range.
    const auto slot = static_cast<std::size_t>(currentSlot);
    return slot < weapons.size() ? weapons[slot] : none;
}

void PlayerWeapons::SelectWeapon(int slot) {
    if (slot < 0 || slot >= static_cast<int>(weapons.size())) {
        Debug::LogError("PlayerWeapons: no weapon slot " + std::to_string(slot));
        return;
    }
    // Empty ammo marks the first selection, which arms the player without announcing a switch.
    const bool switching = !ammo.empty();
    // New entries get -1 as "not filled yet" and receive a full clip below; on later calls each
    // slot keeps the rounds it had left, zero included.
    ammo.resize(weapons.size(), -1);
    for (std::size_t i = 0; i < ammo.size(); ++i)
        if (ammo[i] < 0) ammo[i] = weapons[i].clipSize;
    currentSlot = slot;
    if (switching) ShooterEvents::WeaponSwitched.Invoke(Current().shape);
    // Switching drops a reload in progress without filling the clip, and the draw time replaces
    // whatever wait the previous weapon had left.
    reloadEndTime = -1;
    nextShotTime = Time::time + drawSeconds;
    for (std::size_t i = 0; i < weaponModels.size(); ++i)
        if (weaponModels[i]) weaponModels[i]->SetActive(static_cast<int>(i) == slot);
    if (muzzleFlash) {
        const auto model = static_cast<std::size_t>(slot);
        const Vector3 centre = model < weaponModels.size() && weaponModels[model]
                                   ? weaponModels[model]->transform->localPosition
                                   : Vector3::zero();
        // Just past the front end: a model 0.8 long centred at 0.23 puts the flash at 0.23 + 0.4 +
        // 0.08 = 0.71.
        muzzleFlash->transform->localPosition =
            centre + Vector3{0, 0.02f, Current().modelSize.z * 0.5f + 0.08f};
    }
}

// Only starts the reload; Update fills the clip when the time is up. False means nothing began, as
// one is already running or the clip is full.
bool PlayerWeapons::Reload() {
    if (IsReloading() || AmmoInClip() >= Current().clipSize) return false;
    reloadEndTime = Time::time + Current().reloadTime;
    reloadStepsTold = 0;
    // Told at once, so a step due at share 0 is raised in the frame the reload starts.
    TellReloadSteps();
    return true;
}

float PlayerWeapons::ReloadProgress() const {
    if (!IsReloading()) return -1;
    const float length = Current().reloadTime;
    if (length <= 0) return 1;
    return Mathf::Clamp01(1 - (reloadEndTime - Time::time) / length);
}

// Works through ReloadSteps in order, stopping at the first step not yet due, and catches up on
// several after a long frame. With 0.5 s left of a 2 s reload, steps up to a share of 0.75 are
// raised.
void PlayerWeapons::TellReloadSteps() {
    const float length = std::max(1e-3f, Current().reloadTime);
    const float done = 1.0f - (reloadEndTime - Time::time) / length;
    constexpr int count = static_cast<int>(std::size(ReloadSteps));
    while (reloadStepsTold < count && ReloadStepShare(ReloadSteps[reloadStepsTold]) <= done)
        ShooterEvents::Reload.Invoke(ReloadSteps[reloadStepsTold++], Current().shape);
}

float PlayerWeapons::SinceLastShot() const {
    return Time::time - lastShotTime;
}

float PlayerWeapons::SinceLastHit() const {
    return Time::time - lastHitTime;
}

void PlayerWeapons::Start() {
    if (!player) player = GetComponent<FPSPlayer>();
    if (!input) input = GetComponent<InputControl>();
    look = LookCameraFields::FindIn(gameObject);
    targetAssist = PlayerPrefs::GetString(KitKeys::TargetAssit, KitKeys::On) == KitKeys::On;
    if (weapons.empty()) {
        Debug::LogError("PlayerWeapons: the game gave no weapon slots");
        return;
    }
    if (ShooterHooks::talents) ApplyTalents(ShooterHooks::talents());
    int slot = PlayerPrefs::GetInt(KitKeys::GameGunIndex, defaultSlot);
    // A stored slot can lie outside the list the game gives now; the default takes its place.
    if (slot < 0 || slot >= static_cast<int>(weapons.size())) {
        Debug::LogError("PlayerWeapons: stored slot " + std::to_string(slot) + " unknown; using " +
                        std::to_string(defaultSlot));
        slot = defaultSlot;
    }
    SelectWeapon(slot);
}

// Multiplies the figures in place, so a second call would compound them. A reload talent of 25
// percent scales by 100 / 125 = 0.8, making 2 s into 1.6 s.
void PlayerWeapons::ApplyTalents(const PlayerTalents& talents) {
    for (WeaponData& weapon : weapons) {
        weapon.reloadTime *= talents.ReloadTimeScale();
        weapon.recoil *= talents.RecoilScale();
        weapon.spread *= talents.RecoilScale();
    }
    headshotScale = talents.HeadshotScale();
}

void PlayerWeapons::Update() {
    // Both come before the early return, so the flash goes out and the view settles even when the
    // player has died.
    ShowFlash();
    SettleRecoil();
    if (!input || (player && player->IsDead()) || Time::timeScale <= 0.0f || ammo.empty()) return;

    if (input->slotPress >= 0) PickByKey(input->slotPress);
    if (input->slotStep != 0) Step(input->slotStep);
    if (input->reloadPress) Reload();
    // Steps are told before the reload is closed below; afterwards IsReloading() is false and the
    // last ones would be lost.
    if (IsReloading()) TellReloadSteps();
    if (IsReloading() && Time::time >= reloadEndTime) {
        ammo[static_cast<std::size_t>(currentSlot)] = Current().clipSize;
        reloadEndTime = -1;
    }
    const bool trigger = Current().automatic ? input->fireHold : input->firePress;
    if (!trigger || IsReloading() || Time::time < nextShotTime) return;
    if (AmmoInClip() > 0) {
        Fire();
    } else {
        ShooterEvents::DryFire.Invoke(Current().shape);
        // The reload blocks the trigger from the next frame on, so holding it on an empty
        // automatic clicks once, not every frame.
        Reload();
    }
}

void PlayerWeapons::PickByKey(int key) {
    if (ShooterHooks::weaponKey) {
        ShooterHooks::weaponKey(key);
        return;
    }
    // Choosing the weapon already in hand is ignored; it would cancel its reload and cost another
    // draw.
    if (key < static_cast<int>(weapons.size()) && key != currentSlot) SelectWeapon(key);
}

void PlayerWeapons::Step(int step) {
    if (ShooterHooks::weaponStep) {
        ShooterHooks::weaponStep(step);
        return;
    }
    const int count = static_cast<int>(weapons.size());
    // The remainder of a negative number is negative in C++, hence the added count: from slot 0 of
    // 3, step -1 gives -1, then 2.
    if (count > 1) SelectWeapon(((currentSlot + step) % count + count) % count);
}

void PlayerWeapons::Fire() {
    const WeaponData& weapon = Current();
    --ammo[static_cast<std::size_t>(currentSlot)];
    // fireRate is shots per second: 10 gives a wait of 0.1 s. The floor avoids dividing by zero.
    nextShotTime = Time::time + 1.0f / std::max(0.01f, weapon.fireRate);
    lastShotTime = Time::time;
    ShotFired told{Fighter::Player, weapon.shape, transform->position(), transform->position()};
    if (aim) {
        // Aimed shots scatter half as much.
        const float spread = aiming ? weapon.spread * 0.5f : weapon.spread;
        const float assist = targetAssist ? assistDegrees : 0.0f;
        // Hits are traced from the camera so they land where the player looks, while tracers start
        // at the muzzle.
        const Vector3 muzzle = muzzleFlash ? muzzleFlash->transform->position() : aim->position();
        told.from = muzzle;
        // All pellets cost the single round taken above, and the event reports only the first
        // one's end point.
        for (int pellet = 0; pellet < std::max(1, weapon.pellets); ++pellet) {
            const Vector3 direction = Scatter(*aim, spread);
            const ShotResult shot =
                HitscanShot::Fire(aim->position(), direction, weapon.range, weapon.damage,
                                  transform, assist, headshotScale);
            const Vector3 end =
                shot.hitSomething ? shot.point : aim->position() + direction * weapon.range;
            Tracers::Show(muzzle, end);
            if (pellet == 0) told.to = end;
            if (shot.character) {
                lastHitTime = Time::time;
                // With several pellets on target, the last to hit decides whether it counts as a
                // headshot.
                lastHitHeadshot = shot.headshot;
            }
        }
    }
    ShooterEvents::Shot.Invoke(told);
    if (muzzleFlash) {
        // A flash of its own each time: the same star twice in a row looks printed.
        const float size = flashSize * Random::Range(0.8f, 1.2f);
        muzzleFlash->size = {size, size};
        // In the frame of the shot, with the kick.
        ShowFlash();
    }
    Kick();
}

void PlayerWeapons::ShowFlash() {
    if (!muzzleFlash) return;
    const bool showing = SinceLastShot() < FlashSeconds;
    muzzleFlash->SetEnabled(showing);
    if (auto* light = muzzleFlash->GetComponent<PointLight>()) light->SetEnabled(showing);
}

void PlayerWeapons::Kick() {
    auto* fields = LookCameraFields::Of(look.get());
    if (!fields) return;
    const float kick = aiming ? Current().recoil * 0.6f : Current().recoil;
    fields->recoilY += kick;
    // Sideways kick is random, up to 30 percent of the upward one: a kick of 2 drifts by at most
    // 0.6 either way.
    fields->recoilX += Random::Range(-0.3f, 0.3f) * kick;
}

void PlayerWeapons::SettleRecoil() {
    auto* fields = LookCameraFields::Of(look.get());
    if (!fields) return;
    // At 60 frames a second a tenth of the offset goes each frame; the cap keeps a frame longer
    // than 1/6 s from swinging past zero.
    const float settle = std::min(1.0f, recoilRecovery * Time::deltaTime);
    fields->recoilY -= fields->recoilY * settle;
    fields->recoilX -= fields->recoilX * settle;
}
