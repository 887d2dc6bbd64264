/*
 * Turns the model by the sideways part of a drag; the vertical part is ignored, as is a drag while
 * no model is set.
 */
#include "game/widgets/RotateGunComponent.hpp"

void RotateGunComponent::OnDrag(PointerEventData& eventData) {
    if (Gun) Gun->Rotate(Vector3::up(), -eventData.delta.x, Space::Self);
}
