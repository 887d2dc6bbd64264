/*
 * Writes events through the analytics service and reads them back both from its in-memory record
 * and from the JSON lines file in a data folder. The service keeps its folder and record in static
 * state, so SetUp and TearDown clear them around each test. Tests that expect a file must set the
 * folder first; without one, events reach only the record. The last test fills the file past its
 * size limit to check the rollover.
 */
#include "kit/analytics/AnalyticsService.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>

namespace fs = std::filesystem;

namespace {
struct AnalyticsServiceTest : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        Engine::Reset();
        // The test's name is part of the path, so tests do not share a folder. Anything left by an
        // interrupted run is deleted first, because the service appends and old lines would upset
        // the counts.
        folder =
            fs::temp_directory_path() /
            ("kit_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        AnalyticsService::ClearRecord();
    }
    void TearDown() override {
        // The service is detached from the folder before the folder is deleted, so no later event
        // is aimed at a path that is gone.
        AnalyticsService::SetDataFolder({});
        AnalyticsService::ClearRecord();
        fs::remove_all(folder);
        Engine::Reset();
    }
    // Parses each line on its own. A line that is not complete JSON makes parse throw, which fails
    // the test, and a file that cannot be opened gives an empty list.
    std::vector<nlohmann::json> ReadLines() const {
        std::ifstream in(folder / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};
} // namespace

TEST_F(AnalyticsServiceTest, EveryEventIsOneJsonLineWithUtcTimeKindStatusAndName) {
    AnalyticsService::SetDataFolder(folder);
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Start, "Level3");
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Complete, "Level3");
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Fail, "Level3");
    // The quotes and the line break must be escaped in the file. A raw line break would split this
    // event in two, so the count of four lines below depends on it.
    AnalyticsService::NewDesignEvent("Shop \"quote\"\nline");

    const auto lines = ReadLines();
    ASSERT_EQ(lines.size(), 4u);
    const std::regex utc(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z)");
    const char* statuses[] = {"start", "complete", "fail"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["kind"], "progression");
        EXPECT_EQ(lines[i]["status"], statuses[i]);
        EXPECT_EQ(lines[i]["name"], "Level3");
        EXPECT_TRUE(std::regex_match(lines[i]["time"].get<std::string>(), utc));
    }
    EXPECT_EQ(lines[3]["kind"], "design");
    EXPECT_EQ(lines[3]["name"], "Shop \"quote\"\nline");
    EXPECT_FALSE(lines[3].contains("status"));

    ASSERT_EQ(AnalyticsService::Recorded().size(), 4u);
    EXPECT_EQ(AnalyticsService::Recorded()[1].status, "complete");
    EXPECT_EQ(AnalyticsService::Recorded()[3].name, "Shop \"quote\"\nline");
}

TEST_F(AnalyticsServiceTest, WithoutDataFolderEventsAreRecordedOnly) {
    AnalyticsService::NewDesignEvent("Menu");
    EXPECT_EQ(AnalyticsService::Recorded().size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "analytics.jsonl"));
}

TEST_F(AnalyticsServiceTest, WriteFailureIsLoggedOnceAndEventsAreStillRecorded) {
    CapturingLogSink log;
    // Neither of these nested folders exists, so the file cannot be opened. Two events then give
    // one error in the log but two entries in the record.
    AnalyticsService::SetDataFolder(folder / "missing" / "deeper");
    AnalyticsService::NewDesignEvent("A");
    AnalyticsService::NewDesignEvent("B");
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_EQ(AnalyticsService::Recorded().size(), 2u);
}

TEST_F(AnalyticsServiceTest, AppendsToAnExistingFile) {
    {
        // The inner block closes the stream, which flushes the old line to disk before the service
        // opens the same file.
        std::ofstream out(folder / "analytics.jsonl");
        out << R"({"kind":"design","name":"old","time":"2020-01-01T00:00:00Z"})" << '\n';
    }
    AnalyticsService::SetDataFolder(folder);
    AnalyticsService::NewDesignEvent("new");
    const auto lines = ReadLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "old");
    EXPECT_EQ(lines[1]["name"], "new");
}

TEST_F(AnalyticsServiceTest, TheFileIsPrivateAndStartsOverPastItsLimitKeepingTheOneBefore) {
    AnalyticsService::SetDataFolder(folder);
    const std::string name(4000, 'n');
    // Each line is longer than the 4000-byte name because of the JSON around it, so this many must
    // pass the limit. With a limit of 1,000,000, for example, it would be 260 lines of over 4000
    // bytes, or more than 1,040,000 in all.
    const auto lines = AnalyticsService::MaxFileBytes / name.size() + 10;
    for (std::uintmax_t i = 0; i < lines; ++i)
        AnalyticsService::NewDesignEvent(name);
    for (const char* file : {"analytics.jsonl", "analytics.jsonl.1"}) {
        SCOPED_TRACE(file);
        // The comparison is exact, so any permission for group or others fails it.
        EXPECT_EQ(fs::status(folder / file).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_LE(fs::file_size(folder / file), AnalyticsService::MaxFileBytes);
    }
    // Every event is whole in one of the two.
    const auto lineBytes = fs::file_size(folder / "analytics.jsonl") / ReadLines().size();
    // Every event has the same name and a time of fixed width, so all lines are equally long. No
    // remainder means that no event was cut at the switch between files, and the two quotients
    // adding up to the number sent means that none was lost.
    EXPECT_EQ(fs::file_size(folder / "analytics.jsonl") % lineBytes, 0u);
    EXPECT_EQ(fs::file_size(folder / "analytics.jsonl.1") % lineBytes, 0u);
    EXPECT_EQ(
        (fs::file_size(folder / "analytics.jsonl") + fs::file_size(folder / "analytics.jsonl.1")) /
            lineBytes,
        lines);
}
