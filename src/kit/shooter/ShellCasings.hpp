#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

#include <vector>

// Spent cases thrown from the weapon in hand: out to the right and up, tumbling, bouncing once
// on the ground and gone in a moment. A small pool, reused oldest first. Nothing collides with
// them and nothing of play reads them; how each one flies comes from its number, not from the
// game's random numbers.
class ShellCasings : public Behaviour {
  public:
    int poolSize = 16;
    float lifeSeconds = 1.1f;
    float gravity = 9.8f;

    // From `port` in world space, thrown along the shooter's right and up; it lands on
    // groundHeight.
    void Eject(Vector3 port, Vector3 right, Vector3 up, float groundHeight, Color color);
    int Flying() const;

    void Update() override;

  private:
    struct Casing {
        Ref<GameObject> object;
        Vector3 velocity;
        Vector3 spin; // degrees a second about each axis
        float age = 0;
        float ground = 0;
    };
    Casing& Next();
    std::vector<Casing> pool;
    int ejected = 0;
};
