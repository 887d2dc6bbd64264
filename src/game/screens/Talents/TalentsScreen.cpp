/*
 * Builds the talents screen in code and returns its TalentsWidget, closed. Build makes a holder
 * carrying the widget, then the root panel, and the helpers hang the grid, the upgrade panel and
 * the popups under that panel. On the way they store the objects they make in the widget, the
 * cells and TalentDetialBox, which work with those references later. The widget and the root have
 * to exist before the helpers run, and the root is switched off once everything is in place.
 */
#include "game/screens/Talents/TalentsScreen.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/data/TalentData.hpp"
#include "game/screens/Talents/TalentDetialBox.hpp"
#include "game/widgets/ClosePopupButton.hpp"
#include "game/widgets/MenuStyle.hpp"

#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 CellSize{200, 200};
constexpr Vector2 DetailSize{480, 264};
constexpr Vector2 LockedSize{340, 160};
// The popups open beside the tapped cell: their left edge a little past the cell's right one,
// their top level with the cell's, clear of the screen's title.
constexpr float PopupGapFromCellCentre = CellSize.x / 2 + 12;

// Each talent's emblem, a picture named after what it does.
std::string EmblemPicture(TalentEffect effect) {
    // With no default case a compiler can warn when a new effect has no picture here. A value
    // outside the list falls through to the empty path below.
    switch (effect) {
    case TalentEffect::HeadshotBonus:
        return "Talents/HeadshotBonus";
    case TalentEffect::MaxHealth:
        return "Talents/MaxHealth";
    case TalentEffect::ReloadSpeed:
        return "Talents/ReloadSpeed";
    case TalentEffect::RecoilControl:
        return "Talents/RecoilControl";
    case TalentEffect::HealthKit:
        return "Talents/HealthKit";
    case TalentEffect::MoveSpeed:
        return "Talents/MoveSpeed";
    }
    return "";
}

// Makes one talent's button with its emblem, captions and locked veil, and copies the talent's
// data into the cell component. The number only goes into the object's name; saveKey is what ties
// the cell to its stored level. Both captions are built empty.
GridCellComponent* BuildCell(int number, const TalentCellData& data, Transform* grid) {
    Button* button = PlainButton("TalentCell" + std::to_string(number), grid,
                                 Place::Centered({0, 0}, CellSize), S::PanelRaised);
    auto* cell = button->gameObject->AddComponent<GridCellComponent>();
    cell->button = button;
    cell->saveKey = data.saveKey;
    cell->talentLevels = data.levels;
    cell->unlockCombatLevel = data.unlockCombatLevel;
    Transform* t = button->transform;
    Image* emblem = Panel("Emblem", t, Place::At({0.5f, 1}, {0, -22}, {96, 96}), S::Accent);
    // The emblem, its mark and the veil cover parts of the button, so they ignore touches and let
    // them reach the button beneath.
    emblem->raycastTarget = false;
    Image* mark = Panel("EmblemMark", emblem->transform, Place::Fill(), Color::white());
    mark->spritePath = EmblemPicture(data.effect);
    mark->raycastTarget = false;
    cell->titleText = Label("titleText", t, Place::BottomBand(30, 40), "", S::BodySize,
                            TextAnchor::MiddleCenter, S::TextLight);
    cell->titleText->fontStyle = FontStyle::Bold;
    cell->levelText = Label("levelText", t, Place::BottomBand(26, 12), "", S::SmallSize,
                            TextAnchor::MiddleCenter, S::TextDim);
    // The veil fills the whole cell. It must not take touches, or a locked talent could not be
    // tapped at all.
    Image* locked = Panel("Locked", t, Place::Fill(), S::LockedVeil);
    locked->raycastTarget = false;
    cell->Locked = locked->gameObject;
    return cell;
}

void BuildGrid(TalentsWidget* talents, Transform* root) {
    // The size fits three columns and two rows exactly: 3 x 200 + 2 x 30 = 660 wide and 2 x 200 +
    // 20 = 420 high. A seventh talent would start a third row outside this area.
    GameObject* grid = Element("TalentGrid", root, Place::At({0, 1}, {40, -84}, {660, 420}));
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = CellSize;
    layout->spacing = {30, 20};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    const std::vector<TalentCellData> cells = TalentCells();
    // The list keeps the order of TalentCells, and it is this list the upgrade draw picks from.
    for (std::size_t i = 0; i < cells.size(); ++i)
        talents->talentsList.push_back(BuildCell(static_cast<int>(i), cells[i], grid->transform));
    // The marker hangs on the root, not on the grid, because the grid layout would arrange it as
    // one more cell. At 216 x 216 it reaches 8 past a cell on each side. It stays hidden until a
    // draw starts.
    GameObject* marker = OutlineFrame(
        "randomSelection", root, Place::Centered({0, 0}, CellSize + Vector2{16, 16}), 6, S::Accent);
    marker->SetActive(false);
    talents->randomSelection = marker;
}

// Builds the panel with the combat level, the upgrade count, the next price and the button. Its
// top offset of 84 and height of 420 repeat those of the grid so that the two line up; change them
// together. The texts that depend on progress start empty and are written by
// TalentsWidget::Refresh.
void BuildUpgradePanel(TalentsWidget* talents, Transform* root) {
    Image* panel =
        Panel("UpgradePanel", root, Place::At({1, 1}, {-40, -84}, {460, 420}), S::PanelRaised);
    Transform* t = panel->transform;
    talents->combatLevelText = Label("combatLevelText", t, Place::TopBand(104, 18), "",
                                     S::HeadingSize + 6, TextAnchor::MiddleCenter, S::Accent);
    talents->combatLevelText->fontStyle = FontStyle::Bold;
    talents->numTimeUpgradedText = Label("numTimeUpgradedText", t, Place::TopBand(30, 128), "",
                                         S::BodySize, TextAnchor::MiddleCenter, S::TextDim);
    Label("NextUpgradeCaption", t, Place::TopBand(26, 190), "NEXT UPGRADE", S::SmallSize,
          TextAnchor::MiddleCenter, S::TextDim);
    GameObject* cost = Element("CostRow", t, Place::TopBand(50, 218));
    Image* coin = Panel("CostCoin", cost->transform, Place::At({0.5f, 0.5f}, {-70, 0}, {40, 40}),
                        Color::white());
    coin->spritePath = "Menu/Coin";
    coin->raycastTarget = false;
    talents->upgradeCostText =
        Label("upgradeCostText", cost->transform, Place::At({0.5f, 0.5f}, {40, 0}, {160, 50}), "",
              S::HeadingSize, TextAnchor::MiddleLeft, S::TextLight);
    talents->upgradeCostText->fontStyle = FontStyle::Bold;
    talents->UpgradeButton =
        TextButton("UpgradeButton", t, Place::At({0.5f, 0}, {0, 48}, {300, 84}), "UPGRADE",
                   S::Accent, S::HeadingSize);
    CaptionOf(talents->UpgradeButton)->color = S::TextDark;
    // Starts with the ordinary hint; ShowUpgradeState replaces it while a draw runs or when no
    // talent can go up.
    talents->upgradeHintText =
        Label("UpgradeHint", t, Place::BottomBand(26, 12), TalentsWidget::DrawHint, S::SmallSize,
              TextAnchor::MiddleCenter, S::TextDim);
}

// A box that opens to the right of the point it is moved to.
Image* PopupBox(const std::string& name, Transform* parent, Vector2 size) {
    Place place = Place::Centered({0, 0}, size);
    // A pivot outside the box shifts it away from the point it is moved to. For the 480 x 264
    // detail box the pivot is (-112 / 480, 1 - 100 / 264), about (-0.23, 0.62): the left edge
    // lands 112 to the right of the cell's centre and the top edge 100 above it, level with the
    // cell's top. Dividing by the size gives the same offsets for the locked box.
    place.pivot = {-PopupGapFromCellCentre / size.x, 1 - CellSize.y / 2 / size.y};
    // Full alpha keeps the cells behind the box from showing through its text.
    Image* box = Panel(name, parent, place, S::PanelRaised.WithAlpha(1));
    auto* closer = box->gameObject->AddComponent<ClosePopupButton>();
    closer->button = TextButton("Close" + name, box->transform,
                                Place::At({1, 1}, {-8, -8}, {40, 40}), "X", S::Muted, S::BodySize);
    // The closer is told to close the very box it sits on.
    closer->popup = box->gameObject;
    box->gameObject->SetActive(false);
    return box;
}

// Makes one empty table entry, 32 high. Both x and top count from the box's upper left corner, and
// top is negative because y grows upwards.
Text* Cell(const std::string& name, Transform* box, float x, float top, float width,
           TextAnchor alignment, Color color) {
    return Label(name, box, Place::At({0, 1}, {x, top}, {width, 32}), "", S::BodySize, alignment,
                 color);
}

// Builds both popups under one holder that carries TalentDetialBox. The holder stays active and
// only the two boxes are switched, so the component remains reachable while both are closed.
void BuildPopups(Transform* root) {
    GameObject* holder = Element("TalentDetialBox", root, Place::Fill());
    auto* popups = holder->AddComponent<TalentDetialBox>();

    Image* detail = PopupBox("DetailBox", holder->transform, DetailSize);
    popups->rectTransform = RectOf(detail->gameObject);
    Transform* d = detail->transform;
    popups->TalentTitleText = Label("TalentTitleText", d, Place::TopBand(40, 14), "",
                                    S::HeadingSize, TextAnchor::MiddleCenter, S::TextLight);
    popups->TalentTitleText->fontStyle = FontStyle::Bold;
    popups->TalentDescriptionText = Label("TalentDescriptionText", d, Place::TopBand(30, 58), "",
                                          S::BodySize, TextAnchor::MiddleCenter, S::TextDim);
    // The columns must not overlap within the 480 of the box: titles run from 20 to 256, current
    // values from 260 to 360 and next values from 370 to 470. The rows start at 110, 160 and 210
    // below the top, so the last one ends at 242 of 264.
    constexpr float Col1 = 20, Col2 = 260, Col3 = 370, Narrow = 100, Wide = 236;
    const auto left = TextAnchor::MiddleLeft, centre = TextAnchor::MiddleCenter;
    popups->CurrentLevelText = Cell("CurrentLevelText", d, Col2, -110, Narrow, centre, S::TextDim);
    popups->NextLevelText = Cell("NextLevelText", d, Col3, -110, Narrow, centre, S::Accent);
    popups->CurrentLevelTalentTitleText =
        Cell("CurrentLevelTalentTitleText", d, Col1, -160, Wide, left, S::TextLight);
    popups->CurrentLevelTalentValueText =
        Cell("CurrentLevelTalentValueText", d, Col2, -160, Narrow, centre, S::TextLight);
    popups->NextLevelTalentValueText =
        Cell("NextLevelTalentValueText", d, Col3, -160, Narrow, centre, S::Accent);
    popups->CurrentLevelCombatTitleText =
        Cell("CurrentLevelCombatTitleText", d, Col1, -210, Wide, left, S::TextLight);
    popups->CurrentLevelCombatValueText =
        Cell("CurrentLevelCombatValueText", d, Col2, -210, Narrow, centre, S::TextLight);
    popups->NextLevelCombatValueText =
        Cell("NextLevelCombatValueText", d, Col3, -210, Narrow, centre, S::Accent);

    // This box has fixed texts, so TalentDetialBox needs only its object to move and show it.
    Image* locked = PopupBox("LockedObject", holder->transform, LockedSize);
    popups->LockedObject = locked->gameObject;
    Label("LockedTitle", locked->transform, Place::TopBand(44, 18), "LOCKED", S::HeadingSize,
          TextAnchor::MiddleCenter, S::Danger)
        ->fontStyle = FontStyle::Bold;
    Label("LockedHint", locked->transform, Place::TopBand(60, 70),
          "Raise your combat level\nto open this talent.", S::BodySize, TextAnchor::MiddleCenter,
          S::TextLight);
}
} // namespace

namespace TalentsScreen {

TalentsWidget* Build(Transform* canvas) {
    // The widget sits on the holder, not on the panel that Show and Hide switch. Closing the
    // screen therefore leaves the component active, and a draw in progress runs on to its end.
    GameObject* holder = Element("TalentsWidget", canvas, Place::Fill());
    auto* talents = holder->AddComponent<TalentsWidget>();
    talents->UpgradeCosts = TalentUpgradeCosts();
    // Opaque: the home screen stays open beneath it.
    Image* root = Panel("talentsWidget", holder->transform, Place::Inset(0, 0, S::TopBarHeight, 0),
                        S::PanelSolid);
    talents->talentsWidget = root->gameObject;
    Label("TalentsTitle", root->transform, Place::At({0, 1}, {40, -16}, {400, 56}), "TALENTS",
          S::TitleSize, TextAnchor::MiddleLeft, S::TextLight)
        ->fontStyle = FontStyle::Bold;
    talents->BackButton =
        TextButton("BackButton", root->transform, Place::At({0, 0}, {40, 24}, {200, 64}), "Back",
                   S::Secondary, S::ButtonSize);
    root->gameObject->AddComponent<FocusScope>()->backButton = talents->BackButton;
    BuildGrid(talents, root->transform);
    BuildUpgradePanel(talents, root->transform);
    BuildPopups(root->transform);
    // Closed only after the helpers have filled it; TalentsWidget::Show opens it.
    root->gameObject->SetActive(false);
    return talents;
}

} // namespace TalentsScreen
