#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectOffset.hpp"
#include "engine/ui/TextAnchor.hpp"

#include <vector>

class RectTransform;

// Places the active children of its element. Children are anchored to the top left corner.
class LayoutGroup : public Behaviour, public ILayoutController {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void OnEnable() override;
    void OnDisable() override;

    // The size the children need, padding included.
    virtual Vector2 PreferredSize() const = 0;

  protected:
    std::vector<RectTransform*> ActiveChildren() const;
    Rect OwnRect() const;
    // Puts a child's rectangle at (x, y) from the top left of this element's rect.
    static void PlaceChild(RectTransform* child, float x, float yFromTop, Vector2 size);
};

// Children in a row or a column, spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    // Whether the group sets the children's width / height: along the row or column each gets
    // an equal share, across it the full inner size.
    bool childControlWidth = false;
    bool childControlHeight = false;

    Vector2 PreferredSize() const override;
    void ArrangeChildren() override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical_) : vertical(vertical_) {}

  private:
    bool vertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};
