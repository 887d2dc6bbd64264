#pragma once
// The player's music and sound settings, applied to Audio. Run every frame, so a toggle in
// the settings screen or the pause popup is heard at once.
void ApplySoundSettings();
// The player's volumes and headphone choice, applied to Audio: at start and whenever an
// option changes.
void ApplyVolumes();
