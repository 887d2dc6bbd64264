#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/platform/Renderers.hpp"

#include <vector>

// Bullet streaks: every shooter, the player and the NPCs, draws its shots through the one
// pool of the scene. A streak lives a few frames, its tail running up to where the bullet
// stopped; when every line is showing, the oldest is reused.
class Tracers : public Behaviour {
  public:
    static inline Ref<Tracers> Instance;
    static constexpr Color PlayerColor = Color::Hex(0xffe7a8);
    static constexpr Color EnemyColor = Color::Hex(0xff9a6a);

    std::vector<Ref<LineRenderer>> lines;
    float lifeSeconds = 0.06f;

    // Does nothing in a scene without tracers.
    static void Show(Vector3 from, Vector3 to, Color color = PlayerColor);
    // Lines drawn now.
    int Showing() const;

    void Awake() override;
    void Update() override;

  private:
    struct Streak {
        Vector3 from, to;
        Color color;
        float age = 0;
    };
    void Place(std::size_t i);
    std::vector<Streak> streaks;
    std::size_t next = 0;
};
