#pragma once
#include "engine/core/Behaviour.hpp"
#include "kit/shooter/NavigationGrid.hpp"

// The walkable grid of the loaded arena, mapped once from its standing colliders the first
// time anyone asks, and shared by every walker in it: the enemies and the bot. It lives on an
// object of the scene, so the next scene maps its own arena.
class ArenaNavigation : public Behaviour {
  public:
    // Half the width of the widest walker (the player), and a little room.
    static constexpr float Clearance = 0.4f;

    static const NavigationGrid& Grid();

  private:
    static Ref<ArenaNavigation> Instance;
    NavigationGrid grid;
};
