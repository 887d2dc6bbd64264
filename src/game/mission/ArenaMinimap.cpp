/*
 * Draws arena footprints on the minimap as plain rectangles. AddShape creates each rectangle with
 * its size fixed at the map scale and stores it; Update then moves and turns all of them after the
 * base class has updated the icons.
 */
#include "game/mission/ArenaMinimap.hpp"

#include "engine/core/GameObject.hpp"

#include <cmath>
#include <string>

ArenaMinimap::ArenaMinimap(Ref<Transform> mapFocus, Ref<RectTransform> iconsRoot,
                           Ref<MinimapIcon> iconTemplate, float maxIconDistance, float scale,
                           Ref<RectTransform> shapesRoot)
    : MinimapSystem(mapFocus, iconsRoot, iconTemplate, maxIconDistance, scale),
      m_shapesRoot(shapesRoot) {}

Image* ArenaMinimap::AddShape(const Footprint& footprint) {
    GameObject* go = GameObject::Create("MinimapShape" + std::to_string(m_shapes.size()),
                                        m_shapesRoot ? m_shapesRoot->transform : nullptr);
    RectTransform* rect = RectTransform::GetOrAdd(go);
    rect->sizeDelta = footprint.size * m_Scale;
    auto* image = go->AddComponent<Image>();
    image->color = footprint.color;
    // Shapes are only scenery, so they must not catch pointer input.
    image->raycastTarget = false;
    m_shapes.push_back({footprint, rect});
    return image;
}

void ArenaMinimap::Update() {
    MinimapSystem::Update();
    // The world's x axis as the map shows it: turned by the focus's heading.
    const Vector3 across =
        m_mapFocus ? m_mapFocus->InverseTransformDirection(Vector3::right()) : Vector3::right();
    // With a level focus facing along world x, across is (0, 0, 1), atan2(1, 0) gives 90 degrees,
    // and the shape's x side points up the map, which is ahead.
    const Quaternion turn =
        Quaternion::Euler(0, 0, std::atan2(across.z, across.x) * Mathf::Rad2Deg);
    for (Shape& shape : m_shapes) {
        if (!shape.rect) continue;
        const Vector3 p = ConvertPosition(shape.footprint.center);
        // ConvertPosition returns unscaled map coordinates, so the scale is applied here, matching
        // the sizes set in AddShape.
        shape.rect->anchoredPosition = {p.x * m_Scale, p.y * m_Scale};
        shape.rect->transform->localRotation = turn;
    }
}
