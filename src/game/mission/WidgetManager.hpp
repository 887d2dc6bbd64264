#pragma once
#include "engine/core/Behaviour.hpp"

// Kept on scene objects that carry it; it does nothing.
class WidgetManager : public Behaviour {};
