#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/HitBox.hpp"
#include "kit/shooter/Prefabs.hpp"

namespace {
GameObject* Box(const std::string& name, Transform* parent, Vector3 position, Vector3 size,
                Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform->localPosition = position;
    auto* renderer = go->AddComponent<BoxRenderer>();
    renderer->size = size;
    renderer->color = color;
    return go;
}

BoxCollider* HitVolume(GameObject* go, Vector3 size, CharacterDamage* damage, bool head) {
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = size;
    auto* box = go->AddComponent<HitBox>();
    box->character = damage;
    box->head = head;
    return collider;
}
} // namespace

GameObject* MakeEnemyTemplate(const EnemyStyle& style, Transform* parent) {
    DeferMoments scope;
    GameObject* root = GameObject::Create(style.name, parent);
    auto* damage = root->AddComponent<CharacterDamage>();
    damage->hitPoints = style.hitPoints;
    damage->good = style.good;
    auto* rigidbody = root->AddComponent<Rigidbody>();
    rigidbody->isKinematic = true;
    rigidbody->useGravity = false;

    GameObject* body =
        Box("Body", root->transform, {0, 0.7f, 0}, {0.6f, 1.4f, 0.36f}, style.bodyColor);
    Box("Belt", body->transform, {0, -0.3f, 0}, {0.62f, 0.1f, 0.38f}, style.gearColor);
    GameObject* head =
        Box("Head", root->transform, {0, 1.6f, 0}, {0.34f, 0.36f, 0.34f}, style.headColor);
    Box("Visor", head->transform, {0, 0.04f, 0.16f}, {0.26f, 0.08f, 0.04f}, style.gearColor);
    GameObject* gun =
        Box("Gun", root->transform, {0.22f, 1.15f, 0.35f}, {0.08f, 0.1f, 0.55f}, style.gearColor);
    GameObject* flash = GameObject::Create("MuzzleFlash", gun->transform);
    flash->transform->localPosition = {0, 0.02f, 0.34f};
    auto* flashRenderer = flash->AddComponent<BillboardRenderer>();
    flashRenderer->size = {0.35f, 0.35f};
    flashRenderer->color = Color::Hex(0xffd27a);
    flashRenderer->spritePath = "Effects/MuzzleFlash";
    flashRenderer->additive = true;
    flashRenderer->SetEnabled(false);

    auto* ai = root->AddComponent<EnemyAI>();
    ai->difficulty = style.difficulty;
    ai->damage = damage;
    ai->body = HitVolume(body, {0.6f, 1.4f, 0.36f}, damage, false);
    HitVolume(head, {0.34f, 0.36f, 0.34f}, damage, true);
    ai->eyes = head->transform;
    ai->muzzleFlash = flashRenderer;
    root->SetActive(false);
    return root;
}
