#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Image.hpp"
#include "kit/hud/HudInk.hpp"

#include <vector>

// The aim mark in the middle of the view, in one of three styles, at a scale of its usual size
// and in a colour. Apply shows what the fields say; the game sets them from the player's options.
class Crosshair : public Behaviour {
  public:
    enum class Style { Cross, Dot, Circle };

    Style style = Style::Cross;
    float size = 1;
    Color color = HudInk;
    // One holder of pictures per style, in the order of Style.
    std::vector<Ref<GameObject>> styles;

    void Awake() override;
    void Apply();
};

// "Crosshair": the mark centred on its parent, in every style.
Crosshair* MakeCrosshair(Transform* parent);
