#pragma once
// What the player sees of an element: whether something solid is drawn over it. Walks the
// draw lists of every canvas in drawing order, as the app paints them.
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace DrawnOver {

inline std::vector<UIDrawItem> Everything() {
    std::vector<UIDrawItem> all;
    for (Canvas* canvas : Canvas::AllInDrawOrder())
        for (UIDrawItem& item : canvas->BuildDrawList())
            all.push_back(item);
    return all;
}

inline Rect Visible(const UIDrawItem& item) {
    if (!item.clip) return item.screenRect;
    const Rect& c = *item.clip;
    const Rect& r = item.screenRect;
    const float x0 = std::max(c.x, r.x), y0 = std::max(c.y, r.y);
    const float x1 = std::min(c.xMax(), r.xMax()), y1 = std::min(c.yMax(), r.yMax());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

inline bool Contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() &&
           outer.yMax() >= inner.yMax();
}

// A plain opaque panel drawn after the element's graphic and over all of it, or null. Null
// too when the element is not drawn at all.
inline const Image* Cover(const GameObject* element) {
    const std::vector<UIDrawItem> all = Everything();
    std::optional<Rect> drawn;
    for (const UIDrawItem& item : all) {
        if (!drawn) {
            if (item.graphic && item.graphic->gameObject == element) drawn = Visible(item);
            continue;
        }
        const auto* image = dynamic_cast<const Image*>(item.graphic);
        if (image && image->spritePath.empty() && image->color.a >= 1.0f &&
            Contains(Visible(item), *drawn))
            return image;
    }
    return nullptr;
}

// Whether the element is drawn and something translucent or smaller, or nothing, is over it.
inline bool Seen(const GameObject* element) {
    for (const UIDrawItem& item : Everything())
        if (item.graphic && item.graphic->gameObject == element) return Cover(element) == nullptr;
    return false;
}

} // namespace DrawnOver
