/*
 * Compares EntrySum with a plain reference that lays out an entry as bytes and hashes them one by
 * one, over values with awkward byte patterns. A second test checks that small changes to the
 * value, key or type give another sum.
 */
#include "engine/platform/EntrySum.hpp"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <string>

namespace {
// The check as every stored entry already carries it: FNV-1a, one byte at a time, over the
// key's length and bytes, the type's length and bytes, the storage class and the value. A sum
// worked out any other way would make every saved store look damaged.
template <class T> void Append(std::string& bytes, T number) {
    char raw[sizeof(T)];
    // Takes the number's bytes in the machine's own order and width: on a little-endian machine a
    // 64-bit 250 becomes fa and seven zero bytes.
    std::memcpy(raw, &number, sizeof number);
    bytes.append(raw, sizeof raw);
}

void AppendText(std::string& bytes, std::string_view text) {
    // The length goes first so that neighbouring texts cannot run together: "ab" with "c" and "a"
    // with "bc" give different bytes.
    Append(bytes, text.size());
    bytes.append(text);
}

std::int64_t ByteByByteSum(std::string_view key, std::string_view type, const StoredValue& v) {
    std::string bytes;
    AppendText(bytes, key);
    AppendText(bytes, type);
    Append(bytes, static_cast<std::int32_t>(v.storage));
    // A NULL matches none of these branches, so it adds its storage class and no value.
    if (v.storage == SQLITE_INTEGER) Append(bytes, v.integer);
    if (v.storage == SQLITE_FLOAT) Append(bytes, v.real);
    if (v.storage == SQLITE_TEXT || v.storage == SQLITE_BLOB) AppendText(bytes, v.bytes);
    // The 64-bit FNV-1a starting value. The multiplication below wraps modulo 2^64, which unsigned
    // arithmetic defines.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Unsigned, because a byte above 0x7f held in a signed char would widen to a negative number
    // and flip the upper bits of the hash.
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3ull;
    std::int64_t sum;
    std::memcpy(&sum, &hash, sizeof sum);
    return sum;
}

struct SumCase {
    const char* name;
    std::string key, type;
    StoredValue value;
};
} // namespace

TEST(EntrySumTest, EveryValueSumsAsItsBytesOneByOne) {
    // The length 6 is given because a string built from the literal alone would end at the first
    // zero byte.
    const std::string zeros("a\0\0\0b\0", 6), longText(300, 'g');
    const SumCase cases[] = {
        {"zero", "Coins", "int", {SQLITE_INTEGER, 0, 0, {}}},
        {"small", "Coins", "int", {SQLITE_INTEGER, 250, 0, {}}},
        {"zero low byte", "Coins", "int", {SQLITE_INTEGER, 0x10000, 0, {}}},
        {"negative", "Coins", "int", {SQLITE_INTEGER, -1, 0, {}}},
        {"widest",
         "Coins",
         "int",
         {SQLITE_INTEGER, std::numeric_limits<std::int64_t>::min(), 0, {}}},
        {"half", "Volume", "float", {SQLITE_FLOAT, 0, 0.5, {}}},
        {"negative zero", "Volume", "float", {SQLITE_FLOAT, 0, -0.0, {}}},
        {"third", "Volume", "float", {SQLITE_FLOAT, 0, 1.0 / 3, {}}},
        {"NaN kept as NULL", "Volume", "float", {SQLITE_NULL, 0, 0, {}}},
        {"empty text", "", "text", {SQLITE_TEXT, 0, 0, ""}},
        {"text with zero bytes", "GState", "text", {SQLITE_TEXT, 0, 0, zeros}},
        {"long text", std::string(260, 'k'), "text", {SQLITE_TEXT, 0, 0, longText}},
        {"blob", "Picture", "text", {SQLITE_BLOB, 0, 0, zeros}},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EntrySum(c.key, c.type, c.value), ByteByByteSum(c.key, c.type, c.value));
    }
}

TEST(EntrySumTest, OneChangedByteChangesTheSum) {
    const StoredValue one{SQLITE_INTEGER, 1, 0, {}}, two{SQLITE_INTEGER, 2, 0, {}};
    // The same 01 byte as in `one` but in the next position, which a sum that ignored position
    // would not notice.
    const StoredValue shifted{SQLITE_INTEGER, 0x100, 0, {}};
    const std::int64_t sum = EntrySum("Coins", "int", one);
    EXPECT_NE(sum, EntrySum("Coins", "int", two));
    EXPECT_NE(sum, EntrySum("Coins", "int", shifted)) << "the same byte one place further";
    EXPECT_NE(sum, EntrySum("Coinz", "int", one));
    EXPECT_NE(sum, EntrySum("Coins", "float", {SQLITE_FLOAT, 0, 1.0, {}}));
}
