#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/LayoutRebuilder.hpp"

// Sizes its element to what the element's layout group needs, e.g. a scroll list's content.
class ContentSizeFitter : public Behaviour, public ILayoutController {
  public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void OnEnable() override;
    void OnDisable() override;
    void FitSize() override;
};
