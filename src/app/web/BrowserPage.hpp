#pragma once
// What the game asks of the page it runs in; the browser build only. The page's side is
// src/app/web/index.html and storage.js.
#include <string>

namespace BrowserPage {
// The browser would not keep the saves (no IndexedDB, no quota): play keeps nothing.
bool StorageRefused();
// Copies the data folder from memory to the browser's storage, in the background.
void SaveStorage();
// Opens the address in a new tab, away from the game's page.
void OpenTab(const std::string& url);
// The device's main pointer is a finger (a phone, a tablet).
bool TouchScreen();
// The page covers the game, asking for a phone held upright to be turned sideways.
bool AskingToTurn();
// The browser holds the pointer for mouse look.
bool PointerLocked();
// The first frame is on the canvas: the loading bar goes.
void FirstFrameDrawn();
// The home menu's first frame is on the canvas.
void MenuFrameDrawn();
// Asks the browser to show the page full screen, or to leave it; granted later or refused.
void AskFullscreen(bool on);
// The page fills the screen now.
bool Fullscreen();
// Whether the page took or left full screen, or the browser refused it, since the last call.
bool TakeFullscreenChange();
// The game has stopped; the page says `message` in place of the canvas.
void Ended(const std::string& message);
} // namespace BrowserPage
