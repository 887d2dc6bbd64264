// Pictures go to disk whole or not at all, wherever their pixels came from.
#include "app/render/ImageFile.hpp"
#include "app/FolderNames.hpp"
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Noise, so the PNG cannot shrink to a few bytes.
struct NoisePicture {
    std::vector<std::uint8_t> pixels;
    RgbaPicture picture;
    explicit NoisePicture(int side) : pixels(static_cast<std::size_t>(side * side * 4)) {
        // A fixed seed gives the same noise on every run. The top byte of each state is used
        // because the low bits of such a generator repeat after few steps.
        std::uint32_t x = 12345;
        for (auto& p : pixels)
            p = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
        // The picture only points into pixels, so it is good for as long as this object lives; a
        // temporary lasts until the SavePng call it is passed to has returned.
        picture = {side, side, pixels.data(), side * 4};
    }
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(ImageFile, ADeviceOrAFolderIsNeverWrittenOver) {
    TempFolder folder;
    const NoisePicture noise(8);
    EXPECT_EQ(SavePng("/dev/full", noise.picture), "could not write /dev/full: not a regular file");
    // Still a device afterwards: the save has not put an ordinary file in its place.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(SavePng(folder.path.string(), noise.picture),
              "could not write " + folder.path.string() + ": not a regular file");
    EXPECT_NE(SavePng((folder / "missing" / "a.png").string(), noise.picture), "");
}

TEST(ImageFile, AWriteThatFailsLeavesTheEarlierPictureWholeAndNoLeftovers) {
    TempFolder folder;
    const fs::path file = folder / "shot.png";
    ASSERT_EQ(SavePng(file.string(), NoisePicture(4).picture), "");
    const std::string before = ReadAll(file);

    // A disk that fills up: no file may grow past 1 KB.
    int channel[2];
    // A file size limit holds for a whole process, so a forked child takes it on and sends
    // SavePng's message back through this pipe.
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal would kill the child at the limit. Ignored, it lets the write
        // fail with an error that SavePng can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string failure = SavePng(file.string(), NoisePicture(64).picture);
        // _exit ends the child here, without exit handlers or a return into the test runner.
        _exit(write(channel[1], failure.data(), failure.size()) < 0 ? 2 : 0);
    }
    // With the parent's write end open, read would wait forever if the child sent nothing; closed,
    // it returns 0.
    close(channel[1]);
    char buffer[512] = {};
    const ssize_t n = read(channel[0], buffer, sizeof buffer - 1);
    close(channel[0]);
    waitpid(child, nullptr, 0);
    EXPECT_GT(n, 0) << "the failed write was reported as success";
    EXPECT_TRUE(std::string(buffer).starts_with("could not write " + file.string())) << buffer;
    EXPECT_TRUE(ReadAll(file) == before);
    EXPECT_EQ(FolderNames(folder.path), std::vector<std::string>{"shot.png"});
}

TEST(ImageFile, PicturesTakenInTheSameSecondEachGetANameOfTheirOwn) {
    TempFolder folder;
    const NoisePicture noise(8);
    std::set<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        std::string path;
        ASSERT_EQ(SaveNewPng(folder.path.string(), "screenshot-", noise.picture, path), "");
        EXPECT_TRUE(fs::is_regular_file(path)) << path;
        // It goes into the data folder, which is the player's alone.
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(std::regex_match(fs::path(path).filename().string(),
                                     std::regex(R"(screenshot-\d{8}T\d{6}\.\d{3}Z(-\d+)?\.png)")))
            << path;
        // A set drops repeats, so a size of three proves three different names.
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), 3u);
    EXPECT_EQ(FolderNames(folder.path).size(), 3u);

    std::string path;
    EXPECT_EQ(SaveNewPng("", "screenshot-", noise.picture, path),
              "there is no data folder to save it in");
}
