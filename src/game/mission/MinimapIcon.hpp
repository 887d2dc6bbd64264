#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/mission/MinimapObject.hpp"

// On the minimap's icon template and its copies: the object an icon stands for and the
// icon's own widgets.
class MinimapIcon : public Behaviour {
  public:
    Ref<MinimapObject> target;
    Ref<Image> image;
    Ref<RectTransform> rectTransform;

    // Takes the target's picture (when it has one) and colour.
    void OnEnable() override;
};
