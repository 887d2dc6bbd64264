#pragma once
// Play-through helpers for tests that fight a real level.
#include "engine/core/World.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/FPSPlayer.hpp"

// Every enemy standing in the level dies as if the player shot it in the body.
inline void KillEveryLivingEnemy() {
    World::Get().ForEachRoot([](GameObject* root) {
        auto* npc = root->GetComponent<CharacterDamage>();
        if (npc && root->activeSelf() && !npc->IsDead())
            npc->ApplyDamage(1000, false, FPSPlayer::Instance->transform->position());
    });
}
