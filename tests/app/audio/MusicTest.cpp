/*
 * Follows the music from composing to playing: themes made of a calm and a tense layer, a mood
 * that turns game events into tense or calm, and a deck that plays the themes through the loopback
 * device. The score and mood tests need no device. The deck tests ask for a theme with Want, call
 * Settle, and then alternate Update with listening, a tenth of a second at a time, comparing
 * energies between stretches or runs. Composed themes are kept for the whole suite and compared
 * with fresh ones.
 */
#include "app/audio/MusicDeck.hpp"
#include "app/audio/MusicMood.hpp"
#include "app/audio/MusicScore.hpp"

#include "app/audio/LoopbackFixture.hpp"
#include "app/audio/SoundBank.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {
constexpr int Themes = 5; // the menu's and four episodes'

// Composing takes a moment: each theme once for the suite.
const MusicTheme& Composed(int theme) {
    // A std::map leaves its elements in place when others are added, so a reference handed out
    // earlier stays valid while another theme is composed. Tests rely on this when they compare
    // two themes in one expression.
    static std::map<int, MusicTheme> themes;
    auto it = themes.find(theme);
    if (it == themes.end()) it = themes.emplace(theme, MusicScore::Compose(theme)).first;
    return it->second;
}

float Loudest(const Signal& s) {
    float m = 0;
    for (float v : s)
        m = std::max(m, std::fabs(v));
    return m;
}

// The yardstick for the loop's seam: a jump from the last sample to the first that is no larger
// than this does not stand out as a click.
float LargestStep(const Signal& s) {
    float m = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        m = std::max(m, std::fabs(s[i] - s[i - 1]));
    return m;
}

TEST(MusicScore, EachThemeIsAMinuteAndMoreInTwoLayersThatLoopTogether) {
    for (int theme = 0; theme < Themes; ++theme) {
        const MusicTheme& music = Composed(theme);
        EXPECT_GE(music.calm.size(), 60u * SoundBank::SampleRate) << theme;
        // Layers of different lengths would drift apart a little more with each pass of the loop.
        EXPECT_EQ(music.tense.size(), music.calm.size()) << theme;
        for (const Signal* layer : {&music.calm, &music.tense}) {
            EXPECT_LE(Loudest(*layer), 1.0f) << theme;
            EXPECT_GT(Loudest(*layer), 0.2f) << theme;
            // Round the loop, from the last sample to the first, is a step like any other.
            EXPECT_LE(std::fabs(layer->front() - layer->back()), LargestStep(*layer)) << theme;
        }
    }
    // Themes of their own, not one tune at other speeds.
    EXPECT_NE(Composed(1).calm.size(), Composed(2).calm.size());
    // Equal stretches are compared, so a difference in length alone cannot satisfy this; the
    // openings themselves must differ.
    EXPECT_NE(std::vector<float>(Composed(0).calm.begin(), Composed(0).calm.begin() + 44100),
              std::vector<float>(Composed(3).calm.begin(), Composed(3).calm.begin() + 44100));
}

TEST(MusicScore, TheSameMusicEveryRunAndEachEpisodeItsTheme) {
    EXPECT_EQ(MusicScore::Compose(4).tense, Composed(4).tense);
    // Pairs of episode and theme. Episode 0 has theme 1 because theme 0 is the menu's; 7 is held
    // at the last theme, 4, and -1 at the first, 1.
    const int episodes[][2] = {{0, 1}, {1, 2}, {3, 4}, {7, 4}, {-1, 1}};
    for (const auto& [episode, theme] : episodes)
        EXPECT_EQ(MusicScore::ThemeOfEpisode(episode), theme) << episode;
}

TEST(MusicScore, PieceByPieceIsTheSameMusicInManySmallPieces) {
    MusicScore::Composition pieces(2);
    // A piece is a bar or one pass of a layer's room, never the whole theme.
    EXPECT_GE(pieces.StepCount(), 32u + 2 * 7);
    // Step returns false on the call that does the last piece, so that call is counted here in
    // advance: N pieces give N - 1 rounds of the loop.
    std::size_t steps = 1;
    while (pieces.Step())
        ++steps;
    EXPECT_EQ(steps, pieces.StepCount());
    EXPECT_FALSE(pieces.Step()) << "nothing is left once it is whole";
    const MusicTheme music = pieces.Take();
    EXPECT_EQ(music.calm, Composed(2).calm);
    EXPECT_EQ(music.tense, Composed(2).tense);
}

TEST(MusicMood, EnemiesKnowingOfThePlayerMakeItTenseUntilTheyHaveBeenQuietAWhile) {
    // The mood hears the events by itself once it exists; nothing below hands them to it.
    MusicMood mood;
    ShooterEvents::Shot.Invoke({Fighter::Player, GunShape::Pistol, {}, {}});
    EXPECT_FALSE(mood.Tense()) << "the player's own shot";
    struct Case {
        const char* what;
        std::function<void()> raise;
    };
    const Case cases[] = {
        {"spotted", [] { ShooterEvents::EnemySpotted.Invoke({}); }},
        {"shot at",
         [] {
             // The same event as the player's shot above; only the fighter differs.
             ShooterEvents::Shot.Invoke({Fighter::Enemy, {}, {}, {}});
         }},
        {"hurt", [] { ShooterEvents::PlayerHurt.Invoke(5, {}); }},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_TRUE(mood.Tense()) << c.what;
        // Half a second short of the limit it is still tense; the further second below goes half a
        // second past it, so the next case starts calm.
        mood.Update(MusicMood::AwareSeconds - 0.5f);
        EXPECT_TRUE(mood.Tense()) << c.what;
        mood.Update(1);
        EXPECT_FALSE(mood.Tense()) << c.what;
    }
    ShooterEvents::EnemySpotted.Invoke({});
    // Ends the tension at once, with no Update in between.
    mood.Calm();
    EXPECT_FALSE(mood.Tense());
}

struct MusicDeckTest : LoopbackFixture {
    std::unique_ptr<MusicDeck> deck;
    void SetUp() override {
        LoopbackFixture::SetUp();
        Restart();
    }
    void TearDown() override {
        // The deck goes first, while the device it played through is still open.
        deck.reset();
        LoopbackFixture::TearDown();
    }
    void Restart() {
        // The new deck is built before the assignment destroys the old one, so for a moment both
        // exist.
        deck = std::make_unique<MusicDeck>();
        deck->SetEnabled(true);
        deck->SetVolume(1);
    }
    // Plays on for `seconds` in steps of a tenth; the energy heard in each step.
    std::vector<double> Run(float seconds, const std::function<bool()>& tense) {
        std::vector<double> heard;
        // Adding a half rounds to the nearest number of steps, so a product falling just under a
        // whole number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) {
            // The update comes before the listening, so each entry holds the sound after that
            // step's decision.
            deck->Update(0.1f, tense());
            heard.push_back(Listen(0.1f).Total());
        }
        return heard;
    }
    // Positions are in tenths of a second: from 20, count 15 covers 2 s to 3.5 s. Entries past the
    // end are left out rather than read.
    static double Sum(const std::vector<double>& v, std::size_t from, std::size_t count) {
        double sum = 0;
        for (std::size_t i = from; i < from + count && i < v.size(); ++i)
            sum += v[i];
        return sum;
    }
};

TEST_F(MusicDeckTest, TheMusicBuildsWhenEnemiesBecomeAwareAndCalmsWhenNoneAre) {
    // The same stretch of the same theme twice: calm throughout, then with a fight from 4 s.
    deck->Want(1);
    // Want alone leaves the theme still being composed; both runs settle first so that they start
    // from the same point and can be compared step by step.
    deck->Settle();
    const std::vector<double> calm = Run(20, [] { return false; });
    Restart();
    deck->Want(1);
    deck->Settle();
    MusicMood mood;
    float clock = 0;
    const std::vector<double> fought = Run(20, [&] {
        clock += 0.1f;
        mood.Update(0.1f);
        // The clock is a sum of rounded tenths and may miss 4 by a little. A window of half a step
        // either way picks out one step, the fortieth.
        if (std::fabs(clock - 4) < 0.05f) ShooterEvents::EnemySpotted.Invoke({});
        return mood.Tense();
    });
    EXPECT_NEAR(Sum(fought, 20, 15), Sum(calm, 20, 15), Sum(calm, 20, 15) * 0.01)
        << "tense before the fight";
    // From 6 s to 8 s, two seconds into the fight, so the tense layer has had time to come in.
    EXPECT_GT(Sum(fought, 60, 20), 1.5 * Sum(calm, 60, 20)) << "the fight not heard";
    // Eight seconds without an enemy stirring, then the tense layer fades out.
    EXPECT_NEAR(Sum(fought, 190, 10), Sum(calm, 190, 10), Sum(calm, 190, 10) * 0.01)
        << "still tense long after";
    EXPECT_EQ(deck->Tension(), 0.0f);
}

TEST_F(MusicDeckTest, ANewThemeCrossFadesInWithoutAGap) {
    deck->Want(MusicScore::MenuTheme);
    deck->Settle();
    const std::vector<double> menu = Run(4, [] { return false; });
    // The average step in the menu's fourth second; during the change each step must keep more
    // than a hundredth of it.
    const double steady = Sum(menu, 30, 10) / 10;
    deck->Want(2);
    EXPECT_EQ(deck->Theme(), MusicScore::MenuTheme) << "plays on while the next is composed";
    deck->Settle();
    const std::vector<double> change = Run(MusicDeck::CrossFadeSeconds + 1, [] { return false; });
    for (double step : change)
        EXPECT_GT(step, steady * 0.01) << "a silent gap";
    EXPECT_EQ(deck->Theme(), 2);
    // Back to the menu while the episode's theme is still coming in: the menu's returns.
    deck->Want(MusicScore::MenuTheme);
    deck->Settle();
    deck->Update(0.5f, false);
    // Half a second after the menu has settled, theme 2 is wanted again, and Theme must name it.
    deck->Want(2);
    deck->Settle();
    EXPECT_EQ(deck->Theme(), 2);
}

TEST_F(MusicDeckTest, OffStopsAtOnceAndTheVolumeScales) {
    deck->Want(3);
    deck->Settle();
    const std::vector<double> full = Run(4, [] { return false; });
    Restart();
    deck->Want(3);
    deck->Settle();
    deck->SetVolume(0.5f);
    const std::vector<double> half = Run(4, [] { return false; });
    // Half the amplitude is a quarter of the energy. Both runs start from a fresh deck, so the
    // same second of music is compared.
    EXPECT_NEAR(Sum(half, 30, 10), Sum(full, 30, 10) / 4, Sum(full, 30, 10) * 0.02);
    deck->SetEnabled(false);
    // The first 50 ms are dropped, leaving the device time to finish stopping; after that the
    // output must be exactly zero.
    Listen(0.05f);
    EXPECT_EQ(Listen(0.3f).Total(), 0.0);
}
} // namespace
