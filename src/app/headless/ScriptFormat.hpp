#pragma once
// How the runner prints numbers and preference entries.
#include "engine/platform/PlayerPrefs.hpp"

#include <string>

// The shortest text that reads back as the same float ("0.75", "1", "2.5e-05").
std::string FormatNumber(float value);
// KEY<TAB>TYPE<TAB>VALUE, TYPE being int, float or string.
std::string FormatPref(const std::string& key, const PrefValue& value);
