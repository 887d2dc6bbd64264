/*
 * Builds the campaign map's object tree in code and wires the parts into the widgets' fields.
 * Build makes the MapWidget on a holder, then the hidden panel with its title and sideways episode
 * list, and last an inactive pair of templates. The level template is built before the episode
 * template, which keeps a reference to it. No cells are made here: MapWidget copies the episode
 * template for each episode, and an open cell copies the level template for each of its levels.
 */
#include "game/screens/Map/MapScreen.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ScrollHint.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/widgets/MenuStyle.hpp"

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 CellSize{360, 500};
constexpr Vector2 LevelSize{100, 68};
// The level list, its hint and the locked text are inset from this height and follow it when it
// changes. The gauge and the percentage use fixed offsets of -200 and -186 instead, so they have
// to be moved by hand.
constexpr float PictureHeight = 170;
constexpr Color CurrentLevelTint = Color::Hex(0x4fd1c5);

MapLevelComponent* BuildLevelTemplate(Transform* templates) {
    GameObject* root = Element("LevelTemplate", templates, Place::Centered({0, 0}, LevelSize));
    auto* level = root->AddComponent<MapLevelComponent>();
    // The margin of 4 makes the button 92 by 60 inside the 100 by 68 root.
    level->mapLevelButton =
        PlainButton("mapLevelButton", root->transform, Place::Fill(4), S::Secondary);
    Transform* button = level->mapLevelButton->transform;
    // A filled badge in the corner, in a colour of its own: never taken for the keyboard's
    // yellow frame round a button.
    Image* current = Panel("CurrentLevelObject", root->transform,
                           Place::At({1, 1}, {-4, -4}, {20, 20}), CurrentLevelTint);
    // The badge lies over the button's corner, so it must not catch the taps meant for the button.
    current->raycastTarget = false;
    Label("CurrentLevelMark", current->transform, Place::Fill(), "\u25B6", 13,
          TextAnchor::MiddleCenter, S::TextDark)
        ->raycastTarget = false;
    level->CurrentLevelObject = current->gameObject;
    // The lowest 20 units are kept for the DONE or LOCKED caption; the number is centred in what
    // remains.
    level->LevelText = Label("LevelText", button, Place::Inset(0, 0, 2, 20), "1-1",
                             S::ButtonSize - 2, TextAnchor::MiddleCenter, S::TextLight);
    level->LevelText->fontStyle = FontStyle::Bold;
    Image* done = Panel("completedLevelObject", button, Place::BottomBand(18, 3), S::Positive);
    done->raycastTarget = false;
    Label("CompletedText", done->transform, Place::Fill(), "DONE", 13);
    level->completedLevelObject = done->gameObject;
    // Made last among the button's children, so the veil is drawn over the number as well.
    Image* locked = Panel("LockedLevelObject", button, Place::Fill(), S::LockedVeil);
    locked->raycastTarget = false;
    Label("LockedText", locked->transform, Place::BottomBand(20, 2), "LOCKED", 13,
          TextAnchor::MiddleCenter, S::TextDim);
    level->LockedLevelObject = locked->gameObject;
    return level;
}

void BuildCellProgress(MapCellComponent* cell, Transform* root) {
    GameObject* progress = Element("MapProgressObject", root, Place::Fill());
    cell->MapProgressObject = progress;
    // In the level list's place while the list is closed; the open list covers it.
    Label("LevelsHint", progress->transform, Place::Inset(20, 20, PictureHeight + 90, 30),
          "Pick the picture\nto choose a level", S::BodySize, TextAnchor::MiddleCenter, S::TextDim);
    cell->progressFillImage = Gauge("ProgressTrack", "progressFillImage", progress->transform,
                                    Place::At({0, 1}, {20, -200}, {170, 22}), S::Muted, S::Accent);
    cell->ProgressValueText =
        Label("ProgressValueText", progress->transform, Place::At({1, 1}, {-20, -186}, {140, 52}),
              "Completed\n0%", S::SmallSize, TextAnchor::MiddleRight, S::TextLight);
}

// Shares the space below the picture with MapProgressObject. Both exist in every cell, and
// MapCellComponent shows one and hides the other according to the episode's lock.
void BuildCellLocked(MapCellComponent* cell, Transform* root) {
    GameObject* locked =
        Element("LockedInfoObject", root, Place::Inset(10, 10, PictureHeight + 20, 10));
    cell->LockedInfoObject = locked;
    Label("LockedTitle", locked->transform, Place::TopBand(50, 30), "LOCKED", S::HeadingSize,
          TextAnchor::MiddleCenter, S::Danger)
        ->fontStyle = FontStyle::Bold;
    // Stays empty until ShowLocked writes the episode's own condition.
    cell->EpisodeUnlockInfoText =
        Label("EpisodeUnlockInfoText", locked->transform, Place::TopBand(70, 90), "", S::BodySize,
              TextAnchor::MiddleCenter, S::TextLight);
    cell->LockedRewardedEpisodeNoVideoButton = TextButton(
        "LockedRewardedEpisodeNoVideoButton", locked->transform,
        Place::At({0.5f, 0}, {0, 30}, {260, 56}), "Keep playing to unlock", S::Muted, S::SmallSize);
    // A sign, not an action.
    cell->LockedRewardedEpisodeNoVideoButton->interactable = false;
}

MapCellComponent* BuildEpisodeTemplate(Transform* templates, MapLevelComponent* levelTemplate) {
    Image* root =
        Panel("EpisodeTemplate", templates, Place::Centered({0, 0}, CellSize), S::PanelRaised);
    auto* cell = root->gameObject->AddComponent<MapCellComponent>();
    // The level template stands beside the episode template, not inside it, so copying a cell does
    // not copy the template along; the cells share the one.
    cell->LevelTemplate = levelTemplate;
    Transform* t = root->transform;

    cell->MapCell = PlainButton("MapCell", t, Place::TopBand(PictureHeight, 10), S::Muted);
    // The width here is relative to the parent across which the band is stretched: -20 leaves 340
    // of the cell's 360, 10 on either side.
    RectOf(cell->MapCell->gameObject)->sizeDelta = {-20, PictureHeight};
    cell->episodeImage =
        Panel("episodeImage", cell->MapCell->transform, Place::Fill(), Color::white());
    // The picture and the name strip cover the MapCell button, so both are taken out of hit
    // testing and a tap on them opens the level list.
    cell->episodeImage->raycastTarget = false;
    Image* strip = Panel("EpisodeNameStrip", cell->MapCell->transform, Place::BottomBand(44),
                         Color::black().WithAlpha(0.55f));
    strip->raycastTarget = false;
    cell->EpisodeNameText = Label("EpisodeNameText", strip->transform, Place::Inset(14, 14, 0, 0),
                                  "", S::ButtonSize, TextAnchor::MiddleLeft, S::TextLight);
    cell->EpisodeNameText->fontStyle = FontStyle::Bold;

    BuildCellProgress(cell, t);
    BuildCellLocked(cell, t);

    // Solid, so the hint beneath does not show through the level buttons.
    Image* levels =
        Panel("MapLevelsObject", t, Place::Inset(10, 10, PictureHeight + 70, 10), S::PanelSolid);
    levels->raycastTarget = false;
    cell->MapLevelsObject = levels->gameObject;
    GameObject* content = Element("LevelsScrollContent", levels->transform, Place::Fill(6));
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = LevelSize;
    grid->spacing = {10, 8};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Three buttons and two gaps take 3 × 100 + 2 × 10 = 320, which fits the 328 left by the
    // cell's 360 after insets of 10 and 6 on each side. A wider LevelSize or a fourth column would
    // not fit.
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::UpperCenter;
    cell->LevelsScrollContent = content;
    // Closed until the player taps the picture.
    levels->gameObject->SetActive(false);
    return cell;
}

GameObject* BuildEpisodeList(Transform* root) {
    const auto episodes = ScrollView<HorizontalLayoutGroup>("MapScrollView", "mapScrollContent",
                                                            root, Place::Inset(40, 40, 100, 30),
                                                            Color::clear(), ScrollAxis::Horizontal);
    episodes.layout->spacing = 24;
    episodes.layout->childAlignment = TextAnchor::MiddleLeft;
    // Over the right edge of the list while more episodes lie beyond it.
    Image* more = Panel("MoreEpisodesHint", root, Place::At({1, 0.5f}, {-20, -35}, {44, 120}),
                        S::Backdrop.WithAlpha(0.8f));
    more->raycastTarget = false;
    Label("MoreEpisodesMark", more->transform, Place::Fill(), "\u25B6", S::HeadingSize,
          TextAnchor::MiddleCenter, S::Accent)
        ->raycastTarget = false;
    auto* hint = episodes.scroll->gameObject->AddComponent<ScrollHint>();
    hint->scroll = episodes.scroll;
    hint->hint = more->gameObject;
    return episodes.content();
}
} // namespace

namespace MapScreen {

MapWidget* Build(Transform* canvas) {
    GameObject* holder = Element("MapWidget", canvas, Place::Fill());
    auto* map = holder->AddComponent<MapWidget>();
    // Only this panel is switched on and off. The widget itself sits on the holder, which stays
    // active, so its Start can fill the list while the map is still hidden.
    Image* root =
        Panel("MapWidgetRoot", holder->transform, Place::Inset(0, 0, S::TopBarHeight, 0), S::Panel);
    map->MapWidgetRoot = root->gameObject;
    map->backButton =
        TextButton("backButton", root->transform, Place::At({0, 1}, {40, -24}, {160, 56}), "Back",
                   S::Secondary, S::ButtonSize);
    root->gameObject->AddComponent<FocusScope>()->backButton = map->backButton;
    Label("MapTitle", root->transform, Place::TopBand(56, 24), "Campaign", S::TitleSize,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;
    map->CampaignCompleteText =
        Label("CampaignCompleteText", root->transform, Place::At({1, 1}, {-40, -24}, {380, 56}),
              "Campaign complete!", S::HeadingSize - 2, TextAnchor::MiddleRight, S::Accent);
    map->CampaignCompleteText->fontStyle = FontStyle::Bold;
    // MapWidget::Start decides whether the banner shows, from the game manager's campaign state.
    map->CampaignCompleteText->gameObject->SetActive(false);
    map->mapScrollContent = BuildEpisodeList(root->transform);

    // Copied once per episode and level; never shown themselves.
    GameObject* templates = Element("Templates", holder->transform, Place::Fill());
    map->EpisodeTemplate =
        BuildEpisodeTemplate(templates->transform, BuildLevelTemplate(templates->transform));
    templates->SetActive(false);
    root->gameObject->SetActive(false);
    return map;
}

} // namespace MapScreen
