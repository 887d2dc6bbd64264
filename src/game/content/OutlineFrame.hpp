#pragma once
#include "engine/core/Math.hpp"
#include "engine/ui/RectOffset.hpp"

#include <string>

class GameObject;
class Transform;
struct Place;

// A hollow rectangle: four bars along the edges of an element that takes no taps, each as
// thick as its side of sides.
GameObject* OutlineFrame(const std::string& name, Transform* parent, const Place& place,
                         RectOffset sides, Color color);
inline GameObject* OutlineFrame(const std::string& name, Transform* parent, const Place& place,
                                float thickness, Color color) {
    return OutlineFrame(name, parent, place, {thickness, thickness, thickness, thickness}, color);
}
