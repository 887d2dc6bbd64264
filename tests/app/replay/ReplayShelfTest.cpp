// The replays folder: the last few missions and the kept ones, private to the player, with
// names that never come from the file or the name given.
#include "app/replay/ReplayShelf.hpp"
#include "app/FolderNames.hpp"
#include "app/replay/ReplayFile.hpp"
#include "engine/core/Random.hpp"
#include "engine/platform/TempFolder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The level name is what tells one made-up mission from another, so a file read back can be
// matched to its Put. The version is the one LoadReplay is asked for below.
Replay Mission(const std::string& level) {
    Replay r;
    r.version = TARNVALE_VERSION;
    r.level = level;
    r.generator = Random::SaveState();
    r.frames.resize(3);
    return r;
}

unsigned Mode(const fs::path& path) {
    // Zeroed first, so a path that cannot be read gives mode 0, which matches neither 0700 nor
    // 0600 and fails the check.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}
} // namespace

TEST(ReplayShelf, KeepsTheLastFewMissionsAndEveryOneKept) {
    TempFolder data;
    const fs::path folder = data / ReplayShelf::FolderName;
    ReplayShelf shelf(folder, 3);
    std::vector<fs::path> written;
    for (int n = 1; n <= 5; ++n)
        written.push_back(shelf.Put(Mission("Level 1-" + std::to_string(n))));
    ASSERT_FALSE(written.front().empty());
    // The fifth mission is kept under a name full of path steps, a space and a star. What remains
    // is lower case, with single dashes between the words.
    const fs::path kept = shelf.Keep(written[4], "../../My best/run*");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.parent_path(), folder) << "the name led out of the folder";
    EXPECT_EQ(kept.filename().string(), "kept-my-best-run.tvreplay");
    // The sixth Put leaves the fourth, fifth and sixth missions as the recent three. The kept one
    // comes on top of that limit, hence four names, and Keep left the fifth's own file in place.
    shelf.Put(Mission("Level 2-1"));
    const std::vector<std::string> names = FolderNames(folder);
    ASSERT_EQ(names.size(), 4u); // three recent and the kept one
    EXPECT_EQ(names[0], "kept-my-best-run.tvreplay");
    EXPECT_FALSE(fs::exists(written[0]));
    EXPECT_FALSE(fs::exists(written[1]));
    EXPECT_FALSE(fs::exists(written[2])) << "more than three recent missions kept";
    EXPECT_TRUE(fs::exists(written[4]));
    EXPECT_EQ(Mode(folder), 0700u);
    for (const std::string& name : names)
        EXPECT_EQ(Mode(folder / name), 0600u) << name;
    // What was kept is the mission itself.
    const ReadReplay read = LoadReplay(kept, TARNVALE_VERSION);
    ASSERT_TRUE(read.replay) << read.problem;
    EXPECT_EQ(read.replay->level, "Level 1-5");
}

TEST(ReplayShelf, TheBotsFolderKeepsThemAllAndTwoInOneSecondBothStay) {
    TempFolder data;
    ReplayShelf shelf(data / "rec", std::nullopt);
    // Two more than the usual count, put without a pause: a limit or a clashing name would leave
    // fewer files.
    for (std::size_t n = 0; n < ReplayShelf::RecentCount + 2; ++n)
        EXPECT_FALSE(shelf.Put(Mission("Level 1-1")).empty());
    EXPECT_EQ(FolderNames(data / "rec").size(), ReplayShelf::RecentCount + 2);
}
