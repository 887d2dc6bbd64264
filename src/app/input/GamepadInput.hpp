#pragma once
// SDL's game controllers to an InputRouter. Every pad plugged in, at start or later, is
// opened; its buttons, sticks and triggers reach the router by SDL's names (y up), and
// unplugging one lets go of whatever the pads held. Needs SDL's game controller subsystem.
#include <SDL.h>

#include <map>

class InputRouter;

class GamepadInput {
  public:
    explicit GamepadInput(InputRouter& to) : router(to) {}
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    // True when the event was a game controller's.
    bool Handle(const SDL_Event& event);
    int connected() const { return static_cast<int>(pads.size()); }

  private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    InputRouter& router;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
};
