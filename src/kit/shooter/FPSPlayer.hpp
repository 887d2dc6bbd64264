#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "kit/shooter/InputControl.hpp"

#include <functional>

// The player's hit points, death, health kits and pause input.
class FPSPlayer : public Behaviour {
  public:
    static inline Ref<FPSPlayer> Instance;
    // The player died; raised once per life.
    static inline Event<> OnPlayerDied;

    float hitPoints = 100.0f;
    float maximumHitPoints = 100.0f;
    float healthKitAmount = 50.0f;
    // Read from "HealthKit" when the player starts; a kit used is written back.
    int healthKits = 0;
    Ref<InputControl> input;
    // The HUD's health label; told at start, on damage and on healing.
    std::function<void(float)> onHealthChanged;

    void ApplyDamage(float damage, Vector3 attackerPosition);
    void HealPlayer(float amount);
    bool UseHealthKit();
    bool IsDead() const { return dead; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

  private:
    void OnResume();
    void Die();
    void TellHealth() const;
    bool dead = false;
    Event<>* resumeSubscription = nullptr;
};
