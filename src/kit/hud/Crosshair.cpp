/*
 * Builds the crosshair from UI images and switches between its styles. MakeCrosshair creates one
 * holder per style with its marks inside, stores the holders in styles and calls Apply, which
 * activates the chosen one and sets colour and scale. Nothing here runs Apply each frame, so call
 * it again after changing style, size or color.
 */
#include "kit/hud/Crosshair.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/UiBuilder.hpp"

namespace {
Image* Mark(Transform* parent, Vector2 position, Vector2 size, const char* sprite = "") {
    Image* mark =
        UiBuilder::Panel("Mark", parent, Place::At({0.5f, 0.5f}, position, size), Color::white());
    mark->spritePath = sprite;
    mark->raycastTarget = false;
    return mark;
}

GameObject* Holder(const char* name, Transform* parent) {
    return UiBuilder::Element(name, parent, Place::Fill());
}
} // namespace

void Crosshair::Awake() {
    Apply();
}

void Crosshair::Apply() {
    for (std::size_t i = 0; i < styles.size(); ++i) {
        GameObject* holder = styles[i].get();
        if (!holder) continue;
        // The index doubles as the Style value: with Circle, which is 2, only styles[2] is active.
        holder->SetActive(i == static_cast<std::size_t>(style));
        for (Image* image : holder->GetComponentsInChildren<Image>(true))
            image->color = color;
    }
    transform->localScale = Vector3(size, size, 1);
}

Crosshair* MakeCrosshair(Transform* parent) {
    GameObject* root =
        UiBuilder::Element("Crosshair", parent, Place::At({0.5f, 0.5f}, {0, 0}, {40, 40}));
    auto* crosshair = root->AddComponent<Crosshair>();
    Transform* cross = Holder("Cross", root->transform)->transform;
    struct Bar {
        Vector2 position, size;
    };
    // Each bar is 12 long and centred 12 from the middle, so it spans 6 to 18 and leaves the aim
    // point open.
    for (Bar bar : {Bar{{0, 12}, {2, 12}}, Bar{{0, -12}, {2, 12}}, Bar{{12, 0}, {12, 2}},
                    Bar{{-12, 0}, {12, 2}}})
        Mark(cross, bar.position, bar.size);
    Transform* dot = Holder("Dot", root->transform)->transform;
    Mark(dot, {0, 0}, {6, 6}, "UI/Dot");
    Transform* circle = Holder("Circle", root->transform)->transform;
    Mark(circle, {0, 0}, {26, 26}, "UI/Ring");
    Mark(circle, {0, 0}, {3, 3}, "UI/Dot");
    crosshair->styles = {cross->gameObject, dot->gameObject, circle->gameObject};
    // The holders are known only now; an Apply made before styles was filled had none to switch.
    crosshair->Apply();
    return crosshair;
}
