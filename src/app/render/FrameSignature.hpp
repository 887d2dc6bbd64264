#pragma once
// One number for everything a frame is drawn from (records, vertices, sizes): two frames with
// the same number come out as the same pixels, so a still screen need not be drawn again.
#include "engine/core/Math.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class FrameSignature {
  public:
    void Add(const void* bytes, std::size_t count) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (; count >= 8; p += 8, count -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        std::uint64_t tail = 0;
        // An empty list may come as a null pointer, which memcpy must not be given.
        if (count > 0) std::memcpy(&tail, p, count);
        Mix(tail ^ (static_cast<std::uint64_t>(count) << 56));
    }
    void Add(std::uint64_t value) { Mix(value); }
    void Add(float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        Mix(bits);
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(Color c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(const std::string& text) { Add(text.data(), text.size()); }
    std::uint64_t value() const { return hash; }

  private:
    void Mix(std::uint64_t word) {
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    std::uint64_t hash = 0xcbf29ce484222325ull;
};
