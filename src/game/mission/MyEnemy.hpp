#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "kit/shooter/CharacterDeathReceiver.hpp"

// On each enemy template; its damage component's death is bound to Die in the scene data.
class MyEnemy : public Behaviour, public CharacterDeathReceiver {
  public:
    Ref<Transform> hitEffect; // template of the effect HitEffect creates

    void Die();
    void HitEffect(Vector3 hitPos);

    void OnCharacterDied() override { Die(); }
};
