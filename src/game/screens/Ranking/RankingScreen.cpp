/*
 * Builds the object tree of the rankings screen and hands the parts that change at run time to a
 * RankingWidget, which drives them from then on. Build makes a full-size holder carrying the
 * widget, then one panel below the top bar with the buttons, the tabs, the row list and the
 * loading label. BuildRow gives a row its pictures, blank labels and score range;
 * RankRowComponent::Fill writes the rank, name and score later. Rows have to be created from the
 * top down, because a row's place among its siblings is its rank.
 */
#include "game/screens/Ranking/RankingScreen.hpp"

#include "engine/core/Transform.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/screens/Ranking/RankRowComponent.hpp"
#include "game/widgets/MenuStyle.hpp"

#include <array>
#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr float RowHeight = 60;
// Each row's scores lie in a band of this width, the top row's highest.
constexpr int TopScore = 12000;
constexpr int ScoreBand = 900;
constexpr std::array<const char*, 6> Flags{"Rankings/Flag0", "Rankings/Flag1", "Rankings/Flag2",
                                           "Rankings/Flag3", "Rankings/Flag4", "Rankings/Flag5"};
constexpr std::array<const char*, 4> Avatars{"Rankings/Avatar0", "Rankings/Avatar1",
                                             "Rankings/Avatar2", "Rankings/Avatar3"};

// Takes no raycasts, so a picture inside a row does not catch the pointer over the list.
Image* Picture(const std::string& name, Transform* parent, const Place& place,
               const std::string& sprite) {
    Image* image = Panel(name, parent, place, Color::white());
    image->spritePath = sprite;
    image->raycastTarget = false;
    return image;
}

// position counts from 0 while the object names count from 1, so position 0 is RankRow1. The width
// is given as 0 because the list's layout controls it; only the height is set here.
void BuildRow(Transform* content, int position) {
    Image* row = Panel("RankRow" + std::to_string(position + 1), content,
                       Place::At({0, 1}, {0, 0}, {0, RowHeight}), Color::white());
    row->raycastTarget = false;
    auto* rank = row->gameObject->AddComponent<RankRowComponent>();
    rank->rowBG = row;
    Transform* t = row->transform;
    rank->RankNumberBG = Picture("RankNumberBG", t, Place::At({0, 0.5f}, {16, 0}, {50, 50}), "");
    rank->RankNumberText = Label("RankNumberText", rank->RankNumberBG->transform, Place::Fill(), "",
                                 S::ButtonSize, TextAnchor::MiddleCenter, S::TextDark);
    rank->RankNumberText->fontStyle = FontStyle::Bold;
    // Avatars repeat after four rows and flags after six, so a pairing comes back only after
    // twelve: position 9 gets Avatar1 and Flag3.
    rank->playerAvatar = Picture("playerAvatar", t, Place::At({0, 0.5f}, {86, 0}, {46, 46}),
                                 Avatars[static_cast<std::size_t>(position) % Avatars.size()]);
    rank->countryFlag = Picture("countryFlag", t, Place::At({0, 0.5f}, {146, 0}, {42, 28}),
                                Flags[static_cast<std::size_t>(position) % Flags.size()]);
    rank->PlayerNameText = Label("PlayerNameText", t, Place::At({0, 0.5f}, {210, 0}, {420, 50}), "",
                                 S::BodySize + 2, TextAnchor::MiddleLeft, S::TextLight);
    rank->PlayerPoints = Label("PlayerPoints", t, Place::At({1, 0.5f}, {-24, 0}, {240, 50}), "",
                               S::HeadingSize - 4, TextAnchor::MiddleRight, S::Accent);
    rank->PlayerPoints->fontStyle = FontStyle::Bold;
    // max is exclusive, so neighbouring bands meet without sharing a score and no row can outscore
    // the one above it. Position 0 draws from 11100 to 11999, position 9 from 3000 to 3899. More
    // than 13 rows would take min below zero: position 13 has max 300 and min -600.
    rank->max = TopScore - position * ScoreBand;
    rank->min = rank->max - ScoreBand;
}

// Returns the scrolled content, not the scroll view, as the object the widget hides during a
// refresh. It must hold nothing but rows, or the sibling index would no longer give the rank.
GameObject* BuildRowList(Transform* root) {
    const auto ranks = ScrollView<VerticalLayoutGroup>(
        "RanksScrollView", "contentGo", root, Place::Inset(60, 60, 190, 30), Color::clear());
    ranks.layout->spacing = 8;
    ranks.layout->childControlWidth = true;
    for (int position = 0; position < RankingScreen::RowCount; ++position)
        BuildRow(ranks.content()->transform, position);
    return ranks.content();
}

// x is the offset from the panel's centre line; tabs 220 wide placed 240 apart leave gaps of 20.
Button* Tab(const std::string& name, Transform* root, float x, const std::string& caption) {
    return TextButton(name, root, Place::At({0.5f, 1}, {x, -110}, {220, 56}), caption, S::Secondary,
                      S::ButtonSize);
}
} // namespace

namespace RankingScreen {

RankingWidget* Build(Transform* canvas) {
    GameObject* holder = Element("RankingWidget", canvas, Place::Fill());
    auto* ranking = holder->AddComponent<RankingWidget>();
    ranking->RankingNoBGSprites = {"Rankings/RankGold", "Rankings/RankSilver",
                                   "Rankings/RankBronze", "Rankings/RankPlain"};
    ranking->RpwBGSprites = {"Rankings/Row0", "Rankings/Row1", "Rankings/Row2", "Rankings/Row3"};

    // Opaque: it opens over whichever screen is showing.
    Image* root = Panel("rankingWidget", holder->transform, Place::Inset(0, 0, S::TopBarHeight, 0),
                        S::PanelSolid);
    // Show and Hide switch this panel, not the holder, so the widget's own object stays active
    // while the screen is closed.
    ranking->rankingWidget = root->gameObject;
    Transform* t = root->transform;
    ranking->BackButton = TextButton("BackButton", t, Place::At({0, 1}, {40, -24}, {160, 56}),
                                     "Back", S::Secondary, S::ButtonSize);
    root->gameObject->AddComponent<FocusScope>()->backButton = ranking->BackButton;
    ranking->refreshButton =
        TextButton("refreshButton", t, Place::At({1, 1}, {-40, -24}, {160, 56}), "Refresh",
                   S::Accent, S::ButtonSize);
    CaptionOf(ranking->refreshButton)->color = S::TextDark;
    Label("RankingTitle", t, Place::TopBand(56, 24), "Rankings", S::TitleSize,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;

    ranking->TalentButton = Tab("TalentButton", t, -240, "Talent");
    ranking->KillsButton = Tab("KillsButton", t, 0, "Kills");
    ranking->HeadshotButton = Tab("HeadshotButton", t, 240, "Headshots");

    ranking->contentGo = BuildRowList(t);
    // Same inset as the row list, so the label stands exactly where the hidden rows were.
    ranking->loadingGo = Label("loadingGo", t, Place::Inset(60, 60, 190, 30), "Loading rankings...",
                               S::HeadingSize, TextAnchor::MiddleCenter, S::TextDim)
                             ->gameObject;
    ranking->loadingGo->SetActive(false);
    root->gameObject->SetActive(false);
    return ranking;
}

} // namespace RankingScreen
