#include "app/headless/HeadlessApp.hpp"

#include "app/GameSession.hpp"
#include "app/headless/ScriptRunner.hpp"
#include "app/render/OffscreenFrame.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Screen.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {
// The whole script, or why it cannot be one: a folder, a device or a stream would never end
// or never start.
std::string ReadScript(const std::string& path, std::string& text) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return "cannot read the script " + path + ": " + error.message();
    if (!std::filesystem::is_regular_file(status))
        return "cannot read the script " + path + ": not a regular file";
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot read the script " + path;
    text.resize(MostScriptBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MostScriptBytes)
        return "cannot read the script " + path + ": it is over " +
               std::to_string(MostScriptBytes >> 20) + " MB";
    return "";
}
} // namespace

int RunHeadlessScript(const AppOptions& options) {
    std::string text;
    if (std::string problem = ReadScript(options.scriptPath, text); !problem.empty()) {
        std::cout << problem << '\n';
        return 1;
    }
    ParsedScript script = ParseScript(text);

    Screen::width = options.width;
    Screen::height = options.height;
    CapturingLogSink log; // from before start-up, so `log` sees the first scene's lines too
    GameSession session(options);
    std::unique_ptr<OffscreenFrame> offscreen; // made on the first shot: it loads fonts
    auto takeShot = [&](const std::string& path) -> std::string {
        try {
            if (!offscreen)
                offscreen = std::make_unique<OffscreenFrame>(Screen::width, Screen::height);
        } catch (const std::exception& e) {
            return e.what();
        }
        return offscreen->Save(path);
    };
    const int status = ScriptRunner(std::cout, log, takeShot).Run(script);
    // Progress lost at quit is a failure, even of a script that passed (the log names it).
    const bool saved = session.Quit();
    return status == 0 && !saved ? 1 : status;
}
