#pragma once

class Component;
class GameObject;

// The look camera's public fields that the kit feeds and reads. The game's look camera
// component derives from this, so the kit reaches the fields directly.
struct LookCameraFields {
    virtual ~LookCameraFields() = default;

    float sensitivity = 4.0f;    // read: the stored sensitivity
    float sensitivityAmt = 4.0f; // written every frame by the sights logic
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float inputY = 0.0f; // vertical view angle with recoil
    float horizontalDelta = 0.0f;
    float playerMovedTime = 0.0f; // scaled clock of a forced move of the player
    float recoilX = 0.0f;         // the weapon kick adds to these and lets them settle
    float recoilY = 0.0f;
    bool dzAiming = false;
    bool thirdPerson = false;
    bool tpIdleCamRotate = false;

    // The first component of the object or its children that carries these fields.
    static Component* FindIn(const GameObject* root);
    static LookCameraFields* Of(Component* component);
};
