// What the browser tests ask of the game beyond the page: where a button is, what the game is
// doing, and kills as the headless script's `kill` does them, which a player's thumbs would
// take minutes for. Taps and drags themselves go through the browser, as a player's do.
#include "app/headless/KitCommands.hpp"
#include "app/headless/UiQuery.hpp"
#include "app/input/TouchControls.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/state/Prefs.hpp"
#include "kit/shooter/FPSPlayer.hpp"
#include "kit/shooter/PlayerMotor.hpp"
#include "kit/shooter/ShooterEvents.hpp"

#include <emscripten.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {
int playerShots = 0;
// Counted from the first question about them.
void CountShots() {
    static bool counting = false;
    if (counting) return;
    counting = true;
    ShooterEvents::Shot.Add([](const ShotFired& shot) {
        if (shot.by == Fighter::Player) ++playerShots;
    });
}
} // namespace

// 1 when the nearest living enemy was killed, 0 when there was none to kill.
extern "C" EMSCRIPTEN_KEEPALIVE int tarnvale_test_kill() {
    CharacterDamage* target = KitCommands::NearestLiving(false);
    return target && KitCommands::KillAtOnce(*target, false) ? 1 : 0;
}

// The centre of the interactable button named so (or showing that text), as fractions of the
// canvas from its top left: "0.25 0.5"; empty when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tarnvale_test_button(const char* nameOrText) {
    static std::string answer;
    answer.clear();
    for (Button* button : UiQuery::Buttons(true)) {
        if (!UiQuery::ShowsText(*button, nameOrText) &&
            !UiQuery::PathMatches(UiQuery::PathOf(*button->gameObject), nameOrText))
            continue;
        if (auto centre = EventSystem::ScreenCenterOf(button->gameObject)) {
            char text[64];
            std::snprintf(text, sizeof text, "%.5f %.5f", centre->x / Screen::width,
                          1.0f - centre->y / Screen::height);
            answer = text;
            break;
        }
    }
    return answer.c_str();
}

// Where a touch control sits as the window is now, named by the Input button it holds ("Jump")
// or "Stick" for the stick's home: "x y radius", as fractions of the canvas from its top left
// (the radius of its height); empty for no such control.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tarnvale_test_touch(const char* name) {
    static std::string answer;
    answer.clear();
    TouchControls touch;
    touch.Layout(Screen::width, Screen::height);
    std::optional<TouchControls::Circle> circle;
    if (std::string(name) == "Stick") circle = touch.stickBase();
    for (const TouchControls::Control control : TouchControls::Controls)
        if (std::string(name) == TouchControls::InputButton(control))
            circle = touch.button(control);
    if (circle) {
        char text[96];
        std::snprintf(text, sizeof text, "%.5f %.5f %.5f", circle->center.x / Screen::width,
                      circle->center.y / Screen::height, circle->radius / Screen::height);
        answer = text;
    }
    return answer.c_str();
}

// {"scene":"Level 1-1","coins":656,"shots":3,"player":[x,y,z,forwardX,forwardZ],
// "eye":1.6,"speed":5,"fullscreen":false}: the eye's height over the feet and the walk's speed
// (m/s); the player, eye and speed are null outside play, fullscreen is the setting.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tarnvale_test_state() {
    CountShots();
    static std::string answer;
    char player[160] = "null", eye[32] = "null", speed[32] = "null";
    Camera* camera = Camera::main();
    if (FPSPlayer::Instance && camera) {
        const Vector3 at = FPSPlayer::Instance->transform->position();
        const Vector3 looking = camera->transform->forward();
        std::snprintf(player, sizeof player, "[%.4f,%.4f,%.4f,%.4f,%.4f]", at.x, at.y, at.z,
                      looking.x, looking.z);
        std::snprintf(eye, sizeof eye, "%.4f", camera->transform->position().y - at.y);
        if (const auto* motor = FPSPlayer::Instance->GetComponent<PlayerMotor>())
            std::snprintf(speed, sizeof speed, "%.4f", motor->Speed());
    }
    std::string scene = SceneManager::GetActiveScene().name;
    answer = "{\"scene\":\"" + scene + "\",\"coins\":" + std::to_string(Prefs::Coins.Get()) +
             ",\"shots\":" + std::to_string(playerShots) + ",\"player\":" + player +
             ",\"eye\":" + eye + ",\"speed\":" + speed +
             ",\"fullscreen\":" + (Prefs::Fullscreen.Get() ? "true" : "false") + "}";
    return answer.c_str();
}

// What the screen's labels show, one a line, in drawing order.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tarnvale_test_texts() {
    static std::string answer;
    answer.clear();
    for (const Text* text : UiQuery::VisibleTexts())
        answer += UiQuery::ShownText(*text) + "\n";
    return answer.c_str();
}
