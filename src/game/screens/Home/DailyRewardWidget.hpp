#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/widgets/ScreenWidget.hpp"

// The daily reward screen: a frame around the reward package's own view.
class DailyRewardWidget : public ScreenWidget {
  public:
    static inline Ref<DailyRewardWidget> Instance;

    Ref<GameObject> DailyRewardWidgetRoot;
    Ref<Button> backButton;

    void Awake() override;
    void OnEnable() override;

    void Show() override;
    // Back to the home screen.
    void Hide() override;

  private:
    void BackButtonClicked();
};
