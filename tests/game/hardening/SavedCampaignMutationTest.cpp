// Saved campaign texts as a damaged disk or a meddling player leaves them: whatever the text,
// loading never crashes, the campaign stays playable and the next save reads back.
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/data/Campaign.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/state/CampaignRecord.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/SharedPanels.hpp"
#include "game/support/KeptAside.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

constexpr int kMutatedRecords = 2000;
constexpr std::uint32_t kSeed = 20240611;
// Enough wins to walk off the end of the configured campaign from any saved position.
constexpr int kWinsThroughTheCampaign = 30;

// Raw mt19937 output is the same everywhere; standard distributions are not.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine(seed) {}
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : engine() % n; }
    template <class T, std::size_t N> const T& Of(const std::array<T, N>& items) {
        return items[Below(N)];
    }

  private:
    std::mt19937 engine;
};

const std::array<const char*, 24> kFragments{"{",
                                             "}",
                                             "[",
                                             "]",
                                             ",",
                                             "\"",
                                             ":",
                                             "null",
                                             "true",
                                             "false",
                                             "-",
                                             "1e999",
                                             "{}",
                                             "[]",
                                             "\"x\"",
                                             "\\u0000",
                                             "\\",
                                             "2147483648",
                                             "-2147483649",
                                             "9223372036854775808",
                                             "0.5",
                                             " ",
                                             "\"levels\":[]",
                                             "\"currentLevel\":"};

const std::array<Json, 16> kOddValues{
    Json(nullptr),    Json(true),          Json(-1),           Json(0),
    Json(2147483647), Json(-2147483648LL), Json(2147483648LL), Json(-2147483649LL),
    Json(INT64_MAX),  Json(INT64_MIN),     Json(UINT64_MAX),   Json(1.5),
    Json("7"),        Json::array(),       Json::object(),     Json::array({Json::object()})};

// One change to the bytes of the text.
void MutateBytes(std::string& text, Dice& dice) {
    const std::size_t at = dice.Below(text.size() + 1);
    switch (dice.Below(5)) {
    case 0:
        if (at < text.size()) text[at] = static_cast<char>(dice.Below(256));
        break;
    case 1:
        text.erase(at, 1 + dice.Below(24));
        break;
    case 2:
        text.insert(at, dice.Of(kFragments));
        break;
    case 3: {
        const std::size_t from = dice.Below(text.size());
        const std::string copy = text.substr(from, 1 + dice.Below(400));
        text.insert(at, copy);
        break;
    }
    default:
        text.resize(at);
        break;
    }
}

// Every node of the tree, so a change can land anywhere in it.
void CollectNodes(Json& node, std::vector<Json*>& out) {
    out.push_back(&node);
    if (node.is_structured())
        for (Json& child : node)
            CollectNodes(child, out);
}

// One change that keeps the text JSON: a value replaced, a member dropped, an element
// repeated or removed.
void MutateTree(Json& root, Dice& dice) {
    std::vector<Json*> nodes;
    CollectNodes(root, nodes);
    Json& node = *nodes[dice.Below(nodes.size())];
    switch (dice.Below(4)) {
    case 0:
        node = dice.Of(kOddValues);
        break;
    case 1:
        if (node.is_object() && !node.empty()) {
            auto it = node.begin();
            std::advance(it, static_cast<std::ptrdiff_t>(dice.Below(node.size())));
            node.erase(it);
        }
        break;
    case 2:
        if (node.is_array() && !node.empty()) node.push_back(node[dice.Below(node.size())]);
        break;
    default:
        if (node.is_array() && !node.empty()) node.erase(dice.Below(node.size()));
        break;
    }
}

std::string MutatedRecord(const std::string& valid, Dice& dice) {
    const std::size_t changes = 1 + dice.Below(3);
    if (dice.Below(2) == 0) {
        std::string text = valid;
        for (std::size_t i = 0; i < changes; ++i)
            MutateBytes(text, dice);
        return text;
    }
    Json root = Json::parse(valid);
    for (std::size_t i = 0; i < changes; ++i)
        MutateTree(root, dice);
    return root.dump();
}

// A campaign played for a while: progress the saved record carries.
std::vector<Episode> PlayedCampaign() {
    std::vector<Episode> campaign = ConfiguredCampaign();
    campaign[0].currentLevel = 4;
    for (int j = 0; j < 5; ++j)
        campaign[0].levels[j].isUnlocked = campaign[0].levels[j].isCompleted = true;
    campaign[1].isUnlocked = campaign[1].levels[0].isUnlocked = true;
    campaign[1].currentLevel = 1;
    campaign[1].levels[0].isCompleted = campaign[1].levels[1].isUnlocked = true;
    return campaign;
}

class SavedCampaignTest : public ::testing::Test {
  protected:
    static inline int readRecords = 0; // loads whose text was read as a campaign

    void SetUp() override { Fresh(); }
    void TearDown() override {
        Engine::Reset();
        SharedPanels::Clear();
    }

    static void Fresh() {
        Engine::Reset();
        SharedPanels::Clear();
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    }

    // A new run whose store holds the text: the menu scene's game manager wakes on it.
    static GameManager* StartWith(const std::string& text) {
        Fresh();
        Prefs::GState.Set(text);
        DeferMoments scope;
        GameManager* manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->episodes = ConfiguredCampaign();
        return manager;
    }

    // What was read fits the configured campaign: no more episodes or levels than it has,
    // fixed values from it, progress from the text.
    static ::testing::AssertionResult Fitted(const std::vector<Episode>& loaded,
                                             const std::vector<Episode>& read) {
        const std::vector<Episode> configured = ConfiguredCampaign();
        if (loaded.size() != std::min(read.size(), configured.size()))
            return ::testing::AssertionFailure() << loaded.size() << " episodes loaded";
        for (std::size_t i = 0; i < loaded.size(); ++i) {
            const Episode &got = loaded[i], &fixed = configured[i], &saved = read[i];
            // The campaign's way in stays open whatever the record says.
            const bool wayIn = i == 0;
            if (got.Id != fixed.Id || got.unlockEpisode != fixed.unlockEpisode ||
                got.unlockLevel != fixed.unlockLevel ||
                got.isUnlocked != (saved.isUnlocked || (wayIn && fixed.isUnlocked)) ||
                !MarkerFits(got, saved.currentLevel) ||
                got.levels.size() != std::min(saved.levels.size(), fixed.levels.size()))
                return ::testing::AssertionFailure() << "episode " << i << " badly merged";
            for (std::size_t j = 0; j < got.levels.size(); ++j) {
                const Level &level = got.levels[j], &fixedLevel = fixed.levels[j],
                            &savedLevel = saved.levels[j];
                if (level.Id != fixedLevel.Id || level.levelTarget != fixedLevel.levelTarget ||
                    level.levelSceneIndex != fixedLevel.levelSceneIndex ||
                    level.time != fixedLevel.time ||
                    level.isUnlocked !=
                        (savedLevel.isUnlocked || (wayIn && j == 0 && fixedLevel.isUnlocked)) ||
                    level.isCompleted != savedLevel.isCompleted)
                    return ::testing::AssertionFailure()
                           << "level " << i << "-" << j << " badly merged";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The saved marker, or where it falls back to: a level of the episode, no further than
    // saved, and open to play on with (the first, an unlocked one or one after a won one).
    static bool MarkerFits(const Episode& got, std::int32_t saved) {
        const std::int32_t at = got.currentLevel;
        const auto count = static_cast<std::int32_t>(got.levels.size());
        if (at < 0 || at >= count || at > std::max(saved, 0)) return false;
        if (at == std::min(saved, count - 1) || at == 0) return true;
        const auto j = static_cast<std::size_t>(at);
        return got.levels[j].isUnlocked || got.levels[j - 1].isCompleted;
    }

    // The text under "GState" is a campaign that reads back to itself.
    static ::testing::AssertionResult SavedRecordReadsBack() {
        const std::string saved = Prefs::GState.Get();
        auto read = CampaignRecord::Read(saved);
        if (!read) return ::testing::AssertionFailure() << "unreadable save: " << saved;
        if (CampaignRecord::Write(*read) != saved)
            return ::testing::AssertionFailure() << "save changes when read back: " << saved;
        return ::testing::AssertionSuccess();
    }

    // Loads the text, then wins level after level from where the campaign stands: every win
    // records a level that exists and saves a readable campaign.
    static ::testing::AssertionResult LoadsAndPlaysOn(const std::string& text, int wins) {
        const auto read = CampaignRecord::Read(text);
        if (read) ++readRecords;
        CapturingLogSink log;
        GameManager* manager = StartWith(text);
        if (read) {
            if (auto fitted = Fitted(manager->episodes, *read); !fitted) return fitted;
        } else if (CampaignRecord::Write(manager->episodes) !=
                   CampaignRecord::Write(ConfiguredCampaign())) {
            return ::testing::AssertionFailure() << "an unreadable record changed the campaign";
        }
        // An unreadable record is an error, and the player's text is kept aside.
        if (log.CountErrors() != (read ? 0u : 1u))
            return ::testing::AssertionFailure() << log.CountErrors() << " errors logged";
        if (!read && !log.Contains("The saved campaign could not be read; it is kept as"))
            return ::testing::AssertionFailure() << "no word of the unreadable record";
        if (!read && KeptAsideCampaigns() != std::vector<std::string>{text})
            return ::testing::AssertionFailure() << "the unreadable record was not kept";
        log.Take();

        // The map offers the first level of the first episode in every campaign.
        manager->PlayGame(manager->episodes[0], manager->episodes[0].levels[0]);
        for (int win = 0; win < wins; ++win) {
            const int episode = manager->currentEpisode.Id;
            const int level = manager->currentLevel.Id;
            if (episode < 0 || episode >= static_cast<int>(manager->episodes.size()) || level < 0 ||
                level >= static_cast<int>(manager->episodes[episode].levels.size()))
                return ::testing::AssertionFailure()
                       << "current level " << episode << "-" << level << " is not in the campaign";
            TargetHandler::OnPlayerWon.Invoke(5, 1, 10.0f, true);
            if (!manager->episodes[episode].levels[level].isCompleted)
                return ::testing::AssertionFailure() << "win " << win << " was not recorded";
            if (auto back = SavedRecordReadsBack(); !back) return back;
            if (Prefs::GState.Get() != CampaignRecord::Write(manager->episodes))
                return ::testing::AssertionFailure() << "the save is not the campaign";
            manager->NextLevel();
        }
        if (log.CountErrors() != 0)
            return ::testing::AssertionFailure() << "playing logged " << log.Take().back();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(SavedCampaignTest, SeededMutationsOfAValidRecordNeverBreakTheGame) {
    const std::string valid = CampaignRecord::Write(PlayedCampaign());
    ASSERT_TRUE(LoadsAndPlaysOn(valid, kWinsThroughTheCampaign));
    Dice dice(kSeed);
    readRecords = 0;
    for (int i = 0; i < kMutatedRecords; ++i) {
        const std::string text = MutatedRecord(valid, dice);
        // The first win is the next save; the second plays on from what it left.
        ASSERT_TRUE(LoadsAndPlaysOn(text, 2)) << "mutation " << i << ": " << text;
    }
    // The sweep must reach the merge as well as the rejection.
    EXPECT_GT(readRecords, kMutatedRecords / 10);
    EXPECT_LT(readRecords, kMutatedRecords * 9 / 10);
    std::cout << readRecords << " of " << kMutatedRecords << " mutated records were read\n";
}

TEST_F(SavedCampaignTest, EveryCutOfAValidRecordKeepsTheConfiguredCampaign) {
    const std::string valid = CampaignRecord::Write(PlayedCampaign());
    const std::string configured = CampaignRecord::Write(ConfiguredCampaign());
    for (std::size_t length = 0; length < valid.size(); ++length) {
        const std::string cut = valid.substr(0, length);
        ASSERT_FALSE(CampaignRecord::Read(cut).has_value()) << cut;
        GameManager* manager = StartWith(cut);
        ASSERT_EQ(CampaignRecord::Write(manager->episodes), configured) << cut;
    }
}

// Numbers a record can hold that no game would write: in range, so the record is read; the
// fixed ones are replaced from the campaign data and the progress ones must not break play.
struct OddNumberCase {
    const char* name;
    Json::json_pointer member;
    Json value;
};

class OddNumberTest : public SavedCampaignTest,
                      public ::testing::WithParamInterface<OddNumberCase> {};

TEST_P(OddNumberTest, IsReadAndPlayedThrough) {
    Json record = Json::parse(CampaignRecord::Write(PlayedCampaign()));
    record[GetParam().member] = GetParam().value;
    const std::string text = record.dump();
    ASSERT_TRUE(CampaignRecord::Read(text).has_value()) << text;
    EXPECT_TRUE(LoadsAndPlaysOn(text, kWinsThroughTheCampaign));
}

INSTANTIATE_TEST_SUITE_P(
    Records, OddNumberTest,
    ::testing::Values(
        OddNumberCase{"NegativeEpisodeIndexAhead", Json::json_pointer("/1/currentLevel"), -7},
        OddNumberCase{"LowestEpisodeIndexAhead", Json::json_pointer("/1/currentLevel"), INT32_MIN},
        OddNumberCase{"HighestEpisodeIndexAhead", Json::json_pointer("/1/currentLevel"), INT32_MAX},
        OddNumberCase{"IndexPastAnUnplayedEpisode", Json::json_pointer("/2/currentLevel"), 5},
        OddNumberCase{"HighestIndexOfThePlayedEpisode", Json::json_pointer("/0/currentLevel"),
                      INT32_MAX},
        OddNumberCase{"NegativeEpisodeId", Json::json_pointer("/0/Id"), -1},
        OddNumberCase{"HugeEpisodeId", Json::json_pointer("/1/Id"), INT32_MAX},
        OddNumberCase{"NegativeLevelId", Json::json_pointer("/0/levels/0/Id"), INT32_MIN},
        OddNumberCase{"NegativeTarget", Json::json_pointer("/1/levels/1/levelTarget"), -5},
        OddNumberCase{"NegativeSceneIndex", Json::json_pointer("/1/levels/1/levelSceneIndex"), -1},
        OddNumberCase{"NegativeTime", Json::json_pointer("/0/levels/1/time"), INT64_MIN},
        OddNumberCase{"HugeTime", Json::json_pointer("/0/levels/1/time"), INT64_MAX},
        OddNumberCase{"HugeUnlockNumbers", Json::json_pointer("/2/unlockLevel"), INT32_MAX}),
    [](const auto& test) { return std::string(test.param.name); });
} // namespace
