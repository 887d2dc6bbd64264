#pragma once
#include "engine/ui/Image.hpp"
#include "game/mission/MinimapSystem.hpp"

#include <vector>

// The minimap with the arena drawn under its icons: every wall and piece of cover is a shape
// on the map panel, placed and turned with the focus each frame as the icons are, so the map
// reads as the room around the player.
class ArenaMinimap : public MinimapSystem {
  public:
    // A footprint on the ground, seen from above.
    struct Footprint {
        Vector3 center;
        Vector2 size; // across x and z, in metres
        Color color;
    };

    ArenaMinimap() = default;
    // As the system's, with the panel element the shapes are drawn in, under the icons.
    ArenaMinimap(Ref<Transform> mapFocus, Ref<RectTransform> iconsRoot,
                 Ref<MinimapIcon> iconTemplate, float maxIconDistance, float scale,
                 Ref<RectTransform> shapesRoot);

    // Adds a shape under the icons; returns its image.
    Image* AddShape(const Footprint& footprint);

  protected:
    void Update() override;

  private:
    struct Shape {
        Footprint footprint;
        Ref<RectTransform> rect;
    };
    Ref<RectTransform> m_shapesRoot;
    std::vector<Shape> m_shapes;
};
