#pragma once
#include "game/menus/HidLoading.hpp"
#include "game/menus/InfoPanelWidget.hpp"
#include "game/menus/LoadingWidget.hpp"
#include "game/menus/MyLoading.hpp"
#include "game/menus/SaveNoticeWidget.hpp"
#include "game/menus/TopBarWidget.hpp"

class Transform;

// The panels every scene shares. The persistent ones (top bar, message popup, loading
// overlay, saving notice) are roots of their own, each with its own canvas, so they can outlive the
// scene.
namespace SharedPanelsBuilder {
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
} // namespace SharedPanelsBuilder
