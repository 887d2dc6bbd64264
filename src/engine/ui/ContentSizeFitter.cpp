/*
 * Resizes an element to the preferred size that its layout group computes, on each axis set to
 * PreferredSize, and stays registered with LayoutRebuilder while enabled.
 */
#include "engine/ui/ContentSizeFitter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(this);
}

void ContentSizeFitter::FitSize() {
    auto* group = GetComponent<LayoutGroup>();
    RectTransform* rt = RectTransform::On(gameObject);
    // With no active group there is nothing to measure, so the element keeps its present size.
    if (!group || !rt || !group->isActiveAndEnabled()) return;
    Vector2 preferred = group->PreferredSize();
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}
