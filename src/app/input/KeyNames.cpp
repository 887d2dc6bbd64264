/*
 * Checks the mouse names first, ignoring case, as SDL has no such keys, then converts through
 * SDL's keycode and back.
 */
#include "app/input/KeyNames.hpp"

#include <SDL.h>

#include <strings.h>

std::string CanonicalKeyName(const std::string& name) {
    for (const char* mouse : {"MouseLeft", "MouseRight"})
        if (strcasecmp(name.c_str(), mouse) == 0) return mouse;
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    return key == SDLK_UNKNOWN ? std::string() : std::string(SDL_GetKeyName(key));
}
