/*
 * Maps the arena on the first request and keeps the grid on a scene object; a null Instance
 * triggers a new mapping.
 */
#include "kit/shooter/ArenaNavigation.hpp"

#include "engine/core/GameObject.hpp"

Ref<ArenaNavigation> ArenaNavigation::Instance;

const NavigationGrid& ArenaNavigation::Grid() {
    if (!Instance) {
        auto* navigation = GameObject::Create("ArenaNavigation")->AddComponent<ArenaNavigation>();
        navigation->grid = NavigationGrid::FromScene(Clearance);
        Instance = navigation;
    }
    return Instance->grid;
}
