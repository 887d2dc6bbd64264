#pragma once
// A picture's resource path under assets/ ("WeaponIcons/AK47", without ".png"; empty: none).
// Each distinct path is numbered once, when it is set, so whoever draws the picture every frame
// finds it by that number rather than by its text.
#include <cstdint>
#include <string>
#include <string_view>

class PicturePath {
  public:
    PicturePath() = default;
    explicit PicturePath(std::string_view path) : id_(Number(path)) {}
    PicturePath& operator=(std::string_view path) {
        id_ = Number(path);
        return *this;
    }

    const std::string& str() const { return Text(id_); }
    operator const std::string&() const { return str(); }
    bool empty() const { return id_ == 0; }
    // Equal for equal paths and 0 for none; paths are numbered in the order first set.
    std::uint32_t id() const { return id_; }

    friend bool operator==(const PicturePath& a, const PicturePath& b) { return a.id_ == b.id_; }
    friend bool operator==(const PicturePath& a, std::string_view b) { return a.str() == b; }

  private:
    static std::uint32_t Number(std::string_view path);
    static const std::string& Text(std::uint32_t id);
    std::uint32_t id_ = 0;
};
