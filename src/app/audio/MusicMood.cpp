/*
 * Stamps the mood's clock on three shooter events, subscribed for the object's lifetime because
 * the handlers hold its `this` pointer.
 */
#include "app/audio/MusicMood.hpp"

MusicMood::MusicMood() {
    spotted = ShooterEvents::EnemySpotted.Add([this](Vector3) { Aware(); });
    shot = ShooterEvents::Shot.Add([this](const ShotFired& s) {
        if (s.by == Fighter::Enemy) Aware();
    });
    hurt = ShooterEvents::PlayerHurt.Add([this](float, Vector3) { Aware(); });
}

MusicMood::~MusicMood() {
    ShooterEvents::EnemySpotted.Remove(spotted);
    ShooterEvents::Shot.Remove(shot);
    ShooterEvents::PlayerHurt.Remove(hurt);
}
