/*
 * Feeds one Digest with the clocks, the generator, the player, the characters and the mission's
 * counts in a fixed order, so adding, dropping or changing a value here changes the number that
 * the same play gives.
 */
#include "app/replay/GameStateDigest.hpp"

#include "engine/core/Digest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/mission/TargetHandler.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/FPSPlayer.hpp"

namespace {
void AddPlace(Digest& d, const Transform& t) {
    const Vector3 at = t.position();
    const Quaternion facing = t.rotation();
    d.Add(at.x).Add(at.y).Add(at.z).Add(facing.x).Add(facing.y).Add(facing.z).Add(facing.w);
}
} // namespace

std::uint64_t GameStateDigest() {
    Digest d;
    d.Add(Time::frameCount).Add(Time::timeAsDouble).Add(Random::StateDigest());
    // With no player nothing is added, not even a mark that one is absent; the same goes for the
    // mission's counts below.
    if (const FPSPlayer* player = FPSPlayer::Instance.get()) {
        AddPlace(d, *player->transform);
        d.Add(player->hitPoints);
    }
    for (const CharacterDamage* character : FindObjectsOfType<CharacterDamage>()) {
        AddPlace(d, *character->transform);
        d.Add(character->hitPoints).Add(character->IsDead());
    }
    if (const TargetHandler* mission = TargetHandler::Instance.get())
        d.Add(mission->targetAchived).Add(mission->headshots).Add(mission->SecondsLeft());
    return d.Value();
}
