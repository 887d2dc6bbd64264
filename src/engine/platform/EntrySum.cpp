#include "engine/platform/EntrySum.hpp"

#include <array>
#include <cstring>
#include <sqlite3.h>

namespace {
constexpr std::uint64_t prime = 0x100000001b3ull;

class Fnv1a {
  public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * prime;
    }
    // Its length first, so that no two lists of texts run together alike.
    void AddText(std::string_view text) {
        AddNumber(text.size());
        Add(text.data(), text.size());
    }
    // A number's bytes are mostly zeros (a length, a small count), and a zero byte only
    // multiplies by the prime: a run of them is one multiplication by the prime's power.
    template <class T> void AddNumber(T number) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &number, sizeof number);
        std::size_t zeros = 0;
        for (unsigned char byte : bytes) {
            if (byte == 0) {
                ++zeros;
                continue;
            }
            hash = ((hash * primePowers[zeros]) ^ byte) * prime;
            zeros = 0;
        }
        hash *= primePowers[zeros];
    }
    std::uint64_t hash = 0xcbf29ce484222325ull;

  private:
    static constexpr std::array<std::uint64_t, 9> primePowers = [] {
        std::array<std::uint64_t, 9> powers{1};
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * prime;
        return powers;
    }();
};
} // namespace

std::int64_t EntrySum(std::string_view key, std::string_view type, const StoredValue& value) {
    Fnv1a sum;
    sum.AddText(key);
    sum.AddText(type);
    sum.AddNumber(static_cast<std::int32_t>(value.storage));
    switch (value.storage) {
    case SQLITE_INTEGER:
        sum.AddNumber(value.integer);
        break;
    case SQLITE_FLOAT:
        sum.AddNumber(value.real);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        sum.AddText(value.bytes);
        break;
    default:
        break;
    }
    std::int64_t stored;
    std::memcpy(&stored, &sum.hash, sizeof stored);
    return stored;
}
