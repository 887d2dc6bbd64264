#pragma once
// Tiny pictures, one of each kind a software driver (llvmpipe) builds a program variant of its
// own for: each side a power of two or not, and a single texel (no mipmaps to choose from). A
// picture a level shows only later, such as a marker of the first enemy in, samples like one
// of these, so drawing each once under the loading cover leaves nothing to compile in play.
#include <array>

class WarmUpPictures {
  public:
    struct Size {
        int width, height;
    };
    static constexpr std::array<Size, 5> Sizes{{{2, 2}, {3, 2}, {2, 3}, {3, 3}, {1, 1}}};

    WarmUpPictures();
    ~WarmUpPictures();
    WarmUpPictures(const WarmUpPictures&) = delete;
    WarmUpPictures& operator=(const WarmUpPictures&) = delete;

    const std::array<unsigned, Sizes.size()>& textures() const { return ids; }

  private:
    std::array<unsigned, Sizes.size()> ids{};
};

// What the driver tells pictures apart by: whether each side is a power of two, and whether
// there is more than one texel to make mipmaps of.
struct PictureKind {
    bool powerOfTwoWide, powerOfTwoHigh, mipmapped;
    friend bool operator==(const PictureKind&, const PictureKind&) = default;
};
PictureKind KindOf(int width, int height);
