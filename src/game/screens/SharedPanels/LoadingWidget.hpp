#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"

// The plain loading panel each scene owns; the first live one is the instance.
class LoadingWidget : public Behaviour {
  public:
    static inline Ref<LoadingWidget> Instance;

    Ref<GameObject> LoadingWidgetRoot;

    void Awake() override;

    void Show();
    void Hide();
};
