/*
 * Drives the campaign map in the loaded menu with a small hand-made campaign of five episodes. The
 * fixture loads it, shows the map and lets a frame pass; the tests then read the cells and level
 * buttons built from it, or tap them. A tap on an open level is followed through the loading
 * overlay into the test level's scene. Two further tests use the plain menu fixture and the
 * configured campaign. Tests that need different data load the menu a second time, which replaces
 * the cells, so cell pointers must be fetched again after that.
 */
#include "game/screens/Map/MapCellComponent.hpp"
#include "game/screens/Map/MapWidget.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/state/Prefs.hpp"

#include "engine/platform/Resources.hpp"
#include "engine/ui/FocusFrame.hpp"

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/support/DrawnOver.hpp"
#include "game/support/MenuFixture.hpp"

namespace {

Level MakeLevel(int id, bool unlocked, bool completed) {
    Level level;
    level.Id = id;
    level.levelTarget = 3;
    // Points at the fixture's test scene, so a started level can be recognised by its build index.
    level.levelSceneIndex = MenuFixture::TestLevelIndex;
    level.isUnlocked = unlocked;
    level.isCompleted = completed;
    level.time = 60;
    return level;
}

Episode MakeEpisode(int id, bool unlocked, std::vector<Level> levels, int currentLevel = 0) {
    Episode episode;
    episode.Id = id;
    // The locked text shows this number as it stands, while titles show Id + 1. Episode 1 is
    // therefore titled "Episode 2" and asks for "Episode 1 Level 5".
    episode.unlockEpisode = id;
    episode.unlockLevel = 5;
    episode.isUnlocked = unlocked;
    episode.currentLevel = currentLevel;
    episode.levels = std::move(levels);
    return episode;
}

// 0: 1-1 completed, 1-2 current, 1-3 locked. 1: locked, opened by Episode 1 Level 5.
// 2: all done. 3: locked. 4: open; its picture is hidden from the assets by the test that needs it.
std::vector<Episode> ExampleCampaign() {
    return {MakeEpisode(
                0, true,
                {MakeLevel(0, true, true), MakeLevel(1, true, false), MakeLevel(2, false, false)},
                1),
            MakeEpisode(1, false, {MakeLevel(0, false, false), MakeLevel(1, false, false)}),
            MakeEpisode(2, true, {MakeLevel(0, true, true), MakeLevel(1, true, true)}, 1),
            MakeEpisode(3, false, {MakeLevel(0, false, false)}),
            MakeEpisode(4, true, {MakeLevel(0, true, false)})};
}

class Map : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        LoadMenu("", ExampleCampaign());
        MapWidget::Instance->Show();
        Step();
    }
    // Cells follow the order of the episodes, so the index is also the episode's Id. Past the last
    // cell the result is null, and the helpers below use it unchecked.
    static MapCellComponent* Cell(int index) {
        Transform* content = MapWidget::Instance->mapScrollContent->transform;
        if (index >= content->childCount()) return nullptr;
        return content->GetChild(index)->gameObject->GetComponent<MapCellComponent>();
    }
    // Works for open episodes; a locked one has no level components, and at() would throw.
    static GameObject* LevelButton(int cell, int level) {
        return Cell(cell)
            ->MapLevels.at(static_cast<std::size_t>(level))
            ->mapLevelButton->gameObject;
    }
    // Each cell is a copy of one template, so the same names occur in all of them. The match is
    // the object that sits under the wanted cell.
    static GameObject* FindBelowCell(int cell, std::string_view name) {
        for (GameObject* go : FindAll(name))
            if (go->transform->IsChildOf(Cell(cell)->transform)) return go;
        return nullptr;
    }
    // A tap toggles the list, so a second call closes it again.
    static void OpenLevels(int cell) { ASSERT_TRUE(Click(Cell(cell)->MapCell->gameObject)); }
};

TEST_F(Map, HasOneCellPerEpisodeInOrderNamedAfterTheTemplate) {
    Transform* content = MapWidget::Instance->mapScrollContent->transform;
    ASSERT_EQ(content->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(content->GetChild(i)->gameObject->name, "EpisodeTemplate");
        EXPECT_EQ(Cell(i)->episode.Id, i);
        EXPECT_EQ(Cell(i)->EpisodeNameText->text, "Episode " + std::to_string(i + 1));
    }
}

// The level is a zero-based index, while the text counts from 1. A completed level and the current
// one both react; the locked one does not.
struct LevelCase {
    int level;
    const char* text;
    bool completed, current, locked, reacts;
};

class MapLevels : public Map, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MapLevels, ShowTheirStateAndReactOnlyWhenOpen) {
    const LevelCase& c = GetParam();
    ASSERT_EQ(Cell(0)->MapLevels.size(), 3u);
    MapLevelComponent* level = Cell(0)->MapLevels[static_cast<std::size_t>(c.level)];
    EXPECT_EQ(level->gameObject->name, "LevelTemplate");
    EXPECT_EQ(level->LevelText->text, c.text);
    EXPECT_EQ(level->LevelNo, c.level);
    EXPECT_EQ(level->completedLevelObject->activeSelf(), c.completed);
    EXPECT_EQ(level->CurrentLevelObject->activeSelf(), c.current);
    EXPECT_EQ(level->LockedLevelObject->activeSelf(), c.locked);
    EXPECT_EQ(level->mapLevelButton->interactable, c.reacts);
    EXPECT_EQ(level->rect.get(), RectTransform::On(level->mapLevelButton->gameObject));

    OpenLevels(0);
    Step();
    // The result is not checked, since the locked level's button is expected to refuse the click.
    Click(level->mapLevelButton->gameObject);
    EXPECT_EQ(IsShown("MapWidgetRoot"), !c.reacts) << "a level that starts takes the map away";
    // Long enough for the loading sequence to reach its scene change. For the locked level the
    // same wait shows that nothing was started late.
    StepSeconds(2.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, c.reacts ? TestLevelIndex : MenuIndex);
}

INSTANTIATE_TEST_SUITE_P(FirstEpisode, MapLevels,
                         ::testing::Values(LevelCase{0, "1-1", true, false, false, true},
                                           LevelCase{1, "1-2", false, true, false, true},
                                           LevelCase{2, "1-3", false, false, true, false}));

TEST_F(Map, TheCurrentLevelsMarkIsNotTakenForTheKeyboardsFocusFrame) {
    const MapLevelComponent* level = Cell(0)->MapLevels[1];
    ASSERT_TRUE(level->CurrentLevelObject->activeSelf());
    const auto* mark = level->CurrentLevelObject->GetComponent<Image>();
    const Rect marked = RectTransform::On(mark->gameObject)->GetScreenRect();
    const Rect button = RectTransform::On(level->mapLevelButton->gameObject)->GetScreenRect();
    // A badge inside the button, where the frame goes round it; and a colour of its own.
    EXPECT_LT(marked.width * marked.height, 0.2f * button.width * button.height);
    EXPECT_TRUE(button.Contains(marked.center()));
    const Color frame = FocusFrame::FrameColor;
    // Adds up the differences of the three colour channels. Small shifts do not count as a colour
    // of its own: 0.1 in each channel makes 0.3 and fails.
    EXPECT_GT(std::abs(mark->color.r - frame.r) + std::abs(mark->color.g - frame.g) +
                  std::abs(mark->color.b - frame.b),
              0.5f);
}

TEST_F(Map, OpenEpisodeShowsItsProgressAndPicture) {
    MapCellComponent* cell = Cell(0);
    EXPECT_TRUE(cell->MapProgressObject->activeSelf());
    EXPECT_FALSE(cell->LockedInfoObject->activeSelf());
    EXPECT_FALSE(cell->LockedRewardedEpisodeNoVideoButton->gameObject->activeSelf());
    // One of three levels is completed. The text shows that share with seven significant digits,
    // while whole values such as 100 and 0 carry no decimals.
    EXPECT_FLOAT_EQ(cell->progressFillImage->fillAmount(), 1.0f / 3);
    EXPECT_EQ(cell->ProgressValueText->text, "Completed\n33.33333%");
    EXPECT_EQ(cell->episodeImage->spritePath, "Episodes/0");
    EXPECT_EQ(Cell(2)->ProgressValueText->text, "Completed\n100%");
    EXPECT_FLOAT_EQ(Cell(2)->progressFillImage->fillAmount(), 1.0f);
    EXPECT_EQ(Cell(4)->ProgressValueText->text, "Completed\n0%");
}

TEST_F(Map, LockedEpisodeSaysWhatOpensItAndIgnoresTaps) {
    MapCellComponent* cell = Cell(1);
    EXPECT_TRUE(cell->LockedInfoObject->activeSelf());
    EXPECT_FALSE(cell->MapProgressObject->activeSelf());
    EXPECT_EQ(cell->EpisodeUnlockInfoText->text, "Complete Episode 1 Level 5");
    EXPECT_TRUE(cell->MapLevels.empty());
    EXPECT_EQ(cell->LevelsScrollContent->transform->childCount(), 0);
    // The cell has no click handler at all, so the tap below has nothing to call, and no level
    // buttons were built for it.
    EXPECT_EQ(cell->MapCell->onClick.GetListenerCount(), 0u);
    Click(cell->MapCell->gameObject);
    EXPECT_FALSE(cell->MapLevelsObject->activeSelf());
}

TEST_F(Map, TappingAnOpenEpisodeTwiceOpensAndClosesItsLevels) {
    MapCellComponent* cell = Cell(0);
    // The list must start closed, or the two taps would prove the opposite order.
    ASSERT_FALSE(cell->MapLevelsObject->activeSelf());
    OpenLevels(0);
    EXPECT_TRUE(cell->MapLevelsObject->activeSelf());
    OpenLevels(0);
    EXPECT_FALSE(cell->MapLevelsObject->activeSelf());
}

// Looks at the hint closed, open and closed again, so hiding it for good would fail as well.
TEST_F(Map, TheOpenLevelListHidesTheHintBeneathIt) {
    const GameObject* hint = FindBelowCell(0, "LevelsHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(DrawnOver::Seen(hint));
    OpenLevels(0);
    Step();
    EXPECT_FALSE(DrawnOver::Seen(hint)) << "the hint shows through the level buttons";
    OpenLevels(0);
    Step();
    EXPECT_TRUE(DrawnOver::Seen(hint));
}

TEST_F(Map, AMissingPictureLeavesTheImageEmptyAndFillsTheRest) {
    // An assets folder that holds every picture but the fifth episode's.
    const std::filesystem::path realRoot = Resources::Root();
    // The process id keeps test programs running side by side out of each other's folder.
    const std::filesystem::path partial = std::filesystem::temp_directory_path() /
                                          ("tarnvale-map-assets-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left, because the copy below reports an
    // error on files that already exist.
    std::filesystem::remove_all(partial);
    std::filesystem::copy(realRoot, partial, std::filesystem::copy_options::recursive);
    std::filesystem::remove(partial / "Episodes" / "4.png");
    // Set before the menu is loaded again, so that the new cells look for their pictures in the
    // partial folder.
    Resources::SetRoot(partial);
    LoadMenu("", ExampleCampaign());
    MapWidget::Instance->Show();
    Step();

    MapCellComponent* cell = Cell(4);
    EXPECT_EQ(cell->episodeImage->spritePath, "");
    EXPECT_EQ(cell->EpisodeNameText->text, "Episode 5");
    EXPECT_EQ(cell->MapLevels.size(), 1u);
    EXPECT_EQ(cell->MapLevels[0]->LevelText->text, "5-1");
    // A picture that does exist still loads, so the empty one comes from the missing file and not
    // from a bad root.
    EXPECT_EQ(Cell(0)->episodeImage->spritePath, "Episodes/0");

    // The root is shared by the whole process and must go back for later tests, before the partial
    // folder is deleted. The checks above are EXPECTs, so a failed one still reaches these lines.
    Resources::SetRoot(realRoot);
    std::filesystem::remove_all(partial);
}

TEST_F(Map, SaysTheCampaignIsCompleteOnlyOnceItsLastLevelIsWon) {
    EXPECT_FALSE(IsShown("CampaignCompleteText"));
    std::vector<Episode> done = ExampleCampaign();
    // This is level 5-1. Levels 1-2 and 1-3 and the locked episodes stay unfinished, so the
    // message depends on the last level alone.
    done.back().levels.back().isCompleted = true;
    LoadMenu("", done);
    MapWidget::Instance->Show();
    Step();
    EXPECT_TRUE(IsShown("CampaignCompleteText"));
    EXPECT_EQ(TextOf("CampaignCompleteText"), "Campaign complete!");
}

TEST_F(Map, ALevelButtonStartsTheLevelBehindTheOverlayOnceForADoubleTap) {
    OpenLevels(0);
    Step();
    ASSERT_TRUE(Click(LevelButton(0, 1)));
    EXPECT_TRUE(MyLoading::Instance->loadingPanel->activeSelf());
    EXPECT_FALSE(IsShown("MapWidgetRoot"));
    EXPECT_FALSE(IsShown("HomeScreenWidgetRoot"));
    EXPECT_FALSE(IsShown("LoadingWidgetRoot")) << "the overlay is the one cover";
    EXPECT_FALSE(IsShown("topBarWidget"));
    EXPECT_EQ(GameManager::Instance->currentEpisode.Id, 0);
    EXPECT_EQ(GameManager::Instance->currentLevel.Id, 1);
    // The second tap of a double tap, arriving before the map is gone.
    Cell(0)->OnLevelClicked(0);
    // The second tap asks for level 0, not level 1 again. Had it been accepted, the counter would
    // have moved on and the current level would have become 0.
    EXPECT_EQ(MyLoading::Instance->loadingPanelSpriteCounter, 1);
    EXPECT_EQ(GameManager::Instance->currentLevel.Id, 1);
    StepSeconds(2.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, TestLevelIndex);
    // The overlay may still be up when the scene changes, so the level gets time of its own to
    // take it down.
    StepSeconds(2.5f);
    EXPECT_FALSE(MyLoading::Instance->loadingPanel->activeSelf())
        << "the level's hider takes down what the sequence left up";
}

TEST_F(Map, ALockedLevelNeverStarts) {
    // Calls the handler directly, past the button that would refuse the click. Level 2 is locked
    // and 7 lies beyond the three levels; neither may start anything.
    Cell(0)->OnLevelClicked(2);
    Cell(0)->OnLevelClicked(7);
    StepSeconds(2.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, MenuIndex);
    EXPECT_FALSE(MyLoading::Instance->loadingPanel->activeSelf());
    EXPECT_TRUE(IsShown("MapWidgetRoot"));
}

TEST_F(MenuFixture, EveryMapStartWritesTheTwoUnreadKeys) {
    // Both keys are given other values before each load, and the second round shows that the write
    // is not limited to the first start.
    for (int load = 0; load < 2; ++load) {
        Prefs::MapCompletedLevel.Set(1);
        Prefs::MapLevelLocked.Set(true);
        LoadMenu();
        EXPECT_EQ(Prefs::MapCompletedLevel.Get(), 5) << "load " << load;
        // Reads the raw key with -1 as the default, so a key that was never written is told apart
        // from a stored false.
        EXPECT_EQ(PlayerPrefs::GetInt(std::string(Prefs::MapLevelLocked.name), -1), 0)
            << "load " << load;
    }
}

TEST_F(MenuFixture, MapOfTheConfiguredCampaignHasACellPerEpisode) {
    LoadMenu();
    EXPECT_EQ(MapWidget::Instance->mapScrollContent->transform->childCount(),
              static_cast<int>(GameManager::Instance->episodes.size()));
}

} // namespace
