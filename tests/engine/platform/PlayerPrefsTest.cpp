/*
 * Checks how preferences travel from the setters to a store: writes wait, are committed together
 * at the end of an engine step or at once by Save and Quit, and are tried again after a failure.
 * The fixture installs an in-memory store and keeps a pointer to it, through which tests count
 * commits, read entries and make commits fail. Steps drive both the commits and the clock, so
 * their number matters. The captured log and SaveProblem show what is reported.
 */
#include "engine/platform/PlayerPrefs.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/platform/Debug.hpp"

#include <gtest/gtest.h>

namespace {
struct PlayerPrefsTest : ::testing::Test {
    // Not owned: PlayerPrefs holds the store, so this pointer is good only until another store is
    // installed.
    MemoryPreferenceStore* store = nullptr;
    CapturingLogSink log;

    void SetUp() override {
        Engine::Reset();
        UseStoreHolding({});
    }
    void TearDown() override {
        PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
        Engine::Reset();
    }
    void UseStoreHolding(std::map<std::string, PrefValue> entries) {
        auto fresh = std::make_unique<MemoryPreferenceStore>();
        fresh->entries = std::move(entries);
        // Taken before the move below, which leaves fresh null. The entries are also filled in
        // first, so the store arrives with them.
        store = fresh.get();
        PlayerPrefs::UseStore(std::move(fresh));
    }
};

struct TypedCase {
    const char* key;
    PrefValue value;
};
} // namespace

TEST_F(PlayerPrefsTest, EachTypeReadsBackAndOtherTypesGiveTheirDefault) {
    const TypedCase cases[] = {
        {"int", std::int32_t{-7}},
        {"float", 2.5f},
        {"text", std::string("hello")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Exactly one of the three setters is compiled in for each held type, so the value
                // is stored as the type it has in the table.
                if constexpr (std::is_same_v<T, std::int32_t>) PlayerPrefs::SetInt(c.key, v);
                if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(c.key, v);
                if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::SetString(c.key, v);
            },
            c.value);
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        // A getter of another type must give its default: "float" holds 2.5, so GetInt gives 99,
        // GetFloat 2.5 and GetString "none".
        const bool isInt = std::holds_alternative<std::int32_t>(c.value);
        const bool isFloat = std::holds_alternative<float>(c.value);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 99), isInt ? std::get<std::int32_t>(c.value) : 99);
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 9.5f), isFloat ? std::get<float>(c.value) : 9.5f);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "none"),
                  isInt || isFloat ? "none" : std::get<std::string>(c.value));
    }
}

TEST_F(PlayerPrefsTest, WritesOfAFrameReachTheStoreTogetherAtItsEnd) {
    PlayerPrefs::SetInt("Coins", 10);
    PlayerPrefs::SetFloat("Sensitivity", 0.5f);
    PlayerPrefs::SetString("Music", "off");
    EXPECT_EQ(store->commits, 0);
    EXPECT_TRUE(store->entries.empty());

    Engine::Step(1.0f / 60);
    // Three writes, one commit: the count is per frame, not per key.
    EXPECT_EQ(store->commits, 1);
    EXPECT_EQ(store->entries.size(), 3u);
    EXPECT_EQ(std::get<std::int32_t>(store->entries.at("Coins")), 10);
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());

    Engine::Step(1.0f / 60); // nothing written: nothing to commit
    EXPECT_EQ(store->commits, 1);
}

TEST_F(PlayerPrefsTest, AWriteThatChangesNothingCommitsNothing) {
    PlayerPrefs::SetInt("Coins", 10);
    PlayerPrefs::SetFloat("Sensitivity", 0.5f);
    Engine::Step(1.0f / 60);
    ASSERT_EQ(store->commits, 1);

    PlayerPrefs::SetInt("Coins", 10);
    PlayerPrefs::SetFloat("Sensitivity", 0.5f);
    // Writing equal values leaves nothing pending, so the step below has no reason to commit.
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());
    Engine::Step(1.0f / 60);
    EXPECT_EQ(store->commits, 1);

    // The same number as another type, a deleted key written back, a real change: each is one.
    PlayerPrefs::SetFloat("Coins", 10.0f);
    PlayerPrefs::DeleteKey("Sensitivity");
    PlayerPrefs::SetFloat("Sensitivity", 0.5f);
    Engine::Step(1.0f / 60);
    // The retyped Coins and the rewritten Sensitivity share this frame's commit, so the count
    // rises by one. The change to 0.25 below gets a frame and a commit of its own.
    EXPECT_EQ(store->commits, 2);
    EXPECT_EQ(std::get<float>(store->entries.at("Coins")), 10.0f);
    EXPECT_EQ(std::get<float>(store->entries.at("Sensitivity")), 0.5f);
    PlayerPrefs::SetFloat("Sensitivity", 0.25f);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(store->commits, 3);
}

TEST_F(PlayerPrefsTest, SaveAndQuitCommitAtOnce) {
    PlayerPrefs::SetInt("LastReward", 3);
    PlayerPrefs::Save();
    // No step has run since the write, so this commit is Save's own.
    EXPECT_EQ(store->commits, 1);
    EXPECT_EQ(std::get<std::int32_t>(store->entries.at("LastReward")), 3);

    PlayerPrefs::SetString("GState", "[]");
    Engine::Quit();
    EXPECT_EQ(store->commits, 2);
    EXPECT_EQ(std::get<std::string>(store->entries.at("GState")), "[]");
}

TEST_F(PlayerPrefsTest, HeldFrameCommitsWaitWhileSaveAndQuitCommitAsEver) {
    struct Release {
        // The flag is static and would outlast the test; clearing it in a destructor puts it back
        // however the test ends, so later tests commit at frame ends again.
        ~Release() { PlayerPrefs::holdFrameCommits = false; }
    } release;
    PlayerPrefs::holdFrameCommits = true;
    PlayerPrefs::SetInt("Coins", 10);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(store->commits, 0);
    // The held write is kept, not dropped, and the Save that follows stores it.
    EXPECT_TRUE(PlayerPrefs::HasPendingWrites());
    PlayerPrefs::Save();
    EXPECT_EQ(store->commits, 1);
    EXPECT_EQ(std::get<std::int32_t>(store->entries.at("Coins")), 10);

    PlayerPrefs::SetInt("Coins", 11);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(store->commits, 1);
    Engine::Quit();
    EXPECT_EQ(store->commits, 2);
    EXPECT_EQ(std::get<std::int32_t>(store->entries.at("Coins")), 11);
}

TEST_F(PlayerPrefsTest, AFailedCommitIsRetriedEveryFrameAndLoggedOncePerOutage) {
    store->failCommits = true;
    PlayerPrefs::SetInt("Coins", 1);
    for (int i = 0; i < 3; ++i)
        Engine::Step(1.0f / 60);
    PlayerPrefs::SetInt("Coins", 2);
    PlayerPrefs::SetInt("TotalKills", 5);
    Engine::Step(1.0f / 60);
    // Four frames have failed by now, with new writes added on the way, yet the outage counts as
    // one error.
    EXPECT_EQ(log.CountErrors(), 1u);
    EXPECT_TRUE(log.Contains("Could not save the preferences"));
    EXPECT_TRUE(store->entries.empty());
    EXPECT_TRUE(PlayerPrefs::HasPendingWrites());

    store->failCommits = false;
    Engine::Step(1.0f / 60);
    // The retry carries the newest value, 2, and not the 1 that failed first.
    EXPECT_EQ(std::get<std::int32_t>(store->entries.at("Coins")), 2);
    EXPECT_EQ(std::get<std::int32_t>(store->entries.at("TotalKills")), 5);
    EXPECT_FALSE(PlayerPrefs::HasPendingWrites());

    // A later outage is news again.
    store->failCommits = true;
    PlayerPrefs::SetInt("Coins", 3);
    Engine::Step(1.0f / 60);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(log.CountErrors(), 2u);
}

TEST_F(PlayerPrefsTest, DeletionsReachTheStore) {
    UseStoreHolding({{"a", std::int32_t{1}}, {"b", 2.0f}, {"c", std::string("x")}});
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    Engine::Step(1.0f / 60);
    EXPECT_EQ(store->entries.count("a"), 0u);
    EXPECT_EQ(store->entries.size(), 2u);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("kept", 4); // written after the wipe in the same frame
    Engine::Step(1.0f / 60);
    // The wipe removes "b" and "c" but spares "kept", so the order of calls within the frame has
    // to hold.
    EXPECT_EQ(store->entries.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(store->entries.at("kept")), 4);
}

TEST_F(PlayerPrefsTest, SavingThatKeepsFailingIsShownAndALastCommitThatFailsSaysWhatIsLost) {
    store->failCommits = true;
    PlayerPrefs::SetInt("Coins", 1);
    Engine::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::SaveProblem(), "") << "a moment's trouble is no news for the player";
    // Steps until the failure has lasted long enough to be shown. The extra 0.1 seconds keeps
    // rounding in the summed 1/60 steps from deciding the result.
    while (Time::unscaledTimeAsDouble < PlayerPrefs::NoticeAfterSeconds + 0.1)
        Engine::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::SaveProblem(), "Progress could not be saved");

    store->failCommits = false;
    Engine::Step(1.0f / 60);
    EXPECT_EQ(PlayerPrefs::SaveProblem(), "");
    EXPECT_TRUE(log.Contains("Saved the preferences again"));

    store->failCommits = true;
    PlayerPrefs::SetInt("Coins", 2);
    // Set and then deleted, Coins still counts as one changed preference, which together with
    // TotalKills makes the 2 in the message.
    PlayerPrefs::DeleteKey("Coins");
    PlayerPrefs::SetInt("TotalKills", 3);
    Engine::Quit();
    EXPECT_TRUE(log.Contains("Could not save 2 changed preferences before quitting; they are "
                             "lost: Coins, TotalKills"));
    EXPECT_EQ(PlayerPrefs::SaveProblem(),
              "Progress could not be saved. Not saved: Coins, TotalKills");
}

TEST_F(PlayerPrefsTest, ManyOrLongLostKeysAreNamedCutShort) {
    store->failCommits = true;
    for (int i = 0; i < 8; ++i)
        PlayerPrefs::SetInt("Key" + std::to_string(i), i);
    // 5 << 20 is 5,242,880 characters. With Key0 to Key7 this makes nine lost keys: the player's
    // message names five and counts 4 more, while the log names all nine and cuts this one to 40
    // characters and "...".
    PlayerPrefs::SetString(std::string(5 << 20, 'k'), "a five-megabyte name");
    Engine::Quit();
    const std::string cut = std::string(40, 'k') + "...";
    EXPECT_EQ(PlayerPrefs::SaveProblem(), "Progress could not be saved. Not saved: Key0, Key1, "
                                          "Key2, Key3, Key4 and 4 more");
    // Fatal, because calling back() on an empty list is undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_TRUE(log.lines.back().text.ends_with(
        "they are lost: Key0, Key1, Key2, Key3, Key4, Key5, Key6, Key7, " + cut))
        << log.lines.back().text;
}

TEST_F(PlayerPrefsTest, AStoreThatKeepsNothingIsShownFromTheStart) {
    auto standIn = std::make_unique<MemoryPreferenceStore>();
    standIn->entries = {{"Coins", std::int32_t{40}}};
    // Set before the store is handed over, since the notice has to be there without any write or
    // step. The fixture's `store` still points to the store replaced on the next line, so this
    // test must not use it.
    standIn->notKept = "the save file is read-only";
    PlayerPrefs::UseStore(std::move(standIn));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 40);
    EXPECT_EQ(PlayerPrefs::SaveProblem(),
              "Nothing will be saved this session: the save file is read-only");
}
