#pragma once
// The desktop keyboard by SDL. A key is its place, whatever the layout (SDL's scancode
// names: the place "W" is the key left of E); its label is what the layout prints on it
// ("Z" for the place "W" on a French keyboard).
#include <SDL.h>

#include <string>

// Empty for a key SDL has no name for.
std::string DesktopKeyPlace(SDL_Scancode code);
// Empty for a place SDL does not know.
std::string DesktopKeyLabel(const std::string& place);
// Whether SDL has a key of that place's name.
bool DesktopKeyExists(const std::string& place);
