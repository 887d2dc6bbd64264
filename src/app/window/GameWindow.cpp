#include "app/window/GameWindow.hpp"

#include "app/GameSession.hpp"
#include "app/PlayStep.hpp"
#include "app/audio/AudioDevice.hpp"
#include "app/input/DesktopKeys.hpp"
#include "app/input/GamepadInput.hpp"
#include "app/input/MouseMotion.hpp"
#include "app/input/MouseWheel.hpp"
#include "app/input/PointerRouter.hpp"
#include "app/input/ScreenPoints.hpp"
#include "app/input/TouchControls.hpp"
#include "app/render/FrameRenderer.hpp"
#include "app/render/GlApi.hpp"
#include "app/render/GlContext.hpp"
#include "app/replay/ReplayFile.hpp"
#include "app/replay/ReplayViewer.hpp"
#include "app/system/Process.hpp"
#include "app/window/DisplayOptions.hpp"
#include "app/window/FramePacer.hpp"
#include "app/window/Screenshot.hpp"
#include "app/window/TouchOverlay.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/InputMap.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/ui/InputRouter.hpp"
#include "game/scenes/MenuScene.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include "app/system/FolderChanges.hpp"
#include "app/web/BrowserPage.hpp"

#include <emscripten.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {
void Tell(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Tarnvale", message.c_str(), nullptr);
}

// Runs `work` on a thread of its own while the caller goes on; where there are no threads (a
// browser page), when the caller asks for its end.
std::future<void> Meanwhile(std::function<void()> work) {
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, std::move(work));
#else
    return std::async(std::launch::async, std::move(work));
#endif
}

void OpenLink(const std::string& url) {
#ifdef __EMSCRIPTEN__
    BrowserPage::OpenTab(url);
#else
    if (!StartProgram({"xdg-open", url})) Debug::LogError("Could not open " + url);
#endif
}

class GameWindow {
  public:
    // With a replay, the window shows it instead of a game to play.
    GameWindow(const AppOptions& options, std::optional<Replay> replay) {
        quitAtMenu = options.quitAtMenu;
        if (replay)
            viewer = std::make_unique<ReplayViewer>(options, std::move(*replay));
        else
            session = std::make_unique<GameSession>(options, GameSession::FolderOnly{});
        GlContext::RequestFramebuffer();
        // A replay is watched at the size it was played at: its taps land where they did.
        window = SDL_CreateWindow(
            "Tarnvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
            viewer ? Screen::width : options.width, viewer ? Screen::height : options.height,
            (viewer ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) | SDL_WINDOW_OPENGL);
        if (!window) {
            Debug::LogError(std::string("No OpenGL window: ") + SDL_GetError());
            throw GlUnavailable(GlContext::MissingLine);
        }
        context = std::make_unique<GlContext>(window);
        Debug::Log("Drawing with " + GlContext::Describe());
        {
            // The store is read and the first scene made while the renderer is made here.
            std::future<void> opened = Meanwhile([&] {
                if (session) session->Open(options);
            });
            frame = std::make_unique<FrameRenderer>();
            opened.get();
        }
#ifdef __EMSCRIPTEN__
        // Watched once the session has its folder: the browser copies out what it writes there.
        if (session) savedFiles = FolderChanges(session->dataFolder());
#endif
        PlayerPrefs::holdFrameCommits = true;
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
        display = std::make_unique<DisplayOptions>(window, *frame, pacer, mode.refresh_rate);
        Application::urlOpener = OpenLink;
        InputMap::keyLabel = DesktopKeyLabel;
        // As if a step's time had passed: the first frame shows the game after its first step,
        // as every later frame does, rather than a frame later.
        lastCounter = SDL_GetPerformanceCounter() -
                      static_cast<Uint64>(PlayStepSeconds * SDL_GetPerformanceFrequency());
#ifdef __EMSCRIPTEN__
        // A phone's player sees the touch controls from the first frame of play.
        if (BrowserPage::TouchScreen()) touch.Show();
        if (BrowserPage::StorageRefused()) {
            auto memory = std::make_unique<MemoryPreferenceStore>();
            memory->notKept = "this browser keeps no data for this page";
            PlayerPrefs::UseStore(std::move(memory));
        }
#endif
    }

    ~GameWindow() {
        PlayerPrefs::holdFrameCommits = false;
        Application::urlOpener = nullptr;
        InputMap::keyLabel = nullptr;
        audio.reset();
        display.reset();
        frame.reset();
        context.reset();
        if (window) SDL_DestroyWindow(window);
    }

    // The desktop's blocking loop; the browser calls Frame() from its animation frame instead.
    int Run() {
        while (Frame())
            pacer.Wait(Pace());
        return Finish();
    }

    // One frame: the events that came, a step of play, sound, drawing. False once the window is
    // closed or the game quits.
    bool Frame() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            lastEventTicks = SDL_GetTicks64();
            Handle(event);
        }
        if (!running) return false;
        Uint64 now = SDL_GetPerformanceCounter();
        float delta = static_cast<float>(now - lastCounter) /
                      static_cast<float>(SDL_GetPerformanceFrequency());
        lastCounter = now;
        display->fps().Tick(delta);
        if (viewer) {
            viewer->Advance(delta);
            SDL_SetWindowTitle(window, ("Tarnvale " + viewer->Status()).c_str());
        } else {
            FollowWindowSize();
            FollowCursor();
            input.Tick(delta);
            for (int steps = stepClock.StepsFor(delta); steps > 0; --steps) {
                Engine::Step(PlayStepSeconds);
                if (Application::quitRequested) return false;
            }
        }
        if (audio) audio->Update();
#ifdef __EMSCRIPTEN__
        Draw(); // a page opens the sound once the menu shows
#else
        if (Draw() && !audio) StartWhatTheFirstFrameLacks();
#endif
        return true;
    }

    // The sound card and the gamepads are opened and what the start wrote is committed once
    // the window shows something: the first frame waits for nothing it does not show. Pads
    // already plugged in arrive as events then.
    void StartWhatTheFirstFrameLacks() {
        PlayerPrefs::holdFrameCommits = false;
        PlayerPrefs::Save();
        audio = std::make_unique<AudioDevice>();
        // The game plays without gamepads where SDL cannot reach them.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Debug::LogError(std::string("No gamepads: ") + SDL_GetError());
    }

    // Saves what is left; gives the process's exit status.
    int Finish() {
        if (session && !session->Quit())
            Tell("Tarnvale could not save your latest progress. " + PlayerPrefs::SaveProblem());
#ifdef __EMSCRIPTEN__
        BrowserPage::SaveStorage();
        BrowserPage::Ended("Tarnvale has closed. Reload the page to play again.");
#endif
        return 0;
    }

#ifdef __EMSCRIPTEN__
    // The browser's animation frame: one frame, then what the page needs after it.
    static void BrowserFrame(void* self) {
        auto& game = *static_cast<GameWindow*>(self);
        try {
            if (game.Frame()) {
                game.FollowBrowser();
                return;
            }
            game.Finish();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Tarnvale stopped: ") + e.what());
            BrowserPage::Ended(std::string("Tarnvale stopped: ") + e.what());
        }
        emscripten_cancel_main_loop();
    }

    void StartInBrowser() {
        emscripten_set_main_loop_arg(BrowserFrame, this, 0, false);
        // The first frame now, as the start ends, not at the next animation frame.
        BrowserFrame(this);
    }
#endif

  private:
    void Handle(const SDL_Event& e) {
        if (viewer) return WatchReplay(e);
        if (pads.Handle(e)) return;
        switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus();
            // What the window showed may be gone; a still screen is drawn again.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                redrawWanted = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(e.key);
            break;
        case SDL_MOUSEMOTION:
            if (!Captured()) {
                pointer.Move(UiPoint(e.motion.x, e.motion.y));
            } else if (e.motion.which != SDL_TOUCH_MOUSEID) {
                FeedMouseMotion(e.motion.xrel, e.motion.yrel);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            MouseButton(e.button);
            break;
        case SDL_MOUSEWHEEL:
            if (Captured() || InputMap::Listening(BindingSlot::Key)) {
                const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                FeedMouseWheel(input, e.wheel.y * flip);
            } else {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                pointer.Wheel(UiPoint(x, y), {e.wheel.preciseX, e.wheel.preciseY});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A finger on the menus says this is a touch screen: play shows its controls.
            if (e.type == SDL_FINGERDOWN) touch.Show();
            if (Captured()) Finger(e.tfinger);
            break;
        default:
            break;
        }
    }

    // Watching: Space pauses, Up and Down change the speed, Left and Right jump five seconds,
    // Home starts over; Escape or closing the window ends it. The game hears none of it.
    void WatchReplay(const SDL_Event& e) {
        if (e.type == SDL_QUIT) running = false;
        if (e.type != SDL_KEYDOWN) return;
        switch (e.key.keysym.sym) {
        case SDLK_SPACE:
            viewer->TogglePause();
            break;
        case SDLK_UP:
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            viewer->Faster();
            break;
        case SDLK_DOWN:
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            viewer->Slower();
            break;
        case SDLK_LEFT:
            viewer->Seek(viewer->Seconds() - ReplayViewer::SeekSeconds);
            break;
        case SDLK_RIGHT:
            viewer->Seek(viewer->Seconds() + ReplayViewer::SeekSeconds);
            break;
        case SDLK_HOME:
            viewer->Seek(0);
            break;
        case SDLK_ESCAPE:
            running = false;
            break;
        case SDLK_F12:
            screenshotWanted = true;
            break;
        default:
            break;
        }
        redrawWanted = true;
    }

    void Key(const SDL_KeyboardEvent& key) {
        bool down = key.type == SDL_KEYDOWN;
        if (down && key.repeat) return;
#ifndef __EMSCRIPTEN__
        // F11 makes the window full screen; in a browser the key is the browser's own.
        if (down && key.keysym.sym == SDLK_F11) display->ToggleFullscreen();
#endif
        if (down && key.keysym.sym == SDLK_F12) screenshotWanted = true;
        // Play goes by the key's place, so W A S D sit where they should on any layout.
        if (std::string place = DesktopKeyPlace(key.keysym.scancode); !place.empty())
            input.Key(place, down);
    }

    void MouseButton(const SDL_MouseButtonEvent& button) {
        bool down = button.type == SDL_MOUSEBUTTONDOWN;
        // Waiting for a new binding: the press is the binding, not a tap on the menus.
        if (down && InputMap::Listening(BindingSlot::Key) && MouseName(button.button)) {
            // Press and release follow at once, so the button just bound is not left held.
            input.Key(MouseName(button.button), true);
            input.Key(MouseName(button.button), false);
            return;
        }
        if (!Captured()) {
            // The menus answer to the left button alone.
            if (button.button != SDL_BUTTON_LEFT) return;
            Vector2 point = UiPoint(button.x, button.y);
            if (down)
                pointer.Down(point);
            else
                pointer.Up(point);
            return;
        }
        // In play the fingers have their own controls; their imitation mouse would fire too.
        if (button.which == SDL_TOUCH_MOUSEID) return;
        // Buttons without a name are dropped.
        if (const char* name = MouseName(button.button)) input.Key(name, down);
    }

    // FollowCursor releases the buttons under these same names, so the two must agree.
    static const char* MouseName(Uint8 button) {
        if (button == SDL_BUTTON_LEFT) return "MouseLeft";
        if (button == SDL_BUTTON_RIGHT) return "MouseRight";
        if (button == SDL_BUTTON_MIDDLE) return "MouseMiddle";
        return nullptr;
    }

    // Mouse events count in window units while Screen holds drawable pixels, and on a high-DPI
    // display the two differ: a window 800 wide may have 1600 pixels. Both sizes are therefore
    // passed to the conversion.
    Vector2 UiPoint(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        return UiPointFromWindow(
            {static_cast<float>(x), static_cast<float>(y)},
            {static_cast<float>(ww), static_cast<float>(wh)},
            {static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
    }

    void Finger(const SDL_TouchFingerEvent& f) {
        // SDL gives finger positions as fractions of the window, so 0.5 on a 1600 pixel wide
        // drawable is pixel 800.
        Vector2 pixel{f.x * Screen::width, f.y * Screen::height};
        if (f.type == SDL_FINGERDOWN) touch.FingerDown(f.fingerId, pixel);
        if (f.type == SDL_FINGERMOTION) touch.FingerMove(f.fingerId, pixel);
        if (f.type == SDL_FINGERUP) touch.FingerUp(f.fingerId);
    }

    void LoseFocus() {
        input.ReleaseAll();
        touch.ReleaseAll();
        pointer.Cancel();
        // In play the player would come back to a running fight: pause it, as Escape would.
        if (Captured()) PressPause();
    }

    static void PressPause() {
        Input::SetButton("Pause", true);
        Input::SetButton("Pause", false);
    }

#ifdef __EMSCRIPTEN__
    void FollowBrowser() {
        if (!firstFrameTold) {
            firstFrameTold = true;
            BrowserPage::FirstFrameDrawn();
        } else if (!audio) {
            // The page plays no sound before a tap or a key, so the sound's start waits until
            // the first frame is on the screen.
            StartWhatTheFirstFrameLacks();
        }
        if (!menuFrameTold && SceneManager::GetActiveScene().name == MenuScene::Name) {
            menuFrameTold = true;
            BrowserPage::MenuFrameDrawn();
        }
        // The browser keeps Escape to itself while it holds the pointer and only lets go:
        // in play that is the player asking for the pause popup.
        const bool locked = BrowserPage::PointerLocked();
        if (pointerWasLocked && !locked && Captured()) PressPause();
        pointerWasLocked = locked;
        // A phone turned upright in play: the page covers the fight, so it waits paused.
        const bool askingToTurn = BrowserPage::AskingToTurn();
        if (askingToTurn && !wasAskingToTurn && Captured()) PressPause();
        wasAskingToTurn = askingToTurn;
        display->FollowPage();
        if (savedFiles.Changed()) BrowserPage::SaveStorage();
        // The display's pace, or a calm one for a menu nobody touches, as on the desktop; set
        // every frame, since SDL turns the swap interval into a timing of its own.
        emscripten_set_main_loop_timing(EM_TIMING_RAF, Pace() == FramePacer::Pace::Idle ? 4 : 1);
    }
#endif

    static bool Captured() {
        return Cursor::lockState == CursorLockMode::Locked;
    }

    FramePacer::Pace Pace() const {
        // Long enough that a menu's short animations (a popup, a fill) still run smoothly.
        constexpr Uint64 IdleAfterTicks = 3000;
        // Minimised comes first and holds even in play. After that, play keeps the display's pace
        // however long no event comes, and only menus drop to the idle one.
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return FramePacer::Pace::Hidden;
        bool untouched = SDL_GetTicks64() - lastEventTicks > IdleAfterTicks;
        return untouched && !Captured() ? FramePacer::Pace::Idle : FramePacer::Pace::Display;
    }

    // Asked anew each frame, so a resize or a fullscreen switch needs no event of its own. The
    // drawable size is used because rendering and touch layout work in pixels.
    void FollowWindowSize() {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        Screen::width = w;
        Screen::height = h;
        touch.Layout(w, h);
    }

    void FollowCursor() {
        bool captured = Captured();
        // Compared with SDL's actual mode, so the switch and its clean-up run only when the two
        // differ.
        if (captured != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
            SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
            // A press that began on the menus ends with them; one that began in play, likewise.
            if (captured) pointer.Cancel();
            // Once the cursor is free, button releases go to the menus and no longer to the input
            // router, so a fire button held at that moment would stay down.
            if (!captured) {
                input.Key("MouseLeft", false);
                input.Key("MouseRight", false);
                input.Key("MouseMiddle", false);
                touch.ReleaseAll();
            }
        }
        SDL_ShowCursor(Cursor::visible && !captured ? SDL_ENABLE : SDL_DISABLE);
    }

    // A screen that has not changed since the last frame is not drawn again: the window goes
    // on showing that frame, and a still menu leaves the processor idle. False when it was not.
    bool Draw() {
        bool overlay = touch.shown() && Captured();
        const auto redraw = redrawWanted || screenshotWanted ? FrameRenderer::Redraw::Always
                                                             : FrameRenderer::Redraw::WhenChanged;
        redrawWanted = false;
        if (!frame->Draw(Screen::width, Screen::height,
                         overlay ? TouchOverlay(touch, Screen::height)
                                 : std::vector<OverlayShape>{},
                         redraw))
            return false;
        if (screenshotWanted) {
            screenshotWanted = false;
            SaveScreenshot(Screen::width, Screen::height, session ? session->dataFolder() : "");
        }
        SDL_GL_SwapWindow(window);
        if (quitAtMenu && SceneManager::GetActiveScene().name == MenuScene::Name) {
            // Timed from outside: the frame is on the screen before the line goes out.
            glFinish();
            std::puts("menu drawn");
            std::fflush(stdout);
            running = false;
        }
        return true;
    }

    std::unique_ptr<GameSession> session;
    std::unique_ptr<ReplayViewer> viewer;
    SDL_Window* window = nullptr;
    std::unique_ptr<GlContext> context;
    std::unique_ptr<FrameRenderer> frame;
    FramePacer pacer;
    Uint64 lastCounter = 0;
    PlayStepClock stepClock;
    Uint64 lastEventTicks = 0;
    std::unique_ptr<DisplayOptions> display;
    std::unique_ptr<AudioDevice> audio;
    InputRouter input;
    GamepadInput pads{input};
    PointerRouter pointer;
    TouchControls touch;
    bool running = true;
    bool quitAtMenu = false;
    bool screenshotWanted = false;
    bool redrawWanted = true;
#ifdef __EMSCRIPTEN__
    FolderChanges savedFiles{std::filesystem::path()};
    bool firstFrameTold = false;
    bool menuFrameTold = false;
    bool pointerWasLocked = false;
    bool wasAskingToTurn = false;
#endif
};

// A desktop session names its display; without one SDL would fall back to the console's
// framebuffer or nothing at all, and the player would stare at an empty terminal. A page
// always has its canvas.
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("SDL_VIDEODRIVER");
#endif
}

struct SdlLibrary {
    SdlLibrary() {
        if (!HasDisplay())
            throw std::runtime_error("there is no display to open the window on (DISPLAY and "
                                     "WAYLAND_DISPLAY are unset): start it from a desktop "
                                     "session, or play headless with --autoplay or --script");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    ~SdlLibrary() { SDL_Quit(); }
};
} // namespace

#ifdef __EMSCRIPTEN__
// The page outlives main(): the game is the browser's to run, one animation frame at a time.
int RunGameWindow(const AppOptions& options) {
    struct BrowserGame {
        explicit BrowserGame(const AppOptions& options) : window(options, std::nullopt) {}
        SdlLibrary sdl;
        GameWindow window;
    };
    static std::unique_ptr<BrowserGame> game;
    game = std::make_unique<BrowserGame>(options);
    game->window.StartInBrowser();
    return 0;
}
#else
int RunGameWindow(const AppOptions& options) {
    std::optional<Replay> replay;
    if (!options.replayPath.empty()) {
        ReadReplay read = LoadReplay(options.replayPath, TARNVALE_VERSION);
        if (!read.replay) {
            std::fprintf(stderr, "tarnvale: %s\n", read.problem.c_str());
            Tell("Tarnvale " + read.problem + ".");
            return 1;
        }
        replay = std::move(read.replay);
        // The window opens at the size the mission was played at.
        Screen::width = replay->screenWidth;
        Screen::height = replay->screenHeight;
    }
    SdlLibrary sdl;
    try {
        return GameWindow(options, std::move(replay)).Run();
    } catch (const DataFolderInUse& e) {
        // Started from a desktop menu, the terminal line would go unseen.
        Tell(std::string("Tarnvale: ") + e.what() + ".");
        throw;
    }
}
#endif
