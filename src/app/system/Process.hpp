#pragma once
// Other programs, started by argument vector and never through a shell, so no text that
// reaches them (an address, a font name) can turn into a command.
#include <optional>
#include <string>
#include <vector>

// Starts the program and lets it run on its own; false when it could not be started.
bool StartProgram(const std::vector<std::string>& argv);
// Runs the program to its end and gives what it printed, or nothing when it failed.
std::optional<std::string> RunProgram(const std::vector<std::string>& argv);
