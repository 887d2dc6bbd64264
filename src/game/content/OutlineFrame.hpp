#pragma once
#include "engine/core/Math.hpp"

#include <string>

class GameObject;
class Transform;
struct Place;

// A hollow rectangle: four bars along the edges of an element that takes no taps.
GameObject* OutlineFrame(const std::string& name, Transform* parent, const Place& place,
                         float thickness, Color color);
