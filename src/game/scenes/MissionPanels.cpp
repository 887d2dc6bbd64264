/*
 * Lays out the mission's interface on the level's canvas: the running counters, the briefing and
 * the result screen. The code creates the elements, gives them their starting text and stores
 * references in the handlers, through which the text can change later. BuildHud fills in a
 * TargetHandler the caller already has, while the other two create the handler they return. The
 * helpers at the top keep the boxes and the tally's columns alike.
 */
#include "game/scenes/MissionPanels.hpp"

#include "engine/core/Transform.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/InputMap.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/mission/KeepReplayButton.hpp"
#include "game/state/ShopWeapons.hpp"
#include "game/state/Utilities.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "kit/hud/HudInk.hpp"

namespace {
// The keys as the player has them, named as the keyboard prints them: "ZQSD move" on a
// French layout; on a touch screen, the thumbs' controls.
std::string ControlsLine() {
    // The touch controls, as the thumbs find them.
    if (Input::touchScreen)
        return "Left thumb walks, far up runs  -  drag to look  -  red fires, blue aims";
    // Find may return no action. An empty key then goes to KeyLabel, instead of a read through a
    // null pointer.
    auto key = [](const char* action) {
        const InputAction* bound = InputMap::Find(action);
        return InputMap::KeyLabel(bound ? bound->key : "");
    };
    std::string move;
    // Single letters run together and longer names are set apart: W, A, S, D gives "WASD", while
    // Up, Left, Down, Right gives "Up/Left/Down/Right". The slash depends on the label about to be
    // added, so a single letter after a long name gets none.
    for (const char* action : {"MoveForward", "MoveLeft", "MoveBack", "MoveRight"})
        move += (move.empty() || key(action).size() == 1 ? "" : "/") + key(action);
    const std::string weapons = std::to_string(ShopWeapons().size());
    // The short form needs both ends of the row to print their digit: with 7 weapons, Weapon1 must
    // read "1" and Weapon7 must read "7", which gives "1-7 weapons". Otherwise the line says
    // "number row". The keys between the ends are not compared.
    const bool digits = key("Weapon1") == "1" && key(("Weapon" + weapons).c_str()) == weapons;
    return move + " move  -  mouse aim  -  " + key("Fire1") + " fire  -  " + key("Reload") +
           " reload  -  " + (digits ? "1-" + weapons : "number row") + " weapons";
}

using namespace UiBuilder;
namespace S = MenuStyle;

constexpr int FigureSize = 54;

// A dark box with a small caption over a big figure; returns the figure.
Text* FigureBox(const std::string& boxName, const std::string& figureName, Transform* parent,
                const Place& place, const std::string& caption) {
    // The caption lies in a band near the top and the figure's inset starts at 28, so the big text
    // is centred in the space below the caption rather than in the whole box.
    Image* box = Panel(boxName, parent, place, HudPlate);
    box->raycastTarget = false;
    Label(boxName + "Caption", box->transform, Place::TopBand(26, 6), caption, S::SmallSize,
          TextAnchor::MiddleCenter, S::TextDim);
    Text* figure = Label(figureName, box->transform, Place::Inset(8, 8, 28, 4), "", FigureSize,
                         TextAnchor::MiddleCenter, S::TextLight);
    figure->fontStyle = FontStyle::Bold;
    return figure;
}

// One line of the tally: what, how many, how many coins.
void TallyRow(Transform* card, const std::string& what, float fromTop, Ref<Text>& count,
              Ref<Text>& reward, const std::string& countName, const std::string& rewardName) {
    // The columns are cut for the 840 wide result card, with the left and right insets given
    // first: the label runs from 70 to 380, the count from 380 to 540 and the reward from 560 to
    // 770.
    GameObject* row = Element(what + "Row", card, Place::TopBand(52, fromTop));
    Label(what + "Label", row->transform, Place::Inset(70, 460, 0, 0), what, S::HeadingSize,
          TextAnchor::MiddleLeft, S::TextDim);
    // count and reward are the caller's own fields, passed by reference, so these assignments are
    // what ties the result screen to its labels.
    count = Label(countName, row->transform, Place::Inset(380, 300, 0, 0), "0", S::HeadingSize,
                  TextAnchor::MiddleRight, S::TextLight);
    reward = Label(rewardName, row->transform, Place::Inset(560, 70, 0, 0), "0", S::HeadingSize,
                   TextAnchor::MiddleRight, S::Accent);
    count->fontStyle = reward->fontStyle = FontStyle::Bold;
}
} // namespace

namespace MissionPanels {

void BuildHud(Transform* canvas, TargetHandler* mission, const Briefing& briefing) {
    GameObject* hud = Element("MissionHud", canvas, Place::Fill());
    // The two boxes are 240 wide and centred 130 to either side of the middle, so they span -250
    // to -10 and 10 to 250 with a gap of 20.
    mission->PlayerKillsText =
        FigureBox("KillsBox", "PlayerKillsText", hud->transform,
                  Place::At({0.5f, 1}, {-130, -16}, {240, 104}), "TARGET KILLS");
    mission->TimmerText = FigureBox("TimerBox", "TimmerText", hud->transform,
                                    Place::At({0.5f, 1}, {130, -16}, {240, 104}), "TIME LEFT");
    // Starting values, so the boxes already show the right target and time before the mission
    // runs.
    mission->PlayerKillsText->text = "0/" + std::to_string(briefing.target);
    mission->TimmerText->text = Utilities::FloatToTime(briefing.seconds, "#00:00");
    // Without goodNpcs the strip is not made and EnemyKillsText is left untouched, so code that
    // uses that field must allow for it being unset.
    if (!briefing.goodNpcs) return;
    // As wide as both boxes with their gap, 500 units. The boxes end 16 + 104 = 120 below the top
    // edge, and the strip starts 8 further down.
    Image* strip = Panel("EnemyKillsBox", hud->transform,
                         Place::At({0.5f, 1}, {0, -128}, {500, 34}), HudPlate);
    strip->raycastTarget = false;
    mission->EnemyKillsText =
        Label("EnemyKillsText", strip->transform, Place::Fill(), "Enemy Kills: 0", S::SmallSize + 2,
              TextAnchor::MiddleCenter, S::TextLight);
}

// The handler sits on the holder and the visible panel is a child of it, so hiding
// PlayerTargetWidgit leaves the handler's own object active.
LevelTargetHandler* BuildBriefing(Transform* canvas, const Briefing& briefing) {
    GameObject* holder = Element("LevelTargetHandler", canvas, Place::Fill());
    auto* handler = holder->AddComponent<LevelTargetHandler>();
    Image* panel =
        Panel("PlayerTargetWidgit", holder->transform, Place::Fill(), S::Backdrop.WithAlpha(0.7f));
    handler->PlayerTargetWidgit = panel->gameObject;
    Image* card = Panel("BriefingCard", panel->transform, Place::Centered({0, 0}, {760, 460}),
                        S::PanelRaised);
    Transform* t = card->transform;
    // Bands are given as height and distance from the card's top: the title takes 30 to 94, the
    // place 96 to 130, the goal 160 to 210, the time 214 to 254 and the controls 272 to 302. The
    // button reaches 36 + 84 = 120 up from the bottom of the 460 high card, so it begins at 340. A
    // taller line of controls has 38 units to grow.
    Label("BriefingTitle", t, Place::TopBand(64, 30), briefing.title, S::TitleSize + 4,
          TextAnchor::MiddleCenter, S::Accent)
        ->fontStyle = FontStyle::Bold;
    Label("BriefingPlace", t, Place::TopBand(34, 96), briefing.place, S::BodySize,
          TextAnchor::MiddleCenter, S::TextDim);
    Label("BriefingGoal", t, Place::TopBand(50, 160),
          "Eliminate " + std::to_string(briefing.target) + " hostiles", S::TitleSize - 6,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;
    // Uses the same format as the timer box, so the time reads alike in both places.
    Label("BriefingTime", t, Place::TopBand(40, 214),
          "before the clock runs out: " + Utilities::FloatToTime(briefing.seconds, "#00:00"),
          S::HeadingSize - 4, TextAnchor::MiddleCenter, S::TextLight);
    Label("BriefingControls", t, Place::TopBand(30, 272), ControlsLine(), S::SmallSize,
          TextAnchor::MiddleCenter, S::TextDim);
    handler->playButton = TextButton("playButton", t, Place::At({0.5f, 0}, {0, 36}, {300, 84}),
                                     "PLAY", S::Accent, S::TitleSize - 8);
    CaptionOf(handler->playButton)->color = S::TextDark;
    panel->gameObject->AddComponent<FocusScope>()->defaultButton = handler->playButton;
    return handler;
}

// Title and result line start empty and the figures at 0; they are filled through the references
// stored in the handler. As in the briefing, the handler sits on the holder, outside the panel
// that is shown and hidden.
PlayerWonHandler* BuildResult(Transform* canvas) {
    GameObject* holder = Element("PlayerWonHandler", canvas, Place::Fill());
    auto* screen = holder->AddComponent<PlayerWonHandler>();
    // The whole screen, under the top bar too, so the HUD only shows dimmed beneath.
    Image* panel =
        Panel("PlayerWonWidgit", holder->transform, Place::Fill(), S::Backdrop.WithAlpha(0.85f));
    screen->PlayerWonWidgit = panel->gameObject;
    // Centred below the top bar.
    Image* card = Panel("ResultCard", panel->transform,
                        Place::Centered({0, -S::TopBarHeight / 2}, {840, 590}), S::PanelRaised);
    screen->ResultCard = card->rectTransform();
    Transform* t = card->transform;
    screen->PopupTitle = Label("PopupTitle", t, Place::TopBand(60, 14), "", S::TitleSize + 6,
                               TextAnchor::MiddleCenter, S::TextLight);
    screen->PopupTitle->fontStyle = FontStyle::Bold;
    screen->ResultLineText = Label("ResultLineText", t, Place::TopBand(28, 72), "", S::BodySize,
                                   TextAnchor::MiddleCenter, S::Accent);

    // These insets repeat those of the count and reward columns in TallyRow, which keeps each
    // heading flush right over its figures. Change them together.
    GameObject* header = Element("TallyHeader", t, Place::TopBand(28, 104));
    Label("CountHeader", header->transform, Place::Inset(380, 300, 0, 0), "COUNT", S::SmallSize,
          TextAnchor::MiddleRight, S::TextDim);
    Label("CoinsHeader", header->transform, Place::Inset(560, 70, 0, 0), "COINS", S::SmallSize,
          TextAnchor::MiddleRight, S::TextDim);
    // The rows are 52 high and start 54 apart, leaving 2 units between them. The last one ends at
    // 298 + 52 = 350, clear of the rule at 362; a fifth row would need the rule, the total and the
    // card's height moved.
    TallyRow(t, "Kills", 136, screen->PlayerKillsCountText, screen->PlayerKillsRewardText,
             "PlayerKillsCountText", "PlayerKillsRewardText");
    TallyRow(t, "Headshots", 190, screen->PlayerHeadshotKillsCountText,
             screen->PlayerHeadshotKillsRewardText, "PlayerHeadshotKillsCountText",
             "PlayerHeadshotKillsRewardText");
    TallyRow(t, "Bonus", 244, screen->PlayerBonusKillsCountText, screen->PlayerBonusKillsRewardText,
             "PlayerBonusKillsCountText", "PlayerBonusKillsRewardText");
    TallyRow(t, "Time Left", 298, screen->PlayerFinishTimeText, screen->PlayerFinishTimeRewardText,
             "PlayerFinishTimeText", "PlayerFinishTimeRewardText");

    Panel("TallyRule", t, Place::TopBand(2, 362), S::Muted)->raycastTarget = false;
    // The total ends at 376 + 70 = 446. The buttons begin at 590 - 34 - 84 = 472, so 26 units stay
    // free between them.
    GameObject* total = Element("TotalRow", t, Place::TopBand(70, 376));
    Label("TotalLabel", total->transform, Place::Inset(70, 460, 0, 0), "TOTAL", S::HeadingSize + 4,
          TextAnchor::MiddleLeft, S::TextLight)
        ->fontStyle = FontStyle::Bold;
    // The coin spans 726 to 770 and so ends level with the reward column. The total's right inset
    // of 128 stops the figure at 712, which leaves 14 units before the coin.
    Image* coin = Panel("TotalCoinIcon", total->transform, Place::At({1, 0.5f}, {-70, 0}, {44, 44}),
                        Color::white());
    coin->spritePath = "Menu/Coin";
    coin->raycastTarget = false;
    screen->PlayerTotalRewardText =
        Label("PlayerTotalRewardText", total->transform, Place::Inset(400, 128, 0, 0), "0",
              S::TitleSize + 8, TextAnchor::MiddleRight, S::Accent);
    screen->PlayerTotalRewardText->fontStyle = FontStyle::Bold;

    screen->BackButton = TextButton("BackButton", t, Place::At({0.5f, 0}, {-170, 34}, {300, 84}),
                                    "Back", S::Secondary, S::TitleSize - 8, "BackButtonText");
    screen->BackButtonText = CaptionOf(screen->BackButton);
    screen->NextButton = TextButton("NextButton", t, Place::At({0.5f, 0}, {170, 34}, {300, 84}),
                                    "Next", S::Accent, S::TitleSize - 8, "NextButtonText");
    // The caption is stored beside the button because its wording depends on the outcome, while
    // the button stays the same.
    screen->NextButtonText = CaptionOf(screen->NextButton);
    screen->NextButtonText->color = S::TextDark;
    // Where missions are recorded, this one's replay can be kept. It stands just right of the
    // card, level with Back and Next: inside, every band is taken by the title and the tally, and
    // the canvas is always wide enough beside the card.
    card->gameObject->AddComponent<KeepReplayButton>()->button =
        TextButton("KeepReplayButton", t, Place::At({1, 0}, {204, 52}, {180, 48}), "KEEP REPLAY",
                   S::Secondary, S::SmallSize);
    // Next after a win, Retry after a loss: the way on is the same button.
    screen->resultFocus = panel->gameObject->AddComponent<FocusScope>();
    screen->resultFocus->defaultButton = screen->NextButton;
    return screen;
}

} // namespace MissionPanels
