/*
 * Runs short text scripts through ScriptRunner against a small menu built in code, and checks the
 * printed text, the exit status and the effect on the game. A script is parsed as a whole first;
 * then its lines run in order until one fails, the script ends or the game quits. Preferences,
 * time, input and the scene live outside the runner, so what one run changes is still there for
 * the next run in the same test. The kill tests add a listener that records each death the game
 * announces.
 */
#include "app/headless/ScriptRunner.hpp"

#include "app/AppFixture.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/InputMap.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/DefaultControls.hpp"
#include "kit/ads/AdsManager.hpp"
#include "kit/analytics/AnalyticsService.hpp"
#include "kit/shooter/CharacterDamage.hpp"
#include "kit/shooter/FPSPlayer.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// The status is 0 when the script ran to its end or was ended by a quit, and 1 when a line could
// not be parsed or failed.
struct Result {
    int status;
    std::string output;
};

struct ScriptRunnerTest : AppFixture {
    CapturingLogSink log;
    std::vector<std::string> shots;
    // What the shot callback gives back: while it is empty the runner prints that it wrote the
    // file, and any other text becomes the error of the shot line.
    std::string shotFailure;
    Canvas* canvas = nullptr;
    int playClicks = 0, shopClicks = 0;

    // The quit flag is static and would outlast a test, and a run ends as soon as the game has
    // asked to quit, so a flag left set would cut the next script short. The log lines are dropped
    // here so that a script's log command starts from nothing.
    void SetUp() override {
        AppFixture::SetUp();
        InputMap::SetDefaults(DefaultControls());
        Application::quitRequested = false;
        AnalyticsService::ClearRecord();
        log.lines.clear();
        canvas = MakeCanvas("Canvas");
        RectTransform* home = MakeRect("Home", canvas->transform, {640, 360}, {1280, 720});
        Button* play = MakeButton("PlayButton", home->transform, {640, 500}, {300, 80}, playClicks);
        // The tags matter to the tests: click-text, expect-text and dump go by the text as shown,
        // PLAY, and asking for the tagged form finds nothing.
        Label("Text", play->transform, "<b>PLAY</b>");
        Button* shop = MakeButton("ShopButton", home->transform, {640, 300}, {300, 80}, shopClicks);
        Label("Text", shop->transform, "SHOP");
    }
    void TearDown() override {
        Application::quitRequested = false;
        AppFixture::TearDown();
    }

    // The label lies over its button, so it is kept out of raycasts and a tap lands on the button
    // itself.
    static Text* Label(const std::string& name, Transform* parent, const std::string& text) {
        RectTransform* rt = MakeRect(name, parent, {150, 40}, {300, 80});
        auto* label = rt->gameObject->AddComponent<Text>();
        label->text = text;
        label->raycastTarget = false;
        return label;
    }

    // Parses and runs a script on a new runner, collecting what it prints. Paths of shots are
    // recorded in shots and no file is written.
    Result Run(const std::string& script) {
        std::ostringstream out;
        ScriptRunner runner(out, log, [this](const std::string& path) {
            shots.push_back(path);
            return shotFailure;
        });
        int status = runner.Run(ParseScript(script));
        return {status, out.str()};
    }
};

// Half a second at 60 frames a second is 30 frames, and with the 3 before them the counter must
// move by exactly 33. The count comes from the fixed step, so the speed of the machine cannot
// change it.
TEST_F(ScriptRunnerTest, FramesAndWaitsRunFixedFramesWithoutAClock) {
    auto before = Time::frameCount;
    Result r = Run("frames 3\nwait 0.5\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "ran 3 frames\nwaited 0.5 s (30 frames)\n");
    EXPECT_EQ(Time::frameCount - before, 33);
    EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60, 1e-6f);
}

// With the time scale at 0 game time stands still, so a wait measured in it would never end; 2
// seconds must still be 120 frames. The scale is global and is put back before the check.
TEST_F(ScriptRunnerTest, WaitingCountsRealTimeEvenWhileTheGameIsPaused) {
    Time::timeScale = 0;
    Result r = Run("wait 2\n");
    Time::timeScale = 1;
    EXPECT_EQ(r.output, "waited 2 s (120 frames)\n");
}

// Asking for a preference that does not exist prints absent and the script goes on, unlike
// deleting one, which fails the line.
TEST_F(ScriptRunnerTest, PreferencesAreReadWrittenListedAndDeleted) {
    Result r =
        Run("pref set Coins int 250\npref set Music string off\npref set Sensitivity float 0.5\n"
            "pref get Coins\npref get Nothing\nprefs\npref del Coins\npref get Coins\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "Coins\tint\t250\nMusic\tstring\toff\nSensitivity\tfloat\t0.5\n"
                        "Coins\tint\t250\nNothing\tabsent\n"
                        "Coins\tint\t250\nMusic\tstring\toff\nSensitivity\tfloat\t0.5\n"
                        "deleted Coins\nCoins\tabsent\n");
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "off");
}

// The first line's output stays in the text, so the message is searched for instead of compared
// whole. No "ran" may follow it, since the third line must not be reached.
TEST_F(ScriptRunnerTest, TheFirstFailureEndsTheRunWithItsLine) {
    Result r = Run("scene\npref del Missing\nframes 5\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("line 2: no preference Missing\n"), std::string::npos);
    EXPECT_EQ(r.output.find("ran"), std::string::npos);
}

// Both bad lines are reported in one go, each under its own number counted from 1. The first line
// is valid, yet Coins must not be set, because one unusable line stops the whole script.
TEST_F(ScriptRunnerTest, UnusableLinesStopTheScriptBeforeAnythingRuns) {
    Result r = Run("pref set Coins int 5\nfly away\nframes -2\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output,
              "line 2: unknown command fly\nline 3: frames needs a number of frames (1 or more)\n");
    EXPECT_FALSE(PlayerPrefs::HasKey("Coins"));
}

TEST_F(ScriptRunnerTest, ClickFindsButtonsByNameOrPathAndTapsThem) {
    struct Case {
        const char* script;
        int status;
        const char* output;
        int playClicks, shopClicks;
    };
    // A name has to match whole: Button and ayButton are both parts of PlayButton and still find
    // nothing. A path may leave out its leading part, as Home/ShopButton does without Canvas.
    const Case cases[] = {
        {"click PlayButton", 0, "clicked Canvas/Home/PlayButton\n", 1, 0},
        {"click Home/ShopButton", 0, "clicked Canvas/Home/ShopButton\n", 0, 1},
        {"click-text PLAY", 0, "clicked Canvas/Home/PlayButton\n", 1, 0},
        {"click-text SHOP", 0, "clicked Canvas/Home/ShopButton\n", 0, 1},
        {"click Button", 1, "line 1: no active button named Button\n", 0, 0},
        {"click ayButton", 1, "line 1: no active button named ayButton\n", 0, 0},
        {"click-text <b>PLAY</b>", 1, "line 1: no active button showing \"<b>PLAY</b>\"\n", 0, 0},
    };
    for (const Case& c : cases) {
        // The counters are shared by all cases, so they go back to zero before each run.
        playClicks = shopClicks = 0;
        Result r = Run(c.script);
        EXPECT_EQ(r.status, c.status) << c.script;
        EXPECT_EQ(r.output, c.output) << c.script;
        EXPECT_EQ(playClicks, c.playClicks) << c.script;
        EXPECT_EQ(shopClicks, c.shopClicks) << c.script;
    }
}

// The index counts from 0, so #2 is the third cell and #3 is already one past the end of three.
// Without an index the command refuses to choose and lists the path of each match.
TEST_F(ScriptRunnerTest, SeveralMatchesNeedAnIndexCountedInTreeOrder) {
    RectTransform* list = MakeRect("List", canvas->transform, {640, 100}, {1280, 100});
    int cellClicks[3] = {0, 0, 0};
    // The cells are centred at x 200, 500 and 800 and are 200 wide, so they do not overlap and a
    // tap on one cannot land on another.
    for (int i = 0; i < 3; ++i)
        MakeButton("WeaponCell", list->transform, {200.0f + 300 * i, 50}, {200, 80}, cellClicks[i]);
    Result ambiguous = Run("click WeaponCell");
    EXPECT_EQ(ambiguous.status, 1);
    EXPECT_EQ(ambiguous.output,
              "line 1: 3 buttons named WeaponCell: Canvas/List/WeaponCell, "
              "Canvas/List/WeaponCell, Canvas/List/WeaponCell (pick one with #K)\n");
    EXPECT_EQ(Run("click WeaponCell#2").status, 0);
    EXPECT_EQ(cellClicks[2], 1);
    EXPECT_EQ(cellClicks[0] + cellClicks[1], 0);
    Result tooFar = Run("click WeaponCell#3");
    EXPECT_EQ(tooFar.output, "line 1: #3 asked for, but only 3 buttons named WeaponCell\n");
}

TEST_F(ScriptRunnerTest, AButtonThePlayerCannotPressIsNotPressed) {
    GameObject::Find("Canvas/Home/ShopButton")->GetComponent<Button>()->interactable = false;
    Result off = Run("click ShopButton");
    EXPECT_EQ(off.output, "line 1: Canvas/Home/ShopButton is not interactable\n");
    // A popup's backdrop over the whole screen takes the tap.
    Canvas* popup = MakeCanvas("Popup", 5);
    // The popup's sorting order of 5 puts this image above the menu, and its 1280 by 720 covers
    // the menu's whole area. The error names what was hit, so a script's author can see what to
    // close first.
    MakeImage("Blocker", popup->transform, {640, 360}, {1280, 720});
    Result covered = Run("click PlayButton");
    EXPECT_EQ(covered.output, "line 1: Canvas/Home/PlayButton is covered by Popup/Blocker\n");
    EXPECT_EQ(playClicks + shopClicks, 0);
}

// Text is compared whole, so PLAY! is not satisfied by PLAY. Switching the button off hides its
// child label too, after which SHOP counts as not shown.
TEST_F(ScriptRunnerTest, ExpectTextComparesWhatLabelsShow) {
    EXPECT_EQ(Run("expect-text PLAY\nexpect-no-text PLAY!\n").output,
              "found \"PLAY\"\nno text shows \"PLAY!\"\n");
    Result missing = Run("expect-text QUIT");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.output, "line 1: no active text shows \"QUIT\"\n");
    Result present = Run("expect-no-text SHOP");
    EXPECT_EQ(present.output, "line 1: Canvas/Home/ShopButton/Text shows \"SHOP\"\n");
    GameObject::Find("Canvas/Home/ShopButton")->SetActive(false);
    EXPECT_EQ(Run("expect-no-text SHOP").status, 0);
}

// Home and Canvas carry no widget of their own and get no line. A button's line borrows the text
// of its label, which then appears again on its own line, and a filled image adds its fill amount.
TEST_F(ScriptRunnerTest, DumpListsEveryActiveWidgetInDrawingOrder) {
    GameObject::Find("Canvas/Home/ShopButton")->GetComponent<Button>()->interactable = false;
    Image* bar = MakeImage("HealthBar", canvas->transform, {100, 100}, {100, 10});
    bar->type = Image::Type::Filled;
    bar->SetFillAmount(0.25f);
    bar->spritePath = "UI/Panel";
    Result r = Run("dump");
    EXPECT_EQ(r.output, "Canvas/Home/PlayButton\tButton\tPLAY\n"
                        "Canvas/Home/PlayButton/Text\tText\tPLAY\n"
                        "Canvas/Home/ShopButton\tButton\tSHOP [disabled]\n"
                        "Canvas/Home/ShopButton/Text\tText\tSHOP\n"
                        "Canvas/HealthBar\tImage\tUI/Panel fill=0.25\n");
}

TEST_F(ScriptRunnerTest, DraggingMovesASlider) {
    RectTransform* rt = MakeRect("SensitivitySlider", canvas->transform, {640, 100}, {400, 40});
    auto* slider = rt->gameObject->AddComponent<Slider>();
    Result r = Run("drag SensitivitySlider 100 0");
    EXPECT_EQ(r.output, "dragged Canvas/SensitivitySlider by 100 0\n");
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f); // from the middle, a quarter of its length on
}

// Key names are taken in any case and printed in the layout's spelling, so w comes back as W. A
// press lasts beyond the end of its script until something releases it. For axis, the last word is
// the value and everything before it the name, which lets Mouse X contain a space.
TEST_F(ScriptRunnerTest, KeysGoThroughTheSameBindingsAsTheWindow) {
    Result r = Run("press w\nframes 1\n");
    EXPECT_EQ(r.output, "pressed W\nran 1 frames\n");
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_EQ(Run("release W\ntap Escape\nframes 1").status, 0);
    EXPECT_TRUE(Input::GetButtonDown("Pause"));
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_EQ(Run("press Hyperdrive").output, "line 1: unknown key Hyperdrive\n");
    EXPECT_EQ(Run("axis Mouse X 2").output, "axis Mouse X = 2\n");
}

TEST_F(ScriptRunnerTest, LogShowsTheLinesSinceTheLastLog) {
    Debug::Log("first");
    Debug::LogError("broken");
    EXPECT_EQ(Run("log\nlog").output, "info: first\nerror: broken\n(no log lines)\n");
}

// The quit line ends the run with status 0, so the frames after it print nothing. The time scale
// is put back before the checks because it is global.
TEST_F(ScriptRunnerTest, SceneTimescaleShotAndQuit) {
    SceneManager::SetBuildList({{"Menu", [] {}}, {"Level1", [] {}}});
    SceneManager::LoadSceneNow(1);
    Time::timeScale = 0.5f;
    Result r = Run("scene\ntimescale\nshot out/home.png\nquit\nframes 3\n");
    Time::timeScale = 1;
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "1\tLevel1\n0.5\nwrote out/home.png\nquit\n");
    EXPECT_EQ(shots, std::vector<std::string>{"out/home.png"});
    shotFailure = "could not write nowhere/x.png";
    EXPECT_EQ(Run("shot nowhere/x.png").output, "line 1: could not write nowhere/x.png\n");
}

// The quit comes from the button's own listener in the middle of the click, so the click is still
// reported and only the frames after it are dropped. This is a normal end, with status 0.
TEST_F(ScriptRunnerTest, TheRunEndsWhenTheGameQuits) {
    GameObject::Find("Canvas/Home/PlayButton")->GetComponent<Button>()->onClick.AddListener([] {
        Application::Quit();
    });
    Result r = Run("click PlayButton\nframes 5\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.output, "clicked Canvas/Home/PlayButton\nquit (the game asked to)\n");
}

struct KillCommandTest : ScriptRunnerTest {
    // One pair for each death, in order: whether the victim was good, then whether it was a
    // headshot.
    std::vector<std::pair<bool, bool>> kills;
    EventToken token;
    void SetUp() override {
        ScriptRunnerTest::SetUp();
        token = CharacterDamage::OnNPCKilled.Add([this](bool good, bool head) {
            kills.push_back({good, head});
        });
    }
    // The listener holds a pointer to this fixture while the event is static, so it must be
    // removed before the fixture goes; a later death would otherwise call into a destroyed object.
    void TearDown() override {
        CharacterDamage::OnNPCKilled.Remove(token);
        ScriptRunnerTest::TearDown();
    }
    static CharacterDamage* Enemy(const std::string& name, Vector3 at, bool good = false) {
        GameObject* go = GameObject::Create(name);
        go->transform->localPosition = at;
        auto* d = go->AddComponent<CharacterDamage>();
        d->good = good;
        return d;
    }
};

// The friend at distance 1 is the nearest of all but is passed over until good is asked for. Near,
// at 5, is dead after the first command, so the second must skip it and take Far at 20.
TEST_F(KillCommandTest, TheNearestLivingEnemyOfTheRightKindDies) {
    CharacterDamage* far = Enemy("Far", {0, 0, 20});
    CharacterDamage* near = Enemy("Near", {0, 0, 5});
    CharacterDamage* friendly = Enemy("Friend", {0, 0, 1}, true);
    EXPECT_EQ(Run("kill").output, "killed Near\n");
    EXPECT_TRUE(near->IsDead());
    EXPECT_EQ(Run("kill headshot").output, "killed Far (headshot)\n");
    EXPECT_TRUE(far->IsDead());
    EXPECT_FALSE(friendly->IsDead());
    EXPECT_EQ(Run("kill good").output, "killed Friend (good)\n");
    EXPECT_EQ(kills,
              (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}, {true, false}}));
}

// Measured from the origin the first enemy would win, 2 against 25. From the player at 30 the
// distances are 28 and 5, so the second one must die.
TEST_F(KillCommandTest, NearestIsMeasuredFromThePlayer) {
    GameObject* player = GameObject::Create("Player");
    player->transform->localPosition = {0, 0, 30};
    player->AddComponent<FPSPlayer>();
    Enemy("ByTheOrigin", {0, 0, 2});
    Enemy("ByThePlayer", {0, 0, 25});
    EXPECT_EQ(Run("kill").output, "killed ByThePlayer\n");
}

// The spawner only acts in Update, so the enemy can appear only if the command keeps running
// frames while it waits. The tolerance of 0.05 s is three frames, which shows that the kill
// follows the spawn almost at once.
TEST_F(KillCommandTest, WithNoEnemyYetItWaitsForOneToSpawn) {
    struct Spawner : Behaviour {
        float at = 3;
        void Update() override {
            if (Time::time >= at && !GameObject::Find("Spawned")) {
                GameObject* go = GameObject::Create("Spawned");
                go->AddComponent<CharacterDamage>();
                // Moves the next spawn out of reach, so a second enemy cannot appear once the
                // first object is gone.
                at = 1e9f;
            }
        }
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    Result r = Run("kill");
    EXPECT_EQ(r.output, "killed Spawned\n");
    EXPECT_NEAR(Time::time, 3, 0.05f);
}

TEST_F(KillCommandTest, WaitingForAnEnemyGivesUpAfterThirtySeconds) {
    Result r = Run("kill");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "line 1: no living enemy appeared within 30 s of game time\n");
    EXPECT_NEAR(Time::time, 30, 0.05f);
}

// The player starts with 100 points: 25 off leaves 75, and 80 more gives -5, since the figure is
// not held at zero.
TEST_F(KillCommandTest, HurtDamagesThePlayer) {
    EXPECT_EQ(Run("hurt 10").output, "line 1: no player in this scene\n");
    GameObject* go = GameObject::Create("Player");
    go->AddComponent<FPSPlayer>();
    EXPECT_EQ(Run("hurt 25").output, "player hit points 75\n");
    EXPECT_EQ(Run("hurt 80").output, "player hit points -5 (dead)\n");
}

// Ads and analytics each remember how far they have been read, so reading one does not use up the
// other's entries. After the click each prints only what the listener added. An event without a
// status shows a dash in that column.
TEST_F(ScriptRunnerTest, AdsAndAnalyticsPrintWhatCameSinceTheLastLook) {
    auto* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    ads->ShowBanner();
    ads->HideRectBanner();
    AnalyticsService::NewDesignEvent("Shop:Open");
    GameObject::Find("Canvas/Home/ShopButton")->GetComponent<Button>()->onClick.AddListener([ads] {
        ads->HideBanner();
        AnalyticsService::NewProgressionEvent(ProgressionStatus::Start, "Level1");
    });
    Result r = Run("ads\nads\nanalytics\nanalytics\nclick ShopButton\nads\nanalytics\n");
    EXPECT_EQ(r.output, "ShowBanner\nHideRectBanner\n(no ad requests)\n"
                        "design\t-\tShop:Open\n(no analytics events)\n"
                        "clicked Canvas/Home/ShopButton\nHideBanner\nprogression\tstart\tLevel1\n");
}
} // namespace
