#pragma once
// Where saved data, logs and screenshots go: `$XDG_DATA_HOME/tarnvale`, else
// `~/.local/share/tarnvale`, unless --data-dir names another folder.
#include <string>

std::string DefaultDataFolder();
// Creates the folder when missing; gives the failure, or empty.
std::string EnsureFolder(const std::string& path);
