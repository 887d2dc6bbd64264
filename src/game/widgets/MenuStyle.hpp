#pragma once
#include "engine/core/Math.hpp"
#include "engine/ui/UiBuilder.hpp"

// The look shared by every menu panel: dark translucent panels, one accent, big type.
namespace MenuStyle {
inline constexpr Color Backdrop = Color::Hex(0x0b1016, 0.92f);    // full-screen dim behind popups
inline constexpr Color Panel = Color::Hex(0x141c26, 0.88f);       // screens and cards
inline constexpr Color PanelRaised = Color::Hex(0x1f2a38, 0.95f); // cards on a panel
inline constexpr Color PanelSolid = Panel.WithAlpha(1);           // screens over screens
inline constexpr Color Bar = Color::Hex(0x0e141c, 0.94f);         // the top bar
// Over the top bar while a modal screen is open: the bar looks as out of reach as it is.
inline constexpr Color BarShade = Color::black().WithAlpha(0.5f);
// Over a locked level or talent.
inline constexpr Color LockedVeil = Color::black().WithAlpha(0.6f);
inline constexpr Color Accent = Color::Hex(0xe8a33d); // primary buttons, gauges
inline constexpr Color AccentDark = Color::Hex(0x8a5a17);
inline constexpr Color Secondary = Color::Hex(0x2f6f8f); // other buttons
inline constexpr Color Danger = Color::Hex(0xb8413a);    // exit, quit
inline constexpr Color Positive = Color::Hex(0x3f9b5a);
inline constexpr Color Muted = Color::Hex(0x3a4452); // locked things, gauge and slider tracks
inline constexpr Color TextLight = UiBuilder::Ink;
inline constexpr Color TextDim = Color::Hex(0xa9b4c2);
inline constexpr Color TextDark = Color::Hex(0x10151b);

inline constexpr UiBuilder::SliderLook Slider{Muted, Accent, TextLight};

inline constexpr int TitleSize = 44;
inline constexpr int HeadingSize = 30;
inline constexpr int ButtonSize = 26;
inline constexpr int BodySize = 22;
inline constexpr int SmallSize = 18;

inline constexpr float Gap = 20;          // between elements
inline constexpr float TopBarHeight = 84; // the persistent bar across the top
} // namespace MenuStyle
