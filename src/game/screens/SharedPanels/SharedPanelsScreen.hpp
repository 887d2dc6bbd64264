#pragma once
#include "game/screens/SharedPanels/HidLoading.hpp"
#include "game/screens/SharedPanels/InfoPanelWidget.hpp"
#include "game/screens/SharedPanels/LoadingWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/screens/SharedPanels/SaveNoticeWidget.hpp"
#include "game/screens/SharedPanels/TopBarWidget.hpp"

class Transform;

// The panels every scene shares. The persistent ones (top bar, message popup, loading
// overlay, saving notice) are roots of their own, each with its own canvas, so they can outlive the
// scene.
namespace SharedPanelsScreen {
// Canvas orders: screens at 0, then the top bar, the popup and the overlay above all.
inline constexpr int TopBarOrder = 10;
inline constexpr int PopupOrder = 20;
inline constexpr int OverlayOrder = 30;
// The saving notice shows even over the loading overlay.
inline constexpr int NoticeOrder = 40;

TopBarWidget* BuildTopBar();
InfoPanelWidget* BuildInfoPanel();
// The object named "LoadingCanvas", its panel hidden until a showing.
MyLoading* BuildLoadingCanvas();
// A scene's own plain loading panel, shown as the scene starts; last child of canvas so
// it covers the screens.
LoadingWidget* BuildLoadingWidget(Transform* canvas);
HidLoading* BuildHidLoading();
// Hidden while saving works; it takes no taps.
SaveNoticeWidget* BuildSaveNotice();
} // namespace SharedPanelsScreen
