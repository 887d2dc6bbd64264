/*
 * Builds two objects from one enemy style: a live enemy with health, AI, hit boxes and animator,
 * and a body that only falls and fades. Both get their visible figure from EnemyFigures::Build,
 * and both are returned switched off. In the live enemy the AI, the animator and the two hit boxes
 * share the one CharacterDamage on the root.
 */
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/EnemyAnimator.hpp"
#include "kit/shooter/EnemyFigure.hpp"
#include "kit/shooter/FallingBody.hpp"
#include "kit/shooter/HitBox.hpp"
#include "kit/shooter/Prefabs.hpp"

namespace {
// The sizes the rules count hits by: a body box and a head box on top of it.
constexpr Vector3 BodyBox{0.6f, 1.4f, 0.36f};
constexpr Vector3 HeadBox{0.34f, 0.36f, 0.34f};

// An invisible hit box: the figure is what is seen.
BoxCollider* HitVolume(const char* name, Transform* root, Vector3 center, Vector3 size,
                       CharacterDamage* damage, bool head) {
    GameObject* go = GameObject::Create(name, root);
    go->transform->localPosition = center;
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = size;
    auto* box = go->AddComponent<HitBox>();
    box->character = damage;
    box->head = head;
    return collider;
}
} // namespace

GameObject* MakeEnemyTemplate(const EnemyStyle& style, Transform* parent) {
    // Declared first, so it ends only after the references below are set and the root is switched
    // off.
    DeferMoments scope;
    GameObject* root = GameObject::Create(style.name, parent);
    auto* damage = root->AddComponent<CharacterDamage>();
    damage->hitPoints = style.hitPoints;
    damage->good = style.good;
    auto* rigidbody = root->AddComponent<Rigidbody>();
    rigidbody->isKinematic = true;
    rigidbody->useGravity = false;

    auto* ai = root->AddComponent<EnemyAI>();
    ai->difficulty = style.difficulty;
    ai->damage = damage;
    // Centred at half of BodyBox's 1.4 height, so the box spans 0 to 1.4 over the feet; if that
    // height changes, this centre has to change with it.
    ai->body = HitVolume("Body", root->transform, {0, 0.7f, 0}, BodyBox, damage, false);
    BoxCollider* head =
        HitVolume("Head", root->transform, {0, EnemyFigures::HeadHeight, 0}, HeadBox, damage, true);
    // The eyes are the head box's own transform, so wherever that box is moved, they go too.
    ai->eyes = head->transform;

    const EnemyFigure figure = EnemyFigures::Build(style, root->transform);
    ai->muzzleFlash = figure.muzzleFlash;
    auto* animator = root->AddComponent<EnemyAnimator>();
    animator->ai = ai;
    animator->damage = damage;
    animator->joints = figure.joints;
    animator->muzzleLight = figure.muzzleLight;
    root->AddComponent<BlobShadow>();
    root->SetActive(false);
    return root;
}

GameObject* MakeFallingBody(const EnemyStyle& style, Transform* parent) {
    DeferMoments scope;
    GameObject* root = GameObject::Create("FallingBody", parent);
    const EnemyFigure figure = EnemyFigures::Build(style, root->transform);
    auto* fall = root->AddComponent<FallingBody>();
    fall->joints = figure.joints;
    // The fall tilts the figure's own transform; the shadow sits on the root above it and is not
    // tilted along.
    fall->figure = figure.root->transform;
    fall->shadow = root->AddComponent<BlobShadow>();
    root->SetActive(false);
    return root;
}
