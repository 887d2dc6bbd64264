#pragma once
// The one spelling of a key: SDL's key name ("w" and "W" are both "W"), or one of the two
// mouse-button names the bindings use. Empty for a name SDL does not know.
#include <string>

std::string CanonicalKeyName(const std::string& name);
