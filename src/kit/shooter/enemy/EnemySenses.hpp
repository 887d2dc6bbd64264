#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "kit/shooter/EnemyDifficulty.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

class CharacterDamage;

// What an enemy knows of the player: whether it sees him now (within its view cone and range,
// nothing of the arena in between), whether it just heard his shot or was just hit, where it
// last knew him to be and when it last saw him.
class EnemySenses {
  public:
    struct Aware {
        bool sees = false;
        bool heard = false;
        bool hit = false;
    };

    // Looks from `eyePoint` and listens, once a frame. Unaware of the player it looks only
    // ahead (`onlyAhead`); aware, all round.
    Aware Sense(const Transform& self, Vector3 eyePoint, const CharacterDamage& damage,
                const Transform& player, const EnemyDifficulty& tuning, bool onlyAhead);

    Vector3 LastKnownPosition() const { return lastKnownPosition; }
    float SecondsUnseen() const { return Time::time - lastSeenTime; }

  private:
    bool SeesFrom(const Transform& self, Vector3 eyePoint, const Transform& player,
                  const EnemyDifficulty& tuning, bool onlyAhead) const;

    Ref<PlayerWeapons> playerWeapons;
    Vector3 lastKnownPosition;
    float lastSeenTime = -100;
    float heardShotTime = -100;
};
