#pragma once
// Typed records for preference keys: a key knows its text, its stored type and the default
// every reader uses, so call sites read `Prefs::Coins.Get()` and never spell a key.
#include "engine/platform/PlayerPrefs.hpp"
#include "game/state/StoredNumber.hpp"
#include "game/state/Utilities.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

// How each stored type goes in and out of the preference store.
template <class T> struct PrefTraits;

template <> struct PrefTraits<std::int32_t> {
    using Value = std::int32_t;
    static std::int32_t Read(const std::string& key, Value d) { return ReadStoredInt(key, d); }
    static void Write(const std::string& key, Value v) { PlayerPrefs::SetInt(key, v); }
};

template <> struct PrefTraits<float> {
    using Value = float;
    static float Read(const std::string& key, Value d) { return PlayerPrefs::GetFloat(key, d); }
    static void Write(const std::string& key, Value v) { PlayerPrefs::SetFloat(key, v); }
};

template <> struct PrefTraits<std::string> {
    using Value = std::string_view;
    static std::string Read(const std::string& key, Value d) {
        return PlayerPrefs::GetString(key, std::string(d));
    }
    static void Write(const std::string& key, Value v) {
        PlayerPrefs::SetString(key, std::string(v));
    }
};

// Stored as the integer 1 or 0.
template <> struct PrefTraits<bool> {
    using Value = bool;
    static bool Read(const std::string& key, Value d) { return Utilities::GetBool(key, d); }
    static void Write(const std::string& key, Value v) { Utilities::SetBool(key, v); }
};

template <class T> struct PrefKey {
    using Value = typename PrefTraits<T>::Value;
    std::string_view name;
    Value defaultValue;

    T Get() const { return PrefTraits<T>::Read(std::string(name), defaultValue); }
    void Set(Value value) const { PrefTraits<T>::Write(std::string(name), value); }
    bool Exists() const { return PlayerPrefs::HasKey(std::string(name)); }
    // Read, add, write back in one step. The stored type stays 32-bit, so a sum past its ends
    // stops there: a balance never turns negative after a reward, nor a count after a kill.
    T Add(T amount) const requires std::is_same_v<T, std::int32_t> {
        const std::int64_t wide = std::int64_t{Get()} + amount;
        const T sum = static_cast<T>(std::clamp<std::int64_t>(wide, std::numeric_limits<T>::min(),
                                                              std::numeric_limits<T>::max()));
        Set(sum);
        return sum;
    }
};

// Keys made of a fixed prefix and an identifier (a weapon, a talent).
template <class T> struct PrefKeyFamily {
    using Value = typename PrefTraits<T>::Value;
    std::string_view prefix;
    Value defaultValue;

    std::string KeyFor(std::string_view id) const { return std::string(prefix) + std::string(id); }
    T Get(std::string_view id) const { return PrefTraits<T>::Read(KeyFor(id), defaultValue); }
    void Set(std::string_view id, Value value) const { PrefTraits<T>::Write(KeyFor(id), value); }
};
