#pragma once
#include "engine/core/Behaviour.hpp"

// A component without fields or behaviour, for scene objects to carry; none does yet.
class WidgetManager : public Behaviour {};
