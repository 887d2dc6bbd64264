#pragma once
#include "engine/core/Behaviour.hpp"
#include "kit/shooter/Ironsights.hpp"
#include "kit/shooter/PlayerMotor.hpp"
#include "kit/shooter/PlayerWeapons.hpp"
#include "kit/shooter/ShellCasings.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <vector>

// The weapon in hand as the player sees it: at the hip or on the eye's line in the sights,
// kicked back and up by each shot, trailing the look, bobbing with the walk, lowered for a
// sprint, swapped by lowering one weapon and raising the next, and reloaded with its magazine
// out and in. It runs after every update of the frame, so it shows this frame's shot and turn.
// Presentation only: it poses the models' holder, their magazines and the left arm and shows
// or hides the models; no shot, hit or saved value reads any of it.
class ViewModel : public Behaviour {
  public:
    Ref<PlayerWeapons> weapons;
    Ref<Ironsights> sights;
    Ref<PlayerMotor> motor;
    Ref<ShellCasings> casings;
    // The holder of the weapon models, a child of the camera.
    Ref<Transform> weaponRoot;
    Vector3 hipPosition{0.22f, -0.2f, 0.45f};
    // How far ahead of the eye the holder sits in the sights.
    float sightsDistance = 0.4f;
    // Metres walked for one left-right sway of the walk.
    float strideMetres = 2.4f;

    // How long a shot's kick takes to settle: the gun is still again before the next shot
    // can leave, and never longer than a heavy weapon's slow return.
    static float RecoverySeconds(const WeaponData& weapon);
    // Where the holder sits at the hip and in a weapon's sights (its sights on the eye's
    // line). A short weapon is held out at arm's length rather than under the chin.
    Vector3 HipPosition(const WeaponData& weapon) const;
    Vector3 SightsPosition(const WeaponData& weapon) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

  private:
    struct Pose {
        Vector3 offset;
        Vector3 angles; // degrees: x pitches the muzzle down, y turns it right
        Pose operator+(const Pose& o) const { return {offset + o.offset, angles + o.angles}; }
        Pose operator*(float k) const { return {offset * k, angles * k}; }
    };
    // What moves on a reload: the magazine parts and the left arm, with their places at rest.
    struct Moving {
        Ref<Transform> part;
        Vector3 home;
    };
    struct HeldModel {
        std::vector<Moving> magazines;
        Moving leftArm;
        Ref<GameObject> shell;
    };

    void OnShot(const ShotFired& shot);
    void FindModels();
    Pose Kick();
    Pose Sway(float dt);
    Pose Walk(float dt);
    Pose Switch(int& visibleSlot);
    Pose Reload();
    void ShowModels(int visibleSlot);
    void ThrowCasing();

    std::vector<HeldModel> held;
    float lastShotTime = -100;
    int shots = 0;
    Vector3 swayAngles;
    Quaternion viewBefore;
    bool viewKnown = false;
    float walkPhase = 0;
    float walkWeight = 0;
    float sprintWeight = 0;
    int shownSlot = -1;
    int fromSlot = -1;
    float switchStart = -100;
};
