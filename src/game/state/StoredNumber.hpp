#pragma once
// A whole-number entry found stored as another type (by another program, or by hand). A text
// or a float that reads as a whole number is taken: it is stored back as the integer it reads
// as, and the log says so. Anything else is kept aside under "<key>.unreadable-<UTC time>",
// with its own type, before the key reads as its default, so the next write cannot drop it.
#include <cstdint>
#include <string>

std::int32_t ReadStoredInt(const std::string& key, std::int32_t defaultValue);
