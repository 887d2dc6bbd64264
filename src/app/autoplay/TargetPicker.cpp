/*
 * Each enemy is judged by casting rays from the eye to its hit boxes, and the one chosen is
 * remembered for the next call. Pick gathers the living enemies, measures each with Look, and
 * stores its choice in `current`, which the next Pick reads to hold on to the same enemy.
 * ShotMeetsEnemy runs the same ray test alone and leaves `current` as it is.
 */
#include "app/autoplay/TargetPicker.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "kit/shooter/HitBox.hpp"

#include <algorithm>
#include <vector>

namespace {
constexpr float SightRange = 200.0f;

bool Fightable(const CharacterDamage* character) {
    return character && !character->IsDead() && !character->good &&
           character->gameObject->activeInHierarchy();
}

// The living enemy whose hit box a ray from the eye meets first, or null.
CharacterDamage* FirstEnemyOnRay(Vector3 eye, Vector3 direction, float range,
                                 const Transform* shooter) {
    QueryFilter filter;
    filter.ignore = shooter;
    auto hit = Physics::Raycast(eye, direction, range, filter);
    // Whatever the ray meets first decides: a wall in front of an enemy gives null, and so does a
    // collider whose own object carries no HitBox.
    if (!hit || !hit->collider) return nullptr;
    const auto* box = hit->collider->gameObject->GetComponent<HitBox>();
    return box && Fightable(box->character) ? box->character.get() : nullptr;
}

// Every living enemy, once, with its body and head boxes.
struct EnemyBoxes {
    CharacterDamage* enemy = nullptr;
    const Collider* body = nullptr;
    const Collider* head = nullptr;
};
std::vector<EnemyBoxes> LivingEnemies() {
    std::vector<EnemyBoxes> out;
    for (const HitBox* box : HitBox::All()) {
        if (!Fightable(box->character)) continue;
        const auto* collider = box->gameObject->GetComponent<Collider>();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        // A character has a HitBox per body part, so a later box joins the entry its character
        // already has.
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const EnemyBoxes& e) { return e.enemy == box->character; });
        if (it == out.end()) it = out.insert(out.end(), EnemyBoxes{box->character.get()});
        (box->head ? it->head : it->body) = collider;
    }
    return out;
}

// Where the enemy stands and which of its boxes the eye can shoot at, head first.
Sighting Look(const EnemyBoxes& e, Vector3 eye, const Transform* shooter) {
    Sighting s;
    s.enemy = e.enemy;
    s.feet = e.enemy->transform->position();
    std::vector<Vector3> points;
    if (e.head) points.push_back(e.head->bounds().center);
    if (e.body) points.push_back(e.body->bounds().center);
    // `points` is never empty here, as LivingEnemies adds an entry only together with a collider.
    // The last point is the body when there is one, and stays the aim when no ray gets through.
    s.aimPoint = points.back();
    for (Vector3 point : points) {
        const Vector3 to = point - eye;
        // The extra half unit carries the ray past the box's centre. Comparing with this enemy
        // rejects a ray that another enemy stops.
        if (FirstEnemyOnRay(eye, to, to.magnitude() + 0.5f, shooter) == e.enemy) {
            s.aimPoint = point;
            s.seen = true;
            break;
        }
    }
    s.distance = Vector3::Distance(eye, s.aimPoint);
    return s;
}
} // namespace

std::optional<Sighting> TargetPicker::Pick(Vector3 eye, const Transform* shooter) {
    std::optional<Sighting> nearestSeen, nearest, kept;
    for (const EnemyBoxes& e : LivingEnemies()) {
        const Sighting s = Look(e, eye, shooter);
        if (e.enemy == current.get()) kept = s;
        if (s.seen && (!nearestSeen || s.distance < nearestSeen->distance)) nearestSeen = s;
        if (!nearest || s.distance < nearest->distance) nearest = s;
    }
    std::optional<Sighting> chosen = nearestSeen ? nearestSeen : nearest;
    // With the current enemy seen at 20, another takes over only when seen nearer than 12, which
    // stops flicker between two at like distances. A current enemy out of sight has no such hold.
    if (kept && kept->seen &&
        !(nearestSeen && nearestSeen->distance < kept->distance * SwitchShare))
        chosen = kept;
    current = chosen ? chosen->enemy : Ref<CharacterDamage>();
    return chosen;
}

bool TargetPicker::ShotMeetsEnemy(Vector3 eye, Vector3 direction, const Transform* shooter) {
    return FirstEnemyOnRay(eye, direction, SightRange, shooter) != nullptr;
}
