// The loading overlay over every scene change the player makes, in the real scenes: it is up
// from the tap until the new scene has started, starts down once, and never flashes back.
#include "LaunchedGame.hpp"

#include "game/screens/SharedPanels/MyLoading.hpp"

#include <string>
#include <vector>

namespace {

struct Moment {
    int loads; // scenes loaded since the tap
    bool overlayUp;
};

// Where the player stands before the tap, reached from the home screen.
enum class Before { Map, Won, Died, Paused };

struct Flow {
    const char* name;
    Before before;
    const char* tap;
};

class OverlayFlow : public LaunchedGame, public ::testing::WithParamInterface<Flow> {
  protected:
    // The damage far exceeds any normal hit points, so one call kills. The wait also leaves the
    // result card free to take the tap under test.
    static bool Die() {
        FPSPlayer::Instance->ApplyDamage(1e6f, FPSPlayer::Instance->transform->position());
        StepSeconds(3); // the interstitial closes by itself
        return IsShown("PlayerWonWidgit");
    }
    // The button is held for one frame and then released, so the press is not still down while the
    // popup opens.
    static bool Pause() {
        Input::SetButton("Pause", true);
        Step();
        Input::SetButton("Pause", false);
        StepSeconds(2.5f);
        return IsShown("PausePopupWidgetRoot");
    }
    // Map stops with the level buttons showing, since the tap on one of them is the change under
    // test. The other three first enter level 1-1.
    static bool GetThere(Before before) {
        if (before == Before::Map) return TapShown("CompaignButton") && TapShown("MapCell", 0.1f);
        if (!EnterFirstLevel()) return false;
        if (before == Before::Won) return WinTheMission();
        return before == Before::Died ? Die() : Pause();
    }
    static bool OverlayUp() { return MyLoading::Instance->Covers(); }

    // Taps the shown object and records every frame of the next seconds.
    static std::vector<Moment> TapAndWatch(const char* name, float seconds) {
        std::vector<Moment> frames;
        int loads = 0;
        // The handler holds a reference to the local count, so it must be removed before this
        // function returns.
        const EventToken counting = SceneManager::sceneLoaded.Add([&](SceneInfo) { ++loads; });
        for (GameObject* go : FindAll(name))
            if (go->activeInHierarchy()) {
                // A tap that reaches nothing leaves the list empty, which the test reports as a
                // tap not taken.
                if (!Click(go)) break;
                // Recorded before any step, so the overlay must already be up in the frame of the
                // tap.
                frames.push_back({loads, OverlayUp()});
                for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) {
                    Step();
                    frames.push_back({loads, OverlayUp()});
                }
                break;
            }
        SceneManager::sceneLoaded.Remove(counting);
        return frames;
    }
};

TEST_P(OverlayFlow, CoversTheWholeChangeAndComesDownOnce) {
    Launch();
    ASSERT_TRUE(GetThere(GetParam().before));
    const std::vector<Moment> frames = TapAndWatch(GetParam().tap, 7);
    ASSERT_FALSE(frames.empty()) << GetParam().tap << " took no tap";
    // Index of the first frame that saw a scene load. The overlay must be up in every frame up to
    // and including it.
    std::size_t changed = 0;
    while (changed < frames.size() && frames[changed].loads == 0)
        ++changed;
    ASSERT_LT(changed, frames.size()) << "no scene change followed";
    for (std::size_t i = 0; i <= changed; ++i)
        ASSERT_TRUE(frames[i].overlayUp) << "down at frame " << i << " before the change";
    std::size_t down = changed;
    while (down < frames.size() && frames[down].overlayUp)
        ++down;
    ASSERT_LT(down, frames.size()) << "never came down";
    // Counted in frames: if the load shows in frame 40, the overlay must be down by frame 43.
    EXPECT_LE(down - changed, 3u) << "the new scene stayed covered";
    // The load count only grows, so asking for exactly 1 here also catches a second scene load,
    // even one hidden under the overlay.
    for (std::size_t i = down; i < frames.size(); ++i)
        ASSERT_FALSE(frames[i].overlayUp || frames[i].loads != 1)
            << "up again " << (i - changed) * Frame << " s after the change";
}

// NextButton appears twice because the result card uses the same object to go on after a win and
// to retry after a death.
INSTANTIATE_TEST_SUITE_P(RealScenes, OverlayFlow,
                         ::testing::Values(Flow{"LevelButton", Before::Map, "mapLevelButton"},
                                           Flow{"Next", Before::Won, "NextButton"},
                                           Flow{"Back", Before::Won, "BackButton"},
                                           Flow{"Retry", Before::Died, "NextButton"},
                                           Flow{"PausePopupMainMenu", Before::Paused,
                                                "PrivacyButton"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
