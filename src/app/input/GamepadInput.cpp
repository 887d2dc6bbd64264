/*
 * Turns SDL controller events into named button and axis calls on the router. Handle sorts the
 * events: added and removed devices go to Open and Close, which keep the map of open pads, and
 * input is passed straight on. The router is not told which pad an input came from, so all pads
 * act as one.
 */
#include "app/input/GamepadInput.hpp"

#include "engine/platform/Debug.hpp"
#include "engine/ui/InputRouter.hpp"

#include <algorithm>
#include <string>

GamepadInput::~GamepadInput() {
    for (auto& [id, pad] : pads)
        SDL_GameControllerClose(pad);
}

void GamepadInput::Open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Debug::LogError(std::string("Gamepad: cannot open it: ") + SDL_GetError());
        return;
    }
    // Keyed by instance id because the removed event carries that id, while the added event
    // carries a device index.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads.count(id)) {
        // Opened already: SDL counts references, so this one is let go again.
        SDL_GameControllerClose(pad);
        return;
    }
    pads[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    // SDL may have no name for a pad, and a string must not be built from null.
    Debug::Log(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void GamepadInput::Close(SDL_JoystickID id) {
    auto it = pads.find(id);
    if (it == pads.end()) return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    // Takes no pad id, so what other connected pads hold is let go as well.
    router.ReleasePad();
    Debug::Log("Gamepad disconnected");
}

bool GamepadInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // A button SDL has no name for is dropped but still counts as handled.
        if (const char* button = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(e.cbutton.button)))
            router.PadButton(button, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION: {
        const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
        const char* name = SDL_GameControllerGetStringForAxis(axis);
        if (!name) return true;
        // The raw range is uneven: -32768 / 32767 is just below -1, so it is clamped.
        float value = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        // SDL's sticks point down for positive y.
        if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
        router.PadAxis(name, value);
        return true;
    }
    default:
        return false;
    }
}
