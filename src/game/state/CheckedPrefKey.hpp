#pragma once
// Keys of the player's options, which only make sense within their bounds. A stored value
// outside them (out of range, not a number, a text that names nothing) reads as the default
// and says so in the log; writes keep to the bounds, so the game never stores such a value.
#include <cstddef>
#include <span>
#include <string_view>

// A number within [minValue, maxValue].
struct RangedPrefKey {
    std::string_view name;
    float defaultValue;
    float minValue;
    float maxValue;

    float Get() const;
    // Clamped to the range.
    void Set(float value) const;
};

// On or off, stored as the text "on" or "off".
struct SwitchPrefKey {
    std::string_view name;
    bool defaultValue;

    bool Get() const;
    void Set(bool on) const;
};

// One of a few named choices, stored by its name.
struct ChoicePrefKey {
    std::string_view name;
    std::span<const std::string_view> choices;
    std::size_t defaultIndex;

    // The index into choices.
    std::size_t Get() const;
    std::string_view GetName() const { return choices[Get()]; }
    // An index past the end stores the default.
    void Set(std::size_t index) const;
};
