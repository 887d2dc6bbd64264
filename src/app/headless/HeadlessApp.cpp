#include "app/headless/HeadlessApp.hpp"

#include "app/GameSession.hpp"
#include "app/headless/ScriptRunner.hpp"
#include "app/render/OffscreenFrame.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Screen.hpp"

#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

int RunHeadlessScript(const AppOptions& options) {
    std::ifstream file(options.scriptPath, std::ios::binary);
    if (!file) {
        std::cout << "cannot read the script " << options.scriptPath << '\n';
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    ParsedScript script = ParseScript(text.str());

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
    int status = ScriptRunner(std::cout, log, takeShot).Run(script);
    session.Quit();
    return status;
}
