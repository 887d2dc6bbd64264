#include "app/autoplay/FightPilot.hpp"

#include "kit/shooter/ArenaNavigation.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Input.hpp"
#include "kit/shooter/LookCameraFields.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

#include <cmath>

namespace {
// Frames between two plans of the way; enemies do not walk far in a fifth of a second.
constexpr int ReplanFrames = 12;
// A goal that moved further than this since the last plan is planned for at once.
constexpr float ReplanDistance = 1.0f;
// Sideways offsets below this are left to the aim (and to target assist).
constexpr float SidestepMetres = 0.15f;
// An enemy is lined up this far ahead at least.
constexpr float MinimumAhead = 2.0f;
// Walking that covers less than this in StallSeconds is held up by something.
constexpr float StallMetres = 0.15f;
constexpr double StallSeconds = 0.5;
constexpr double DodgeSeconds = 0.4;
// A waypoint this near is reached.
constexpr float ArrivedMetres = 0.2f;
// Eye height when looking toward a place rather than at an enemy.
constexpr float EyeHeight = 1.6f;

void Tap(const char* button) {
    Input::SetButton(button, true);
    Input::SetButton(button, false);
}
} // namespace

void FightPilot::Drive() {
    FPSPlayer* player = FPSPlayer::Instance.get();
    Camera* camera = Camera::main();
    if (!player || player->IsDead() || !player->gameObject->activeInHierarchy() || !camera) {
        Release();
        return;
    }
    if (gridFor != player) {
        gridFor = player;
        aim.Forget();
        waypoint.reset();
        waypointGoal.reset();
        spawners.clear();
        for (NPCSpawner* spawner : FindObjectsOfType<NPCSpawner>(true))
            spawners.emplace_back(spawner);
    }
    const Transform& view = *camera->transform;
    const Vector3 eye = view.position();
    const Vector3 feet = player->transform->position();
    const std::optional<Sighting> target = picker.Pick(eye, player->transform);

    if (target && target->seen) {
        // Near enough: hold the ground and shoot. The steps onto the line of fire matter
        // only while the view turns slowly, or not at all.
        if (target->distance > EngageDistance)
            Walk(feet, target->feet, EngageDistance * 0.8f, view);
        else
            Walk(feet, LineUp(target->aimPoint, view), 0.1f, view);
        Turn(*player, view, target->aimPoint);
    } else if (target) {
        // Right up to it if need be: out of sight may be just round a corner.
        Walk(feet, target->feet, 0.0f, view);
        Turn(*player, view, target->aimPoint);
    } else {
        const std::optional<Vector3> entrance = EnemyEntrance();
        Walk(feet, entrance, WaitDistance, view);
        if (entrance) Turn(*player, view, *entrance + Vector3{0, EyeHeight, 0});
    }

    if (auto* weapons = player->GetComponent<PlayerWeapons>()) {
        const bool onTarget =
            target && target->seen &&
            (TargetPicker::ShotMeetsEnemy(eye, view.forward(), player->transform) ||
             Vector3::Angle(view.forward(), target->aimPoint - eye) < FireConeDegrees);
        Shoot(*weapons, onTarget);
        Refill(*weapons, target && target->seen);
    }
    Heal(*player);
}

void FightPilot::Release() {
    aim.Forget();
    Input::SetAxis("Horizontal", 0);
    Input::SetAxis("Vertical", 0);
    Input::SetButton("Fire1", false);
}

void FightPilot::Walk(Vector3 feet, std::optional<Vector3> goal, float stopDistance,
                      const Transform& view) {
    Vector3 wish;
    if (goal && Vector3::Distance(Flat(*goal), Flat(feet)) > stopDistance) {
        const bool goalMoved =
            !waypointGoal || Vector3::Distance(*waypointGoal, *goal) > ReplanDistance;
        if (--framesToReplan <= 0 || goalMoved || !waypoint) {
            // The arena's grid, mapped once and shared with the enemies.
            const NavigationGrid& grid = ArenaNavigation::Grid();
            waypoint = grid.IsEmpty() ? goal : grid.NextWaypoint(feet, *goal);
            waypointGoal = goal;
            framesToReplan = ReplanFrames;
        }
        // At the waypoint and not there yet: the last bit is straight on.
        if (waypoint && Vector3::Distance(Flat(*waypoint), Flat(feet)) < ArrivedMetres)
            waypoint = goal;
        if (waypoint) wish = Flat(*waypoint - feet).normalized();
    }
    wish = Unstuck(feet, wish);
    Input::SetAxis("Horizontal", Vector3::Dot(wish, Flat(view.right()).normalized()));
    Input::SetAxis("Vertical", Vector3::Dot(wish, Flat(view.forward()).normalized()));
}

std::optional<Vector3> FightPilot::LineUp(Vector3 aimPoint, const Transform& view) {
    const Vector3 eye = view.position();
    const Vector3 forward = Flat(view.forward()).normalized();
    const Vector3 right = Flat(view.right()).normalized();
    const Vector3 to = Flat(aimPoint - eye);
    const float ahead = Vector3::Dot(to, forward);
    const float offset = Vector3::Dot(to, right);
    if (std::fabs(offset) < SidestepMetres && ahead >= MinimumAhead) return std::nullopt;
    return Vector3{eye.x, 0, eye.z} + right * offset +
           forward * std::min(0.0f, ahead - MinimumAhead);
}

Vector3 FightPilot::Unstuck(Vector3 feet, Vector3 wish) {
    const double now = Time::timeAsDouble;
    if (now < dodgeUntil) return dodge;
    if (wish.sqrMagnitude() < 0.25f) {
        stallCheckAt = now + StallSeconds;
        stallFrom = feet;
        return wish;
    }
    if (now < stallCheckAt) return wish;
    const bool stalled = Vector3::Distance(Flat(feet), Flat(stallFrom)) < StallMetres;
    stallCheckAt = now + StallSeconds;
    stallFrom = feet;
    if (!stalled) return wish;
    // Pressed against a corner of cover: a short step back and across, to each side in turn.
    dodgeSide = -dodgeSide;
    dodge = Vector3::Cross(Vector3::up(), wish).normalized() * dodgeSide - wish * 0.5f;
    dodge = dodge.normalized();
    dodgeUntil = now + DodgeSeconds;
    return dodge;
}

void FightPilot::Turn(const FPSPlayer& player, const Transform& view, Vector3 lookAt) {
    const InputControl* input = player.input.get();
    if (!input) return;
    // Whatever turns the view reads the look axes through the player's input scale and the
    // look camera's sensitivity of the moment (the sights change it).
    const auto* look = LookCameraFields::Of(LookCameraFields::FindIn(player.gameObject));
    const float sensitivity = look ? look->sensitivityAmt : LookCameraFields{}.sensitivityAmt;
    const float degreesPerCount = input->mouseLookScale * sensitivity * Time::timeScale;
    const Vector2 counts = aim.LookInput(view.forward(), lookAt - view.position(), degreesPerCount);
    Input::AddAxisDelta("Mouse X", counts.x);
    Input::AddAxisDelta("Mouse Y", counts.y);
}

void FightPilot::Shoot(PlayerWeapons& weapons, bool wanted) {
    if (weapons.Current().automatic) {
        Input::SetButton("Fire1", wanted);
        return;
    }
    // Single shots take a fresh press each.
    Input::SetButton("Fire1", false);
    if (wanted) Tap("Fire1");
}

void FightPilot::Refill(PlayerWeapons& weapons, bool inFight) const {
    if (weapons.IsReloading()) return;
    const int clip = weapons.Current().clipSize;
    // Empty, or a lull in the fight with half a clip gone.
    if (weapons.AmmoInClip() == 0 || (!inFight && weapons.AmmoInClip() * 2 < clip)) Tap("Reload");
}

void FightPilot::Heal(const FPSPlayer& player) const {
    if (player.healthKits > 0 && player.hitPoints < player.maximumHitPoints * HealShare)
        Tap("Heal");
}

std::optional<Vector3> FightPilot::EnemyEntrance() const {
    Vector3 sum;
    int count = 0;
    // The ones a search of the active objects would find, in the same order (a spawner goes
    // only with its level).
    for (const Ref<NPCSpawner>& spawner : spawners) {
        if (!spawner || !spawner->gameObject->activeInHierarchy()) continue;
        sum += spawner->transform->position();
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}
