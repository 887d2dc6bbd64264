#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/WeaponEffects.hpp"

// On an enemy with a damage component: an effect where the shot hit, once per frame in
// which it lost hit points.
class SpawnAtDamage : public Behaviour {
  public:
    Ref<GameObject> effectTemplate;
    Ref<WeaponEffects> m_weaponEffects;
    Ref<CharacterDamage> m_characterDamage;
    float m_lastHitPoints = 0.0f;

    void Start() override;
    void Update() override;
};
