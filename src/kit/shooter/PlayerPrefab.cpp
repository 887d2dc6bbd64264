/*
 * Assembles the player as a tree: the root carries the body and most behaviours, under it hangs
 * the view, then the camera, then the weapon root with a model per slot and the muzzle flash.
 * References between the parts are set by hand as each is made, so a component is created before
 * those that point to it. The order also matters for the weapon models, which are built from the
 * slot list PlayerWeapons already holds once it is added.
 */
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Renderers.hpp"
#include "kit/shooter/CameraControl.hpp"
#include "kit/shooter/GunModels.hpp"
#include "kit/shooter/HeldArms.hpp"
#include "kit/shooter/Ironsights.hpp"
#include "kit/shooter/PlayerMotor.hpp"
#include "kit/shooter/Prefabs.hpp"
#include "kit/shooter/ViewModel.hpp"

namespace {
// How far behind the holder every weapon's back end sits: long weapons reach further ahead
// instead of back into the camera, where their back end would fill the corner of the view.
constexpr float BackEndBehindHolder = 0.17f;

// The weapon's model in the player's hands, its back end BackEndBehindHolder behind the holder.
GameObject* WeaponModel(const WeaponData& weapon, Transform* parent) {
    GameObject* model = GunModels::Build(weapon.name, weapon, parent);
    // The model's origin is its middle, so a weapon 0.8 long sits at 0.4 - 0.17 = 0.23 and reaches
    // from -0.17 to 0.63.
    model->transform->localPosition = {0, 0, weapon.modelSize.z * 0.5f - BackEndBehindHolder};
    HeldArms::Build(weapon, model->transform);
    return model;
}
} // namespace

PlayerParts MakePlayer(Transform* parent) {
    DeferMoments scope;
    PlayerParts parts;
    parts.player = GameObject::Create("Player", parent);
    parts.player->tag = "Player";
    GameObject* player = parts.player;
    auto* input = player->AddComponent<InputControl>();
    auto* collider = player->AddComponent<BoxCollider>();
    // Half the height of 1.8 puts the bottom of the box at the root's origin, the player's feet.
    collider->center = {0, 0.9f, 0};
    collider->size = {0.6f, 1.8f, 0.6f};
    auto* rigidbody = player->AddComponent<Rigidbody>();
    rigidbody->isKinematic = true;
    // PlayerMotor applies its own gravity, so the body must not add a second fall.
    rigidbody->useGravity = false;
    parts.fpsPlayer = player->AddComponent<FPSPlayer>();
    parts.fpsPlayer->input = input;

    parts.view = GameObject::Create("PlayerView", player->transform);
    parts.view->transform->localPosition = {0, PlayerMotor::ViewHeight, 0};
    parts.camera = GameObject::Create("Main Camera", parts.view->transform);
    parts.camera->tag = "MainCamera";
    auto* camera = parts.camera->AddComponent<Camera>();
    camera->fieldOfView = 65.0f;
    camera->nearClipPlane = 0.05f;
    GameObject* weaponRoot = GameObject::Create("WeaponRoot", parts.camera->transform);

    auto* motor = player->AddComponent<PlayerMotor>();
    motor->input = input;
    motor->player = parts.fpsPlayer;
    motor->body = collider;
    motor->view = parts.view->transform;

    parts.weapons = player->AddComponent<PlayerWeapons>();
    parts.weapons->input = input;
    parts.weapons->player = parts.fpsPlayer;
    parts.weapons->aim = parts.camera->transform;
    // Models are added in slot order because SelectWeapon shows the one whose index equals the
    // slot.
    for (const WeaponData& weapon : parts.weapons->weapons)
        parts.weapons->weaponModels.emplace_back(WeaponModel(weapon, weaponRoot->transform));
    // A sibling of the models, so SelectWeapon can place it from a model's local position.
    GameObject* flash = GameObject::Create("MuzzleFlash", weaponRoot->transform);
    auto* flashRenderer = flash->AddComponent<BillboardRenderer>();
    flashRenderer->size = {0.3f, 0.3f};
    flashRenderer->color = Color::Hex(0xffd590);
    flashRenderer->spritePath = "Effects/MuzzleFlash";
    flashRenderer->additive = true;
    flashRenderer->SetEnabled(false);
    // On the same object as the billboard, where ShowFlash looks for it.
    auto* flashLight = flash->AddComponent<PointLight>();
    flashLight->range = 7;
    flashLight->intensity = 2.2f;
    flashLight->SetEnabled(false);
    parts.weapons->muzzleFlash = flashRenderer;

    auto* sights = player->AddComponent<Ironsights>();
    sights->input = input;
    sights->weapons = parts.weapons;
    sights->camera = camera;

    auto* viewModel = player->AddComponent<ViewModel>();
    viewModel->weapons = parts.weapons;
    viewModel->sights = sights;
    viewModel->motor = motor;
    viewModel->weaponRoot = weaponRoot->transform;
    // Placed under the player's parent and not under the player, so casings in flight do not
    // follow his moves and turns.
    viewModel->casings = GameObject::Create("ShellCasings", parent)->AddComponent<ShellCasings>();
    weaponRoot->transform->localPosition = viewModel->hipPosition;

    auto* control = parts.camera->AddComponent<CameraControl>();
    control->playerObj = player;
    control->motor = motor;
    return parts;
}
