/*
 * Keeps the player's hit points and turns damage, healing and the pause and heal presses into
 * state changes and hook calls. Start takes its limits from the talents hook and the kit count
 * from the saved settings. Damage ends in Die once the hit points reach zero, and the dead flag
 * then shuts off damage, healing and input. Each hook may be unset and is tested before use.
 */
#include "kit/shooter/FPSPlayer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "kit/KitKeys.hpp"
#include "kit/shooter/Crowd.hpp"
#include "kit/shooter/ShooterEvents.hpp"
#include "kit/shooter/ShooterHooks.hpp"

#include <algorithm>

void FPSPlayer::ApplyDamage(float damage, Vector3 attackerPosition) {
    if (dead || damage <= 0.0f) return;
    hitPoints -= damage;
    if (ShooterHooks::playerDamaged) ShooterHooks::playerDamaged(damage, attackerPosition);
    ShooterEvents::PlayerHurt.Invoke(damage, attackerPosition);
    TellHealth();
    if (hitPoints <= 0.0f) Die();
}

void FPSPlayer::HealPlayer(float amount) {
    if (dead) return;
    hitPoints = std::min(maximumHitPoints, hitPoints + amount);
    TellHealth();
}

bool FPSPlayer::UseHealthKit() {
    // At full health no kit is spent. Below it, healing stops at the maximum: a 50-point kit used
    // at 80 of 100 gives 20.
    if (dead || healthKits <= 0 || hitPoints >= maximumHitPoints) return false;
    --healthKits;
    PlayerPrefs::SetInt(KitKeys::HealthKit, healthKits);
    HealPlayer(healthKitAmount);
    return true;
}

void FPSPlayer::Awake() {
    Instance = this;
    if (!input) input = GetComponent<InputControl>();
}

void FPSPlayer::OnEnable() {
    // The enemies keep off the player as they keep off one another.
    Crowd::Get().Join(transform);
    // The event is remembered, so OnDisable unsubscribes from this same one even if the hook
    // points elsewhere by then.
    resumeSubscription = ShooterHooks::resumeNotification;
    if (resumeSubscription) resumeSubscription->Add(this, &FPSPlayer::OnResume);
}

void FPSPlayer::OnDisable() {
    Crowd::Get().Leave(transform);
    if (resumeSubscription) resumeSubscription->Remove(this, &FPSPlayer::OnResume);
    resumeSubscription = nullptr;
}

void FPSPlayer::Start() {
    if (ShooterHooks::talents) {
        const PlayerTalents talents = ShooterHooks::talents();
        maximumHitPoints = hitPoints = std::max(1.0f, talents.maxHealth);
        healthKitAmount = std::max(0.0f, talents.healthKitHeal);
    }
    healthKits = PlayerPrefs::GetInt(KitKeys::HealthKit, KitKeys::HealthKitStart);
    if (ShooterHooks::hideTopBar) ShooterHooks::hideTopBar();
    TellHealth();
}

void FPSPlayer::Update() {
    if (!input || dead) return;
    if (input->pausePress && Time::timeScale > 0.0f && ShooterHooks::showPausePopup)
        ShooterHooks::showPausePopup();
    // The time scale is read again: if the popup has just stopped time, a heal press in the same
    // frame is ignored.
    if (input->healPress && Time::timeScale > 0.0f) UseHealthKit();
}

void FPSPlayer::OnResume() {
    if (Time::timeScale != 0.0f) return;
    Time::timeScale = 1.0f;
    if (ShooterHooks::hidePausePopup) ShooterHooks::hidePausePopup();
}

void FPSPlayer::Die() {
    // Set before the listeners run, so damage dealt by one of them cannot raise the event again.
    dead = true;
    OnPlayerDied.Invoke();
}

void FPSPlayer::TellHealth() const {
    if (onHealthChanged) onHealthChanged(hitPoints);
}
