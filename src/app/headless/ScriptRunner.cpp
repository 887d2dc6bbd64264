/*
 * Plays a parsed script: Run hands the commands in order to Execute, which answers itself or
 * passes the command on to the input, UI or kit helper. Answers go to the shared output stream,
 * while the returned string is empty on success or holds the failure, to which Run adds the line
 * number. Game time moves through Step, which the frame and wait loops call and which kit receives
 * as a callback. Two flags can end a run early: the script's own quit and the application's quit
 * request.
 */
#include "app/headless/ScriptRunner.hpp"

#include "app/headless/ScriptFormat.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Input.hpp"

#include <cmath>

// The callback given to kit captures this object, so the runner has to stay where it was built for
// as long as kit may call it.
ScriptRunner::ScriptRunner(std::ostream& out_, CapturingLogSink& log_, ShotTaker takeShot_)
    : out(out_), log(log_), takeShot(std::move(takeShot_)), input(out_), ui(out_),
      kit(out_, [this] { Step(); }) {}

int ScriptRunner::Run(const ParsedScript& script) {
    // A script with any parse error runs no command at all; all its errors are printed, not just
    // the first.
    if (!script.errors.empty()) {
        for (const ScriptError& e : script.errors)
            out << e.ToString() << '\n';
        return 1;
    }
    for (const ScriptCommand& c : script.commands) {
        if (std::string failure = Execute(c); !failure.empty()) {
            out << ScriptError{c.line, failure}.ToString() << std::endl;
            return 1;
        }
        // The test of quit keeps a script's own quit command, which has printed its line already,
        // from being announced a second time.
        if (Application::quitRequested && !quit) {
            out << "quit (the game asked to)\n";
            quit = true;
        }
        // Flushed after each command, so a reader sees the answers so far even if the next command
        // takes long or crashes.
        out.flush();
        if (quit) break;
    }
    return 0;
}

void ScriptRunner::Step() {
    // Input goes first, so what its tick changes is in place when the engine runs the same frame.
    input.Tick(FrameSeconds);
    Engine::Step(FrameSeconds);
}

std::string ScriptRunner::Execute(const ScriptCommand& c) {
    switch (c.kind) {
    case CommandKind::Frames:
        return Frames(c.count);
    case CommandKind::Wait:
        return Wait(c.amount);
    case CommandKind::Press:
    case CommandKind::Release:
    case CommandKind::Tap:
        return input.Key(c);
    case CommandKind::KeyLayout:
        return input.Layout(c);
    case CommandKind::PadPress:
    case CommandKind::PadRelease:
    case CommandKind::PadTap:
        return input.Pad(c);
    case CommandKind::PadAxis:
        return input.PadAxis(c);
    case CommandKind::Axis:
        // Written straight to Input, past the key bindings; a later KeyBindings::UpdateMoveAxes
        // writes over Horizontal and Vertical again.
        Input::SetAxis(c.subject, c.amount);
        out << "axis " << c.subject << " = " << FormatNumber(c.amount) << '\n';
        return "";
    case CommandKind::PrefGet:
        return PrefGet(c.subject);
    case CommandKind::PrefSet:
        // The type held by the parsed value picks the setter; the last branch relies on the value
        // being a string, as std::get throws otherwise.
        if (auto* i = std::get_if<std::int32_t>(&c.value))
            PlayerPrefs::SetInt(c.subject, *i);
        else if (auto* f = std::get_if<float>(&c.value))
            PlayerPrefs::SetFloat(c.subject, *f);
        else
            PlayerPrefs::SetString(c.subject, std::get<std::string>(c.value));
        // Answers by reading the entry back, so the line shows what the store now holds.
        return PrefGet(c.subject);
    case CommandKind::PrefDel:
        // Deleting an absent key fails the script, whereas reading one in PrefGet is a normal
        // answer.
        if (!PlayerPrefs::HasKey(c.subject)) return "no preference " + c.subject;
        PlayerPrefs::DeleteKey(c.subject);
        out << "deleted " << c.subject << '\n';
        return "";
    case CommandKind::Prefs:
        return Prefs();
    case CommandKind::Scene: {
        SceneInfo scene = SceneManager::GetActiveScene();
        out << scene.buildIndex << '\t' << scene.name << '\n';
        return "";
    }
    case CommandKind::Timescale:
        out << FormatNumber(Time::timeScale) << '\n';
        return "";
    case CommandKind::Log:
        return Log();
    case CommandKind::Shot:
        if (std::string failure = takeShot(c.subject); !failure.empty()) return failure;
        out << "wrote " << c.subject << '\n';
        return "";
    case CommandKind::Quit:
        // Only sets the flag: Run still flushes this answer, then leaves its loop and returns 0.
        quit = true;
        out << "quit\n";
        return "";
    case CommandKind::Click:
    case CommandKind::ClickText:
        return ui.Click(c);
    case CommandKind::Drag:
        return ui.Drag(c);
    case CommandKind::Dump:
        return ui.Dump();
    case CommandKind::ExpectText:
    case CommandKind::ExpectNoText:
        return ui.ExpectText(c);
    case CommandKind::Kill:
        return kit.Kill(c);
    case CommandKind::Hurt:
        return kit.Hurt(c);
    case CommandKind::Ads:
        return kit.Ads();
    case CommandKind::Analytics:
        return kit.Analytics();
    case CommandKind::View:
        return kit.View();
    }
    return "unknown command";
}

std::string ScriptRunner::Frames(int count) {
    int ran = 0;
    // Stops early once the game asks to quit, so the count printed is of frames really run: with
    // 600 asked for and a quit during the 10th, it says 10.
    while (ran < count && !Application::quitRequested) {
        Step();
        ++ran;
    }
    out << "ran " << ran << " frames\n";
    return "";
}

// Waits in unscaled time, so a time scale of 0 does not keep the loop from ending. The small slack
// absorbs rounding in the summed frame times, which could otherwise cost one frame more: 0.5 s at
// 1/60 s a frame is 30 frames, not 31. A wait of 0 runs none.
std::string ScriptRunner::Wait(float seconds) {
    // Frames are counted, not timed against a clock, so the result is the same every run.
    const double until = Time::unscaledTimeAsDouble + seconds - 1e-6;
    int frames = 0;
    while (Time::unscaledTimeAsDouble < until && !Application::quitRequested) {
        Step();
        ++frames;
    }
    out << "waited " << FormatNumber(seconds) << " s (" << frames << " frames)\n";
    return "";
}

std::string ScriptRunner::PrefGet(const std::string& key) {
    const auto& entries = PlayerPrefs::Entries();
    auto it = entries.find(key);
    if (it == entries.end())
        out << key << "\tabsent\n";
    else
        out << FormatPref(key, it->second) << '\n';
    return "";
}

std::string ScriptRunner::Prefs() {
    const auto& entries = PlayerPrefs::Entries();
    for (const auto& [key, value] : entries)
        out << FormatPref(key, value) << '\n';
    if (entries.empty()) out << "(no preferences)\n";
    return "";
}

std::string ScriptRunner::Log() {
    // Takes the lines out of the capture, so the next log command prints just what came after this
    // one. The clear is needed because a moved-from vector has no guaranteed content.
    auto lines = std::move(log.lines);
    log.lines.clear();
    // Hidden lines are dropped for good here, since they have left the capture too.
    std::erase_if(lines, [](const LogLine& line) { return !Debug::Shows(line); });
    for (const LogLine& line : lines)
        out << (line.level == LogLevel::Error   ? "error: "
                : line.level == LogLevel::Debug ? "debug: "
                                                : "info: ")
            << line.text << '\n';
    if (lines.empty()) out << "(no log lines)\n";
    return "";
}
