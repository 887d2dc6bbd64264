// The lines the bot prints, which soak runs and their tests read.
#include "app/autoplay/AutoplayReport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {
TEST(AutoplayReport, OneLinePerMission) {
    struct Case {
        MissionReport report;
        const char* line;
    };
    const Case cases[] = {
        {{1, "1-1", true, 3, 1, 41.24f, 850},
         "mission 1: level 1-1 won kills 3 headshots 1 left 41.2 coins 850"},
        {{12, "2-8", false, 0, 0, 0, 0},
         "mission 12: level 2-8 lost kills 0 headshots 0 left 0.0 coins 0"},
        {{3, "4-3", false, 7, 2, 108.96f, 80670},
         "mission 3: level 4-3 lost kills 7 headshots 2 left 109.0 coins 80670"},
        // A clock a hair below zero still reads as no time left.
        {{2, "1-2", false, 1, 0, -0.01f, 400},
         "mission 2: level 1-2 lost kills 1 headshots 0 left 0.0 coins 400"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.report.Line(), c.line);
}

TEST(AutoplayReport, TheCountsLine) {
    EXPECT_EQ((LiveCounts{1026, 26, 14332}.Line()),
              "objects 1026 subscriptions 26 memory 14332 KB");
}

TEST(AutoplayReport, ReadsTheResidentMemoryOfThisProcess) {
    const long before = ResidentMemoryKb();
    ASSERT_GT(before, 0);
    // Touch eight megabytes: the resident size grows with them.
    std::vector<char> block(8 << 20);
    volatile char* pages = block.data();
    for (std::size_t i = 0; i < block.size(); i += 4096)
        pages[i] = 1;
    EXPECT_GE(ResidentMemoryKb(), before + 4096);
}
} // namespace
