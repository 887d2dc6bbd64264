/*
 * Asks SDL for every answer: a name becomes a scancode, which stays with the place, and only the
 * label goes on to the layout's keycode.
 */
#include "app/input/DesktopKeys.hpp"

std::string DesktopKeyPlace(SDL_Scancode code) {
    return SDL_GetScancodeName(code);
}

bool DesktopKeyExists(const std::string& place) {
    return SDL_GetScancodeFromName(place.c_str()) != SDL_SCANCODE_UNKNOWN;
}

std::string DesktopKeyLabel(const std::string& place) {
    SDL_Scancode code = SDL_GetScancodeFromName(place.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return "";
    SDL_Keycode key = SDL_GetKeyFromScancode(code);
    return key == SDLK_UNKNOWN ? std::string() : std::string(SDL_GetKeyName(key));
}
