#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "kit/shooter/EnemyDifficulty.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

#include <cstdint>
#include <optional>

class CharacterDamage;

// What an enemy knows of the player: whether it sees him now (within its view cone and range,
// nothing of the arena in between, the line looked along every frame near him and every few
// frames far off), whether it just heard his shot or was just hit, where it last knew him to
// be and when it last saw him.
class EnemySenses {
  public:
    struct Aware {
        bool sees = false;
        bool heard = false;
        bool hit = false;
    };

    // Far from the player its looks fall on frames of their own, by `turn` (the order it came
    // in), so a crowd far off shares them out over the frames.
    void TakeTurn(int turn) { lookTurn = turn; }
    // Looks from `eyePoint` and listens, once a frame. Unaware of the player it looks only
    // ahead (`onlyAhead`); aware, all round.
    Aware Sense(const Transform& self, Vector3 eyePoint, const CharacterDamage& damage,
                const Transform& player, const EnemyDifficulty& tuning, bool onlyAhead);

    Vector3 LastKnownPosition() const { return lastKnownPosition; }
    float SecondsUnseen() const { return Time::time - lastSeenTime; }

  private:
    bool SeesFrom(const Transform& self, Vector3 eyePoint, const Transform& player,
                  const EnemyDifficulty& tuning, bool onlyAhead);
    // Nothing of the arena between: looked along now, or as the last look found when that was
    // recent and the player is far.
    bool LineIsClear(Vector3 eyePoint, Vector3 playerEyes, float distance,
                     const EnemyDifficulty::Senses& tuning);

    Ref<PlayerWeapons> playerWeapons;
    Vector3 lastKnownPosition;
    float lastSeenTime = -100;
    float heardShotTime = -100;
    int lookTurn = 0;
    std::optional<std::int64_t> lookedAt; // the frame of the last look along the line
    bool lineClear = false;               // what it found
};
