/*
 * Checks how Resources finds, decodes, remembers and refuses pictures. Each test gets a temporary
 * folder whose assets subfolder is made the resource root; pictures with computable pixels are
 * written there, loaded by a path without extension, and compared. The root outlives a single
 * test, so the fixture puts the former one back afterwards. The captured log shows that failures
 * are reported once and successes not at all.
 */
#include "engine/platform/Resources.hpp"
#include "TempFolder.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"

#include <fstream>
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace fs = std::filesystem;

namespace {
struct ResourcesTest : ::testing::Test {
    TempFolder folder;
    fs::path root = folder / "assets";
    // Members are initialised in the order they are declared, so folder exists before root is
    // built from it, and the former root is read here before SetUp replaces it.
    fs::path originalRoot = Resources::Root();
    CapturingLogSink log;

    void SetUp() override {
        Engine::Reset();
        fs::create_directories(root);
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::SetRoot(originalRoot);
        Engine::Reset();
    }
};

// A picture whose every pixel tells its position apart.
std::vector<std::uint8_t> Pattern(int width, int height, int channels) {
    std::vector<std::uint8_t> pixels;
    // The bytes run 3, 10, 17 and on, wrapping at 256. Since 7 and 256 share no factor, no value
    // repeats within 256 bytes, and the largest picture compared has 30.
    for (int i = 0; i < width * height * channels; ++i)
        pixels.push_back(static_cast<std::uint8_t>(i * 7 + 3));
    return pixels;
}

void WritePng(const fs::path& file, int width, int height, int channels) {
    fs::create_directories(file.parent_path());
    auto pixels = Pattern(width, height, channels);
    // A fatal assertion needs a void function and returns from this helper alone; the calling test
    // goes on. The last argument is the row length in bytes, with no padding.
    ASSERT_NE(
        stbi_write_png(file.c_str(), width, height, channels, pixels.data(), width * channels), 0);
}
} // namespace

TEST_F(ResourcesTest, APictureLoadsAsRgbaPixels) {
    struct Case {
        const char* path;
        int width, height, channels;
    };
    const Case cases[] = {
        {"WeaponIcons/AK47", 3, 2, 4},
        {"Episodes/1", 2, 5, 3}, // no alpha: opaque
        {"odd..name", 1, 1, 4},  // dots inside a name are fine
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The extension is appended to the text because replace_extension would take ".name" for
        // one and turn "odd..name" into "odd..png".
        WritePng(root / (std::string(c.path) + ".png"), c.width, c.height, c.channels);
        auto sprite = Resources::Load<Sprite>(c.path);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->width, c.width);
        EXPECT_EQ(sprite->height, c.height);
        EXPECT_EQ(sprite->path, c.path);
        const auto source = Pattern(c.width, c.height, c.channels);
        ASSERT_EQ(sprite->pixels.size(), static_cast<std::size_t>(c.width * c.height * 4));
        for (int p = 0; p < c.width * c.height; ++p)
            for (int k = 0; k < 4; ++k) {
                // The two sides step differently when the file has three channels: pixel 2,
                // channel 1 compares pixels[9] with source[7], and channel 3 must be 255.
                const std::uint8_t expected = k < c.channels ? source[p * c.channels + k] : 255;
                ASSERT_EQ(sprite->pixels[p * 4 + k], expected) << "pixel " << p << " channel " << k;
            }
    }
    EXPECT_EQ(log.lines.size(), 0u);
}

TEST_F(ResourcesTest, APathIsDecodedOnceAndShared) {
    WritePng(root / "Episodes" / "2.png", 2, 2, 4);
    auto first = Resources::Load<Sprite>("Episodes/2");
    fs::remove(root / "Episodes" / "2.png");
    // With the file gone, this load can succeed only from what the first one kept.
    auto second = Resources::Load<Sprite>("Episodes/2");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
}

TEST_F(ResourcesTest, ANewRootForgetsWhatWasLoaded) {
    WritePng(root / "Icon.png", 2, 2, 4);
    ASSERT_NE(Resources::Load<Sprite>("Icon"), nullptr);
    const fs::path other = folder / "other";
    // The same name with another width: 4 instead of 2 tells a fresh load from a remembered one.
    WritePng(other / "Icon.png", 4, 1, 4);
    Resources::SetRoot(other);
    auto sprite = Resources::Load<Sprite>("Icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 4);
}

TEST_F(ResourcesTest, WhatCannotBeLoadedGivesNullAndOneLogLine) {
    // A real picture just outside the root, which no resource path may reach.
    WritePng(folder / "secret.png", 1, 1, 4);
    std::ofstream(root / "broken.png") << "not a picture";
    // A directory bearing a picture's name: the path exists, yet there is nothing to decode.
    fs::create_directories(root / "folder.png");
    const std::string paths[] = {
        "Missing/Picture",
        "broken",
        "folder",
        "../secret",
        "Icons/../../secret",
        (folder / "secret").string(),
        "",
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        log.lines.clear();
        EXPECT_EQ(Resources::Load<Sprite>(path), nullptr);
        EXPECT_EQ(Resources::Load<Sprite>(path), nullptr);
        EXPECT_FALSE(Resources::Exists(path));
        // Three questions about one path give one line, so the failure itself must be remembered.
        // The check is fatal because the next line indexes the list.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    }
    // Asked first, the answer is the same and so is the one line.
    Resources::SetRoot(root);
    // Setting the root again, even to the same folder, forgets the failures above; otherwise these
    // questions would log nothing and the count would be 0.
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        log.lines.clear();
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_EQ(Resources::Load<Sprite>(path), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
    }
}

TEST_F(ResourcesTest, AskingWhetherAPictureExistsLeavesItUndecoded) {
    WritePng(root / "Icon.png", 2, 2, 4);
    EXPECT_TRUE(Resources::Exists("Icon"));
    // Decoded only now, the picture is the one the file holds now.
    WritePng(root / "Icon.png", 3, 1, 4);
    auto sprite = Resources::Load<Sprite>("Icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 3);
    std::filesystem::remove(root / "Icon.png");
    EXPECT_TRUE(Resources::Exists("Icon")) << "a decoded picture stays";
    EXPECT_EQ(log.lines.size(), 0u);
}
