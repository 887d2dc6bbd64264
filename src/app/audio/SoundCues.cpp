#include "app/audio/SoundCues.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Audio.hpp"
#include "game/state/Prefs.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/PlayerWeapons.hpp"
#include "kit/shooter/WeaponEffects.hpp"

SoundCues::SoundCues() : coins(Prefs::Coins.Get()) {
    killed = CharacterDamage::OnNPCKilled.Add([](bool, bool headshot) {
        Audio::PlaySound("EnemyDeath");
        if (headshot) Audio::PlaySound("Headshot");
    });
    // A crowd firing at once is one report a frame, not a roar.
    enemyShot = EnemyAI::OnShot.Add([this](Vector3, Vector3) {
        if (enemyShotFrame == Time::frameCount) return;
        enemyShotFrame = Time::frameCount;
        Audio::PlaySound("EnemyShot");
    });
}

SoundCues::~SoundCues() {
    CharacterDamage::OnNPCKilled.Remove(killed);
    EnemyAI::OnShot.Remove(enemyShot);
}

std::string SoundCues::ShotSound(const WeaponData& weapon) {
    if (weapon.pellets > 1) return "ShotShotgun";
    if (weapon.fireRate < 1.0f) return "ShotSniper";
    if (!weapon.automatic) return "ShotPistol";
    if (weapon.fireRate >= 10.0f) return "ShotSubmachine";
    return "ShotRifle";
}

void SoundCues::Update() {
    WatchPlayer();
    WatchHits();
    WatchCoins();
}

void SoundCues::WatchPlayer() {
    FPSPlayer* current = FPSPlayer::Instance;
    if (current != player.get()) {
        // A new level's player: start from how it stands, without a sound.
        player = current;
        if (!current) return;
        hitPoints = current->hitPoints;
        PlayerWeapons* w = current->GetComponent<PlayerWeapons>();
        sinceLastShot = w ? w->SinceLastShot() : 0;
        reloading = w && w->IsReloading();
        return;
    }
    if (!current) return;
    if (current->hitPoints < hitPoints) Audio::PlaySound("PlayerHurt");
    hitPoints = current->hitPoints;
    if (PlayerWeapons* w = current->GetComponent<PlayerWeapons>()) {
        // The time since the last shot starts again from zero with every shot.
        float since = w->SinceLastShot();
        if (since < sinceLastShot) Audio::PlaySound(ShotSound(w->Current()));
        sinceLastShot = since;
        if (w->IsReloading() && !reloading) Audio::PlaySound("Reload");
        reloading = w->IsReloading();
    }
}

void SoundCues::WatchHits() {
    WeaponEffects* effects = WeaponEffects::Instance;
    GameObject* flash = effects ? effects->fleshImpactEffect.get() : nullptr;
    // The kit shows the flash by enabling its picture.
    auto showing = [](GameObject* go) {
        auto* picture = go->GetComponent<BillboardRenderer>();
        return go->activeInHierarchy() && picture && picture->IsEnabled();
    };
    if (flash != impact.get()) {
        impact = flash;
        impactShown = flash && showing(flash);
        if (flash) impactAt = flash->transform->position();
        return;
    }
    if (!flash) return;
    bool shown = showing(flash);
    Vector3 at = flash->transform->position();
    // A new flash, or the flash moved to a new hit while still showing.
    if (shown && (!impactShown || !(at == impactAt))) Audio::PlaySound("Hit");
    impactShown = shown;
    impactAt = at;
}

void SoundCues::WatchCoins() {
    std::int32_t now = Prefs::Coins.Get();
    if (now > coins) Audio::PlaySound("Reward");
    coins = now;
}
