#pragma once
#include "engine/core/Behaviour.hpp"

// Clips the element's descendants to its rect, for drawing and for the pointer alike.
class RectMask2D : public Behaviour {};
