/*
 * Checks how campaign progress is written as JSON, stored under Prefs::GState and merged back when
 * a GameManager starts. The first tests pin the exact text that CampaignRecord::Write gives, since
 * later ones compare whole campaigns through that text. The others put a record in the store,
 * spawn a manager and look at its episodes, the log and the texts kept aside. Three tables split
 * the records by outcome: rejected as a whole, accepted with values converted, or accepted and
 * fitted to the configured campaign.
 */
#include "game/mission/TargetHandler.hpp"
#include "game/state/Prefs.hpp"

#include "GameStateFixture.hpp"
#include "game/support/KeptAside.hpp"

#include <algorithm>
#include <functional>
#include <string>

namespace {
TEST(CampaignRecordText, IsCompactWithMembersInOrderAndComputedValuesLast) {
    Episode episode;
    episode.Id = 0;
    episode.unlockEpisode = 2;
    episode.unlockLevel = 5;
    episode.isUnlocked = true;
    episode.currentLevel = 1;
    // The values follow the order of the members in the expected text: Id, target, scene index,
    // unlocked, completed, time. One of the two levels is completed, which gives the 0.5 at the
    // end.
    episode.levels = {Level{0, 3, 3, true, true, 60}, Level{1, 4, 4, true, false, 75}};
    EXPECT_EQ(CampaignRecord::Write({episode}),
              R"([{"Id":0,"unlockEpisode":2,"unlockLevel":5,"isUnlocked":true,"currentLevel":1,)"
              R"("levels":[{"Id":0,"levelTarget":3,"levelSceneIndex":3,"isUnlocked":true,)"
              R"("isCompleted":true,"time":60},{"Id":1,"levelTarget":4,"levelSceneIndex":4,)"
              R"("isUnlocked":true,"isCompleted":false,"time":75}],)"
              R"("UnLockInfoString":"Complete Episode 2 Level 5","PercentageCompleted":0.5}])");
}

struct ShareCase {
    int levels;
    int completed;
    float share;
    std::string text;
};

// Each row gives a number of levels, how many of them are completed, the float expected from that
// and the text it must be written as.
class PercentageCompletedText : public ::testing::TestWithParam<ShareCase> {};

TEST_P(PercentageCompletedText, IsTheShortestFloatWithAPoint) {
    const ShareCase& c = GetParam();
    Episode episode;
    // The first c.completed levels are marked completed: with 3 levels and 1 completed, only j = 0
    // is, so the share is one third.
    for (int j = 0; j < c.levels; ++j)
        episode.levels.push_back(Level{j, 3, 3, true, j < c.completed, 60});
    const float share = episode.PercentageCompleted();
    EXPECT_EQ(share, c.share);
    const std::string written = CampaignRecord::Write({episode});
    // The closing brace is part of the search, so extra digits after the expected text, such as
    // 0.50 for 0.5, make it fail.
    EXPECT_NE(written.find("\"PercentageCompleted\":" + c.text + "}"), std::string::npos)
        << written;
    // Short as it is, the text has to read back as exactly the same float.
    EXPECT_EQ(std::stof(c.text), share);
}

// Whole numbers keep a decimal point, as in "0.0" and "1.0". One third needs eight digits to come
// back as the same float, two thirds only seven. An episode without levels gives 0 instead of
// dividing by zero.
INSTANTIATE_TEST_SUITE_P(
    Shares, PercentageCompletedText,
    ::testing::Values(ShareCase{4, 0, 0.0f, "0.0"}, ShareCase{4, 2, 0.5f, "0.5"},
                      ShareCase{4, 4, 1.0f, "1.0"}, ShareCase{3, 1, 1.0f / 3.0f, "0.33333334"},
                      ShareCase{3, 2, 2.0f / 3.0f, "0.6666667"}, ShareCase{8, 1, 0.125f, "0.125"},
                      ShareCase{0, 0, 0.0f, "0.0"}));

TEST_F(GameStateTest, WonProgressSurvivesARestartAndRewritesTheSameText) {
    GameManager* manager = SpawnGameManager(MakeCampaign({5, 8}));
    // Wins the first three levels in order, which should leave currentLevel at 3, the index of the
    // next one.
    for (int level : {0, 1, 2}) {
        manager->PlayGame(manager->episodes[0], manager->episodes[0].levels[level]);
        TargetHandler::OnPlayerWon.Invoke(5, 1, 12.5f, true);
    }
    Engine::Quit();
    const std::string saved = Prefs::GState.Get();
    // What is in the store must match the state in memory, so the later comparisons with this text
    // also compare with the state before the restart.
    EXPECT_EQ(saved, Text(manager->episodes));

    Engine::Reset(); // the preference store lives on, like the disk between runs
    // This manager gets a newly made campaign, so the wins it shows can only have come from the
    // store.
    GameManager* next = SpawnGameManager(MakeCampaign({5, 8}));
    EXPECT_EQ(Text(next->episodes), saved);
    EXPECT_TRUE(next->episodes[0].levels[2].isCompleted);
    EXPECT_EQ(next->episodes[0].currentLevel, 3);

    // Read returns an optional, empty for a text it rejects. Writing the result again has to give
    // the same text, so nothing is lost in a round trip.
    auto read = CampaignRecord::Read(saved);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(Text(*read), saved);
}

// Texts that are no campaign list: the configured campaign stays, the text is kept aside with
// an error line, and the next win replaces it under "GState".
struct BadRecordCase {
    const char* name;
    // Receives the valid text of the configured campaign, so a row can spoil a single value and
    // leave the rest readable. Rows that replace the whole text ignore it.
    std::function<std::string(const std::string& good)> text;
};

class BadRecordTest : public GameStateTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadRecordTest, KeepsTheConfiguredCampaign) {
    const std::vector<Episode> configured = MakeCampaign({3, 2});
    const std::string bad = GetParam().text(Text(configured));
    Prefs::GState.Set(bad);
    // Has to exist before the manager is spawned, because the error is logged while the record is
    // loaded.
    CapturingLogSink log;
    GameManager* manager = SpawnGameManager(configured);
    EXPECT_EQ(Text(manager->episodes), Text(configured));
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_EQ(KeptAsideCampaigns(), std::vector<std::string>{bad});
    // Loading leaves the unreadable text under its own key as well; only the save after the win
    // below replaces it.
    EXPECT_EQ(Prefs::GState.Get(), bad);

    manager->PlayGame(manager->episodes[0], manager->episodes[0].levels[0]);
    // The win is what triggers the save. Afterwards the store holds the current campaign, while
    // the copy kept aside is still the bad text.
    TargetHandler::OnPlayerWon.Invoke(3, 0, 20.0f, true);
    EXPECT_EQ(Prefs::GState.Get(), Text(manager->episodes));
    EXPECT_TRUE(manager->episodes[0].levels[0].isCompleted);
    EXPECT_EQ(KeptAsideCampaigns(), std::vector<std::string>{bad}) << "the save leaves it be";
}

TEST_F(GameStateTest, EachUnreadableRecordIsKeptAsideWithoutLosingAnEarlierOne) {
    const std::vector<Episode> configured = MakeCampaign({3, 2});
    for (const char* bad : {"[", "not json"}) {
        // Only the engine is reset between the two rounds, so the copy made in the first is still
        // in the store when the second is made.
        Engine::Reset(); // a new run on the same store
        Prefs::GState.Set(bad);
        CapturingLogSink log;
        SpawnGameManager(configured);
        // The message is matched only up to the start of the kept name, so the test does not
        // depend on what follows "GState" in it.
        EXPECT_TRUE(log.Contains("The saved campaign could not be read; it is kept as 'GState"));
    }
    auto kept = KeptAsideCampaigns();
    // Sorted so that the order in which the kept copies are listed does not matter.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"[", "not json"}));
}

// Values an older writer or a hand edit leaves in a type that converts: read for what they say.
struct ConvertibleCase {
    // The first place where "from" occurs in a good record is replaced by "to".
    const char* name;
    const char* from;
    const char* to;
};

class ConvertibleValueTest : public GameStateTest,
                             public ::testing::WithParamInterface<ConvertibleCase> {};

TEST_P(ConvertibleValueTest, IsReadAsItsMeaning) {
    // Some progress is needed so that the texts the rows look for are there, for example a
    // currentLevel of 2 and a level that is completed.
    std::vector<Episode> played = MakeCampaign({3, 2});
    played[0].currentLevel = 2;
    played[0].levels[0].isCompleted = played[0].levels[1].isCompleted = true;
    played[0].levels[1].isUnlocked = played[0].levels[2].isUnlocked = true;
    played[1].isUnlocked = true;
    const std::string good = Text(played);
    std::string odd = good;
    const std::string from = GetParam().from;
    // Stops here when the text is missing; otherwise replace would throw for a position of npos
    // and hide which row is out of date.
    ASSERT_NE(odd.find(from), std::string::npos) << from;
    odd.replace(odd.find(from), from.size(), GetParam().to);
    Prefs::GState.Set(odd);
    CapturingLogSink log;
    GameManager* manager = SpawnGameManager(MakeCampaign({3, 2}));
    // The result must equal the record before the edit, so the odd spelling has changed nothing
    // and has not led to a rejection.
    EXPECT_EQ(Text(manager->episodes), good);
    EXPECT_EQ(log.CountErrors(), 0u);
    EXPECT_TRUE(KeptAsideCampaigns().empty());
}

// Changes the first match only. If "from" is not in the text, replace throws std::out_of_range, so
// a row cannot quietly test an unspoiled record.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// One wrong value is enough to reject the whole record; no row expects a partial merge. The rows
// go from broken JSON through wrong shapes to single values of the wrong type or size. The last
// one nests 50000 lists, where a parser that recurses without a limit could run out of stack.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecordTest,
    ::testing::Values(
        BadRecordCase{"Empty", [](auto&) { return std::string(); }},
        BadRecordCase{"OpenBracket", [](auto&) { return std::string("["); }},
        BadRecordCase{"Truncated", [](auto& good) { return good.substr(0, good.size() - 7); }},
        BadRecordCase{"NotJson", [](auto&) { return std::string("not json at all"); }},
        BadRecordCase{"TopLevelObject", [](auto&) { return std::string("{\"Id\":0}"); }},
        BadRecordCase{"NoEpisodes", [](auto&) { return std::string("[]"); }},
        BadRecordCase{"EpisodesNotObjects", [](auto&) { return std::string("[1,2]"); }},
        BadRecordCase{"LevelsNotAList",
                      [](auto&) { return std::string(R"([{"Id":0,"levels":5}])"); }},
        BadRecordCase{"NoLevelsMember", [](auto&) { return std::string(R"([{"Id":0}])"); }},
        BadRecordCase{"EmptyLevels", [](auto&) { return std::string(R"([{"levels":[]}])"); }},
        BadRecordCase{"NullLevel", [](auto&) { return std::string(R"([{"levels":[null]}])"); }},
        BadRecordCase{"TextForBool",
                      [](auto& good) {
                          return Replace(good, "\"isCompleted\":false", "\"isCompleted\":\"no\"");
                      }},
        BadRecordCase{
            "NumberNeitherZeroNorOneForBool",
            [](auto& good) { return Replace(good, "\"isUnlocked\":true", "\"isUnlocked\":2"); }},
        BadRecordCase{
            "FractionForBool",
            [](auto& good) { return Replace(good, "\"isUnlocked\":true", "\"isUnlocked\":0.5"); }},
        BadRecordCase{"TextForInteger",
                      [](auto& good) { return Replace(good, "\"Id\":0", "\"Id\":\"0\""); }},
        BadRecordCase{
            "FractionForInteger",
            [](auto& good) { return Replace(good, "\"currentLevel\":0", "\"currentLevel\":1.5"); }},
        BadRecordCase{"IntegerOver32Bits",
                      [](auto& good) {
                          return Replace(good, "\"currentLevel\":0",
                                         "\"currentLevel\":99999999999");
                      }},
        BadRecordCase{"IntegerUnder32Bits",
                      [](auto& good) {
                          // One less than the smallest signed 32-bit value, -2147483648.
                          return Replace(good, "\"currentLevel\":0",
                                         "\"currentLevel\":-2147483649");
                      }},
        BadRecordCase{"TimeOver64Bits",
                      [](auto& good) {
                          // The largest unsigned 64-bit value, which is too big for a signed one.
                          return Replace(good, "\"time\":60", "\"time\":18446744073709551615");
                      }},
        BadRecordCase{"HugeExponent",
                      [](auto& good) { return Replace(good, "\"time\":60", "\"time\":1e400"); }},
        BadRecordCase{"DeepNesting",
                      [](auto&) { return std::string(50000, '[') + std::string(50000, ']'); }}),
    [](const auto& test) { return std::string(test.param.name); });

// Readable records that do not fit the configured campaign: what fits is kept, what the
// campaign data fixes comes from the campaign data.
struct FittedRecordCase {
    // Both functions take the configured campaign by value, so they edit their own copy and the
    // test can still pass the original to the manager.
    const char* name;
    std::function<std::string(std::vector<Episode> configured)> saved;
    std::function<std::vector<Episode>(std::vector<Episode> configured)> expected;
};

class FittedRecordTest : public GameStateTest,
                         public ::testing::WithParamInterface<FittedRecordCase> {};

// Comparing the written text covers each member that is saved, including the two computed ones.
TEST_P(FittedRecordTest, MergesWithTheConfiguredCampaign) {
    const std::vector<Episode> configured = MakeCampaign({3, 2});
    Prefs::GState.Set(GetParam().saved(configured));
    GameManager* manager = SpawnGameManager(configured);
    EXPECT_EQ(Text(manager->episodes), Text(GetParam().expected(configured)));
}

// The state after two wins in the first episode: levels 0 and 1 completed, level 2 open and marked
// as current, and the second episode unlocked.
std::vector<Episode> WithProgress(std::vector<Episode> campaign) {
    campaign[0].currentLevel = 2;
    campaign[0].levels[0].isCompleted = campaign[0].levels[1].isCompleted = true;
    campaign[0].levels[1].isUnlocked = campaign[0].levels[2].isUnlocked = true;
    campaign[1].isUnlocked = true;
    return campaign;
}

// Numbers and booleans stand in for each other when the value is exact, so 1.0 is true and 6e1 is
// 60, unlike the 0.5 and 2 in the rejected records. The last row shows only that true is accepted
// as an integer: unlockLevel itself is taken from the campaign data.
INSTANTIATE_TEST_SUITE_P(
    Records, ConvertibleValueTest,
    ::testing::Values(
        ConvertibleCase{"OneForTrue", "\"isUnlocked\":true", "\"isUnlocked\":1"},
        ConvertibleCase{"ZeroForFalse", "\"isCompleted\":false", "\"isCompleted\":0"},
        ConvertibleCase{"WholeFloatForBool", "\"isCompleted\":true", "\"isCompleted\":1.0"},
        ConvertibleCase{"WholeFloatForInteger", "\"currentLevel\":2", "\"currentLevel\":2.0"},
        ConvertibleCase{"ExponentForTime", "\"time\":60", "\"time\":6e1"},
        ConvertibleCase{"TrueForOne", "\"unlockLevel\":5", "\"unlockLevel\":true"}),
    [](const auto& test) { return std::string(test.param.name); });

// The number of episodes and levels is limited by both sides: what only the record has is dropped,
// and what only the configuration has is dropped too.
INSTANTIATE_TEST_SUITE_P(
    Records, FittedRecordTest,
    ::testing::Values(
        FittedRecordCase{"LongerRecordLosesTheExtras",
                         [](auto configured) {
                             auto saved = WithProgress(configured);
                             // One level and one episode more than the configuration has; neither
                             // may appear in the result, while the progress before them stays.
                             saved[0].levels.push_back(Level{3, 9, 40, true, true, 99});
                             Episode extra = saved[1];
                             extra.Id = 2;
                             saved.push_back(extra);
                             return CampaignRecord::Write(saved);
                         },
                         [](auto configured) { return WithProgress(configured); }},
        FittedRecordCase{"ShorterRecordShortensTheCampaign",
                         [](auto configured) {
                             auto saved = WithProgress(configured);
                             // Leaves one episode with two levels, while the saved currentLevel is
                             // still 2 and so points past the last index, 1.
                             saved.resize(1);
                             saved[0].levels.resize(2);
                             return CampaignRecord::Write(saved);
                         },
                         [](auto configured) {
                             auto expected = WithProgress(configured);
                             expected.resize(1);
                             expected[0].levels.resize(2);
                             // The marker falls back onto the levels the record still holds.
                             expected[0].currentLevel = 1;
                             return expected;
                         }},
        FittedRecordCase{"FixedFieldsComeFromTheCampaignData",
                         [](auto configured) {
                             auto saved = WithProgress(configured);
                             saved[0].Id = 7;
                             saved[0].unlockEpisode = saved[0].unlockLevel = 9;
                             // Every member differs from an ordinary level, but of these values
                             // only isCompleted may show up in the result; the id, target, scene
                             // index and time are the configured ones.
                             saved[1].levels[1] = Level{5, 999, 77, false, true, 1};
                             return CampaignRecord::Write(saved);
                         },
                         [](auto configured) {
                             auto expected = WithProgress(configured);
                             expected[1].levels[1].isCompleted = true;
                             return expected;
                         }},
        FittedRecordCase{"MissingMembersKeepZeroValues",
                         [](auto) { return std::string(R"([{"levels":[{}]}])"); },
                         [](auto configured) {
                             configured.resize(1);
                             configured[0].levels.resize(1);
                             // Zero but for the way in, which stays open whatever the record says.
                             configured[0].isUnlocked = configured[0].levels[0].isUnlocked = true;
                             return configured;
                         }},
        FittedRecordCase{
            "ComputedAndUnknownMembersAreIgnored",
            [](auto) {
                // The computed members have the wrong types here, which would reject the record if
                // they were read. They are worked out again from the levels instead.
                return std::string(
                    R"([{"levels":[{"isCompleted":true,"extra":{}}],)"
                    R"("UnLockInfoString":5,"PercentageCompleted":"all","note":[1]}])");
            },
            [](auto configured) {
                configured.resize(1);
                configured[0].levels.resize(1);
                configured[0].isUnlocked = configured[0].levels[0].isUnlocked = true;
                configured[0].levels[0].isCompleted = true;
                return configured;
            }}),
    [](const auto& test) { return std::string(test.param.name); });
} // namespace
