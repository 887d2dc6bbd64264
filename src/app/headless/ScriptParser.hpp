#pragma once
// Reads a headless script: one command per line, `#` at the start of a line or after a space
// starts a comment. Texts (click-text, expect-text, expect-no-text, a string preference) are
// the rest of the line; double quotes around one keep its outer spaces or a " #".
#include "app/headless/ScriptCommand.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One command runs at most an hour of play, so a script always ends.
inline constexpr int MostWaitSeconds = 3600;
inline constexpr int MostFrames = MostWaitSeconds * 60;
// A script is a short text: anything bigger is not one.
inline constexpr std::uintmax_t MostScriptBytes = 1 << 20;

struct ScriptError {
    int line = 0;
    std::string message;
    std::string ToString() const { return "line " + std::to_string(line) + ": " + message; }
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::vector<ScriptError> errors;
};

ParsedScript ParseScript(std::string_view text);
