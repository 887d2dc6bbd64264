#pragma once
#include "engine/core/Component.hpp"
#include "kit/shooter/CharacterDamage.hpp"

#include <vector>

// On a collider of an NPC: whose hit points a hit there takes, and whether it is the head.
class HitBox : public Component {
  public:
    Ref<CharacterDamage> character;
    bool head = false;

    void OnEnable() override;
    void OnDisable() override;
    // Hit boxes on active objects, for target assist.
    static const std::vector<HitBox*>& All();
};
