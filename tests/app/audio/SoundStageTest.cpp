// The stage rendered offline through OpenAL's loopback device: what a player would hear.
#include "app/audio/SoundStage.hpp"

#include "app/audio/LoopbackFixture.hpp"
#include "engine/physics/BoxCollider.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <vector>

namespace {
// One bank for the whole suite: synthesising it takes a moment.
const SoundBank& Bank() {
    static const SoundBank bank;
    return bank;
}

struct SoundStageTest : LoopbackFixture {
    std::unique_ptr<SoundStage> stage;

    void SetUp() override {
        LoopbackFixture::SetUp();
        stage = std::make_unique<SoundStage>(Bank());
        stage->SetEnabled(true);
        stage->SetListener({0, 1.6f, 0}, Vector3::forward(), Vector3::up());
    }
    void TearDown() override {
        stage.reset();
        LoopbackFixture::TearDown();
    }
    Heard ShotAt(Vector3 at, const char* name = "EnemyShot") {
        EXPECT_TRUE(stage->Play({name, at, false}));
        return Listen(0.6f);
    }
};

TEST_F(SoundStageTest, AShotIsLouderOnTheSideItComesFrom) {
    struct Case {
        const char* what;
        Vector3 forward; // the listener's
        Vector3 at;
        bool left;
    };
    const Case cases[] = {
        {"to the left", Vector3::forward(), {-4, 1.6f, 0}, true},
        {"to the right", Vector3::forward(), {4, 1.6f, 0}, false},
        {"ahead, facing east: on the left", Vector3::right(), {0, 1.6f, 6}, true},
        {"behind, facing east: on the right", Vector3::right(), {0, 1.6f, -6}, false},
    };
    for (const Case& c : cases) {
        stage->SetListener({0, 1.6f, 0}, c.forward, Vector3::up());
        const Heard heard = ShotAt(c.at);
        const double near = c.left ? heard.left : heard.right;
        const double far = c.left ? heard.right : heard.left;
        EXPECT_GT(near, 2 * far) << c.what;
    }
}

TEST_F(SoundStageTest, AShotFarOffIsFainter) {
    const double at3 = ShotAt({0, 1.6f, 3}).Total();
    const double at10 = ShotAt({0, 1.6f, 10}).Total();
    const double at30 = ShotAt({0, 1.6f, 30}).Total();
    EXPECT_GT(at3, 2 * at10);
    EXPECT_GT(at10, 2 * at30);
    EXPECT_GT(at30, 0.0);
    // The player's own sounds are at his ears wherever he stands.
    stage->SetListener({40, 1.6f, 40}, Vector3::forward(), Vector3::up());
    stage->Play({"ShotPistol", std::nullopt, true});
    const Heard own = Listen(0.6f);
    EXPECT_NEAR(own.left, own.right, own.left * 0.05);
    EXPECT_GT(own.Total(), at3 * 0.5);
}

TEST_F(SoundStageTest, AShotBehindAWallIsMuffled) {
    const Heard open = ShotAt({0, 1.6f, 8});
    GameObject* wall = GameObject::Create("Wall");
    wall->transform->SetPosition({0, 1.5f, 4});
    wall->AddComponent<BoxCollider>()->size = {6, 3, 0.4f};
    EXPECT_TRUE(stage->Blocked({0, 1.6f, 8}));
    EXPECT_FALSE(stage->Blocked({0, 1.6f, 3}));
    const Heard behind = ShotAt({0, 1.6f, 8});
    EXPECT_LT(behind.Total(), open.Total() * 0.7);
    // Not only fainter: duller, its highs falling away more than the rest of it.
    EXPECT_LT(behind.highs / behind.Total(), 0.5 * open.highs / open.Total());
}

TEST_F(SoundStageTest, ABusyStageKeepsThePlayersShotAndTheLoudestSounds) {
    for (int i = 0; i < SoundStage::MaxVoices; ++i)
        stage->Play({"ShotShotgun", Vector3{1, 1.6f, 1}, false}); // loud and close
    ASSERT_EQ(stage->Playing().size(), static_cast<std::size_t>(SoundStage::MaxVoices));
    stage->Play({"StepSand", Vector3{30, 0, 30}, false}); // faint and far: no room
    auto count = [&](const std::string& name) {
        const auto playing = stage->Playing();
        return std::count(playing.begin(), playing.end(), name);
    };
    EXPECT_EQ(count("StepSand"), 0);
    // The player's own shots take a place each, even among louder ones.
    for (int i = 0; i < 3; ++i)
        stage->Play({"ShotPistol", std::nullopt, true});
    EXPECT_EQ(count("ShotPistol"), 3);
    // And are never the ones to give way.
    for (int i = 0; i < 2 * SoundStage::MaxVoices; ++i)
        stage->Play({"ShotSniperRifle", std::nullopt, true});
    EXPECT_EQ(count("ShotPistol"), 3);

    // A loud sound close by takes the place of the faintest far one.
    stage->SetEnabled(false);
    stage->SetEnabled(true);
    for (int i = 0; i < SoundStage::MaxVoices; ++i)
        stage->Play({"EnemyShot", Vector3{0, 1.6f, 10.0f + static_cast<float>(i)}, false});
    stage->Play({"EnemyShot", Vector3{0, 1.6f, 3}, false});
    EXPECT_EQ(count("EnemyShot"), SoundStage::MaxVoices);
    EXPECT_GT(stage->Audibility({"EnemyShot", Vector3{0, 1.6f, 3}, false}),
              stage->Audibility({"EnemyShot", Vector3{0, 1.6f, 41}, false}));
}

TEST_F(SoundStageTest, AFirefightNeverClips) {
    for (int i = 0; i < SoundStage::MaxVoices; ++i)
        stage->Play({i % 2 ? "ShotShotgun" : "ShotSniperRifle",
                     i % 3 ? std::optional<Vector3>(Vector3{0.5f, 1.6f, 0.5f}) : std::nullopt,
                     i % 3 == 0});
    // Thirty-two shots starting on the same sample: the output limiter holds them at full
    // scale, to within a float's rounding.
    const float peak = Listen(0.3f).peak;
    EXPECT_LE(peak, 1.0f + 1e-6f) << std::setprecision(9) << peak;
    EXPECT_GT(peak, 0.5f);
}

TEST_F(SoundStageTest, SwitchesAndVolumes) {
    // Effects scale with their volume; sound off cuts them short.
    auto hit = [&](float volume) {
        stage->SetVolume(volume);
        stage->Play({"Hit", std::nullopt, false});
        return Listen(0.3f).Total(); // to its end
    };
    const double full = hit(1), half = hit(0.5f);
    EXPECT_GT(half, full * 0.15);
    EXPECT_LT(half, full * 0.35); // energy goes with the square of the gain
    EXPECT_EQ(hit(0), 0.0);
    stage->SetVolume(1);
    stage->Play({"ShotSniperRifle", std::nullopt, false});
    Listen(0.05f);
    stage->SetEnabled(false);
    Listen(0.05f);
    EXPECT_EQ(Listen(0.3f).Total(), 0.0) << "cut off, not left to ring out";
    EXPECT_TRUE(stage->Play({"Hit", std::nullopt, false})); // a known name, though silent now
    EXPECT_TRUE(stage->Playing().empty());
    EXPECT_FALSE(stage->Play({"Trumpet", std::nullopt, false}));
}

TEST_F(SoundStageTest, HeadphoneFiltersSwitchOnAndOffAndKeepTheSides) {
    device.SetHrtf(true);
    if (device.HrtfOn()) {
        stage->SetListener({0, 1.6f, 0}, Vector3::forward(), Vector3::up());
        const Heard heard = ShotAt({-4, 1.6f, 0});
        EXPECT_GT(heard.left, 2 * heard.right);
    }
    device.SetHrtf(false);
    EXPECT_FALSE(device.HrtfOn());
}

TEST_F(SoundStageTest, TheArenaAnswersBackLongerTheFartherItsWallsAndThereIsNoEchoUnasked) {
    // The tail after the shot itself has ended.
    auto tail = [&](float room) {
        stage->SetRoom(room);
        stage->Play({"ShotPistol", Vector3{0, 1.6f, 5}, false});
        Listen(0.5f); // the shot
        const double after = Listen(1.0f).Total();
        Listen(3.0f); // the echo dies away
        return after;
    };
    const double tight = tail(3), wide = tail(40);
    EXPECT_GT(tight, 0.0);
    EXPECT_GT(wide, 2 * tight);

    GameObject* wall = GameObject::Create("Wall");
    wall->transform->SetPosition({0, 1.5f, 6});
    wall->AddComponent<BoxCollider>()->size = {40, 3, 0.4f};
    const float around = RoomSizeAround({0, 1.6f, 0});
    // Ahead and half-left and half-right meet the wall; the other five rays open sky.
    const float ahead = 6 - 0.2f;
    EXPECT_NEAR(around, (ahead + 2 * ahead * std::sqrt(2.0f) + 5 * 60.0f) / 8, 0.1f);
}

TEST_F(SoundStageTest, AShotStartsInTheVeryNextMixedMillisecond) {
    // Whatever the card adds (the log's "ms to the speakers"), the stage adds nothing: the
    // first 1.5 ms mixed after the call already hold the shot.
    stage->Play({"ShotAssaultRifle", std::nullopt, true});
    EXPECT_GT(Listen(0.0015f).peak, 0.01f);
}
} // namespace
