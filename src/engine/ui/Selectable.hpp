#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/Graphic.hpp"

// Tints the app applies to a selectable's target graphic, by state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// A widget the player operates. The engine keeps its hover and pressed state; the app reads
// them to draw feedback on targetGraphic.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    Selectable() = default;
    Selectable(const Selectable& other);

    void Awake() override;
    void OnDisable() override;

    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPointerInside() const { return hovered; }
    bool isPointerDown() const { return pressed; }
    SelectionState currentSelectionState() const;
    Color CurrentTint() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

  private:
    bool hovered = false;
    bool pressed = false;
};
