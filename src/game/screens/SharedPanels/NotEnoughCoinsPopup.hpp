#pragma once

// The message popup a purchase shows when the balance is short: one "OK" button that closes
// it. Skipped when the scene has no popup.
namespace NotEnoughCoinsPopup {
inline constexpr const char* Message = "You do not have enough coins";
void Show();
} // namespace NotEnoughCoinsPopup
