#pragma once
// The check kept beside each stored preference: a 64-bit FNV-1a over its key, its type and its
// value as SQLite holds it. Damage that leaves the file's structure sound (a flipped bit in a
// value, a renamed key) is seen when the file is opened; any change of one byte changes it.
#include <cstdint>
#include <string_view>

struct StoredValue {
    int storage = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    std::int64_t integer = 0;
    double real = 0;
    std::string_view bytes; // text or blob
};

std::int64_t EntrySum(std::string_view key, std::string_view type, const StoredValue& value);
