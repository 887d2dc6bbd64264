#pragma once
// A 64-bit FNV-1a digest of values fed one after another: a cheap fingerprint, not a secret.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

class Digest {
  public:
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
    template <class T>
    requires std::is_arithmetic_v<T> Digest& Add(T v) {
        AddBytes(&v, sizeof v);
        return *this;
    }
    Digest& Add(std::string_view text) {
        AddBytes(text.data(), text.size());
        return *this;
    }
    std::uint64_t Value() const { return value; }

  private:
    std::uint64_t value = 1469598103934665603ull;
};
