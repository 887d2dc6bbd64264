/*
 * Assembles the shop's object tree in code and fills in the references that ShopWidget works
 * through. Build stores the weapon list first, because the preview step makes one model per entry,
 * then lays out list, preview and info panel under a single root. The cell template sits apart
 * under an inactive parent, from which ShopWidget copies it. Badges, category bars and models are
 * stored in vectors that are later indexed by category or list position, so the order in which
 * they are pushed is part of the contract.
 */
#include "game/screens/Shop/ShopScreen.hpp"

#include "engine/core/Transform.hpp"
#include "engine/platform/Camera.hpp"
#include "engine/platform/Renderers.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/FocusScope.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/data/WeaponTable.hpp"
#include "game/state/ShopWeapons.hpp"
#include "game/widgets/GunPreview.hpp"
#include "game/widgets/MenuStyle.hpp"
#include "game/widgets/WeaponTiles.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

// Two cells of 212 and a gap of 10 take 434, which fits the 446 left of ListWidth after an inset
// of 12 on both sides.
constexpr Vector2 CellSize{212, 132};
// The list panel starts at x = 20 and so ends at 490, 20 short of the preview at 510; widening it
// means moving PreviewTopLeft too.
constexpr float ListWidth = 470;
constexpr float InfoWidth = 310;
// The turnable preview's part of the screen, from the root's top left corner.
constexpr Vector2 PreviewTopLeft{510, -20};
// The info panel borrows this height, so that it and the preview both run from 20 to 616 below the
// root's top.
constexpr Vector2 PreviewSize{430, 596};

std::string BadgeName(WeaponType type) {
    return "Badge" + std::string(WeaponTypeName(type));
}

// Builds the cell with its state marks in place but not yet decided. Badges and frame start
// inactive; the equipped mask and the lock need no starting state, since WeaponCell::Init sets
// both for each copy.
WeaponCell* BuildCellTemplate(Transform* templates) {
    Button* button =
        PlainButton("cellTemplate", templates, Place::Centered({0, 0}, CellSize), S::PanelRaised);
    auto* cell = button->gameObject->AddComponent<WeaponCell>();
    cell->gunButton = button;
    Transform* t = button->transform;
    const WeaponTileFace face = BuildWeaponTileFace(t, "gunIcon", "locked", 30, S::SmallSize);
    cell->gunIcon = face.icon;
    cell->gunNameText = face.name;
    cell->locked = face.lock;
    // Badge i must belong to category value i: Init uses the weapon's category as the index, so
    // another order would light the wrong badge.
    for (int i = 0; i < WeaponTypeCount; ++i) {
        const auto type = static_cast<WeaponType>(i);
        Image* badge =
            Panel(BadgeName(type), t, Place::At({0, 1}, {6, -6}, {96, 22}), S::Secondary);
        // Decorations over the button take no raycasts, otherwise a tap landing on one would not
        // reach the button.
        badge->raycastTarget = false;
        Label("BadgeText", badge->transform, Place::Fill(), std::string(WeaponTypeName(type)), 14,
              TextAnchor::MiddleCenter, S::TextLight);
        badge->gameObject->SetActive(false);
        cell->WeaponType.push_back(badge->gameObject);
    }
    // The weapon on display is framed; the equipped one carries its tag, wherever the frame is.
    cell->shownFrame = OutlineFrame("shownFrame", t, Place::Fill(), 4, S::TextLight);
    cell->shownFrame->SetActive(false);
    GameObject* mask = Element("selectedMask", t, Place::Fill());
    // A child of the mask, so that switching selectedMask shows or hides the tag and its text
    // together.
    Image* tag =
        Panel("EquippedTag", mask->transform, Place::At({1, 1}, {-6, -6}, {104, 26}), S::Accent);
    tag->raycastTarget = false;
    // Big enough to stay legible in a small window, where the canvas is drawn at half size.
    Label("EquippedText", tag->transform, Place::Fill(), "EQUIPPED", 16, TextAnchor::MiddleCenter,
          S::TextDark)
        ->fontStyle = FontStyle::Bold;
    cell->selectedMask = mask;
    // Later siblings are drawn on top. The lock was made with the face, before badges, frame and
    // tag, so it has to move last to lie over them.
    face.lock->transform->SetAsLastSibling();
    return cell;
}

void BuildList(ShopWidget* shop, Transform* root) {
    Image* panel =
        Panel("WeaponListPanel", root, Place::At({0, 1}, {20, -20}, {ListWidth, 520}), S::Panel);
    Label("WeaponListTitle", panel->transform, Place::TopBand(44, 10), "WEAPONS", S::HeadingSize,
          TextAnchor::MiddleCenter, S::TextLight)
        ->fontStyle = FontStyle::Bold;
    // The top inset of 62 clears the title band, which ends at 10 + 44 = 54.
    const auto list = ScrollView<GridLayoutGroup>("WeaponList", "content", panel->transform,
                                                  Place::Inset(12, 12, 62, 12), Color::clear());
    GridLayoutGroup* grid = list.layout;
    grid->cellSize = CellSize;
    grid->spacing = {10, 10};
    // With the columns fixed at two, the list grows downwards: 7 weapons make 4 rows.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::UpperCenter;
    // Keep this object for cells alone: ShopWidget::RemoveCells destroys all its children on a
    // rebuild.
    shop->content = list.content();
    shop->BackButton = TextButton("BackButton", root, Place::At({0, 0}, {20, 24}, {200, 64}),
                                  "Back", S::Secondary, S::ButtonSize);
}

void BuildTypeTiles(ShopWidget* shop, Transform* panel) {
    for (int i = 0; i < WeaponTypeCount; ++i) {
        const auto type = static_cast<WeaponType>(i);
        // Fills two columns row by row. For i = 3 the column and row are both 1, giving x = 16 +
        // 143 = 159 and y = -108 - 40 = -148. The right edge, 159 + 135 = 294, lines up with that
        // of the statistic rows, 16 + 278.
        const Vector2 at{16 + static_cast<float>(i % 2) * 143,
                         -108 - static_cast<float>(i / 2) * 40};
        // A caption over a bar that lights for the category on display: it reads as a mark,
        // not as a button to press.
        GameObject* tile = Element("WeaponType" + std::string(WeaponTypeName(type)), panel,
                                   Place::At({0, 1}, at, {135, 32}));
        Label("TypeText", tile->transform, Place::Inset(0, 0, 0, 6),
              std::string(WeaponTypeName(type)), S::SmallSize, TextAnchor::MiddleCenter,
              S::TextDim);
        Image* bar = Panel("TypeBar", tile->transform, Place::BottomBand(3), ShopWidget::TypeUnlit);
        bar->raycastTarget = false;
        // Pushed in category order, because ShopWidget lights the bar whose position equals the
        // weapon's category.
        shop->WeaponType.push_back(bar);
    }
}

// Returns the image whose fill amount ShopWidget sets. With top = -200 the caption covers -200 to
// -224 and the gauge -228 to -246, so rows spaced 58 apart leave a gap of 12.
Image* StatRow(const std::string& fillName, const std::string& caption, Transform* panel,
               float top) {
    Label(fillName + "Caption", panel, Place::At({0, 1}, {16, top}, {278, 24}), caption,
          S::SmallSize, TextAnchor::MiddleLeft, S::TextDim);
    return Gauge(fillName + "Track", fillName, panel, Place::At({0, 1}, {16, top - 28}, {278, 18}),
                 S::Muted, S::Accent);
}

void BuildInfo(ShopWidget* shop, Transform* root) {
    Image* panel = Panel("WeaponInfoPanel", root,
                         Place::At({1, 1}, {-20, -20}, {InfoWidth, PreviewSize.y}), S::Panel);
    Transform* t = panel->transform;
    shop->WeaponNameText = Label("WeaponNameText", t, Place::TopBand(52, 12), "", S::TitleSize - 4,
                                 TextAnchor::MiddleCenter, S::TextLight);
    shop->WeaponNameText->fontStyle = FontStyle::Bold;
    shop->WeaponTypeText = Label("WeaponTypeText", t, Place::TopBand(30, 64), "", S::BodySize,
                                 TextAnchor::MiddleCenter, S::Accent);
    BuildTypeTiles(shop, t);

    shop->damange = StatRow("damange", "DAMAGE", t, -200);
    shop->fireRate = StatRow("fireRate", "FIRE RATE", t, -258);
    shop->clipSize = StatRow("clipSize", "MAGAZINE", t, -316);
    shop->reloadTime = StatRow("reloadTime", "RELOAD TIME", t, -374);

    shop->BuyButton =
        PlainButton("BuyButton", t, Place::At({0.5f, 0}, {0, 24}, {270, 84}), S::Accent);
    // Equal insets left and right keep the caption centred on the button, though the coin sits on
    // the left side only.
    shop->BuyButtonText =
        Label("BuyButtonText", shop->BuyButton->transform, Place::Inset(56, 56, 0, 0), "",
              S::HeadingSize, TextAnchor::MiddleCenter, S::TextDark);
    shop->BuyButtonText->fontStyle = FontStyle::Bold;
    Image* coin = Panel("BuyButtonCurrencyIcon", shop->BuyButton->transform,
                        Place::At({0, 0.5f}, {18, 0}, {40, 40}), Color::white());
    coin->spritePath = "Menu/Coin";
    coin->raycastTarget = false;
    shop->BuyButtonCurrencyIcon = coin->gameObject;
}

// Makes the models once and leaves them hidden; choosing a weapon later only switches between
// them.
void BuildPreview(ShopWidget* shop, Transform* root, const std::vector<WeaponData>& slots) {
    GameObject* area = Element("GunPreview", root, Place::At({0, 1}, PreviewTopLeft, PreviewSize));
    // Clear, but it takes the drags that turn the model.
    area->AddComponent<Image>()->color = Color::clear();
    shop->rotateGunComponent = area->AddComponent<RotateGunComponent>();
    Label("PreviewHint", area->transform, Place::BottomBand(30, 12), "Drag to turn", S::SmallSize,
          TextAnchor::MiddleCenter, S::TextDim);

    Camera* camera = GunPreview::BuildCamera("ShopPreviewCamera", root);
    // The stage takes the area's rectangle, so the area has to exist by now.
    Transform* stage = GunPreview::BuildStage("GunPreviewStage", root, RectOf(area), camera);
    GameObject* plinth = GameObject::Create("PreviewPlinth", stage);
    plinth->transform->localPosition = {0, -0.22f, 0};
    auto* plinthBox = plinth->AddComponent<BoxRenderer>();
    plinthBox->size = {0.56f, 0.03f, 0.3f};
    plinthBox->color = Color::Hex(0x2b3846);

    // Two numberings meet here: Gameindex picks the slot to build from, while the position in
    // weapons decides where the model is stored. A weapon at position 2 with Gameindex 5 is built
    // from slots[5] and becomes GunMeshes[2]. Gameindex must lie within slots, as the subscript is
    // not checked.
    for (const Weapon& weapon : shop->weapons) {
        const WeaponData& slot = slots[static_cast<std::size_t>(weapon.Gameindex)];
        GameObject* model = GunPreview::AddModel("GunMesh" + weapon.Id, slot, stage);
        model->SetActive(false);
        shop->GunMeshes.push_back(model);
    }
}
} // namespace

namespace ShopScreen {

ShopWidget* Build(Transform* canvas, GameObject* menuBackground) {
    GameObject* holder = Element("ShopWidget", canvas, Place::Fill());
    auto* shop = holder->AddComponent<ShopWidget>();
    // Has to precede BuildPreview, which walks this list; with it still empty, no models would be
    // made.
    shop->weapons = ShopWeapons();
    shop->menuBackground = menuBackground;
    GameObject* root =
        Element("shopWidget", holder->transform, Place::Inset(0, 0, S::TopBarHeight, 0));
    shop->shopWidget = root;
    BuildList(shop, root->transform);
    BuildPreview(shop, root->transform, KitWeaponSlots().slots);
    BuildInfo(shop, root->transform);
    // BuildList must have run, since it creates the back button handed over here.
    root->AddComponent<FocusScope>()->backButton = shop->BackButton;

    // Copied once per weapon; never shown itself.
    GameObject* templates = Element("ShopTemplates", holder->transform, Place::Fill());
    shop->cellTemplate = BuildCellTemplate(templates->transform);
    templates->SetActive(false);
    // Only the inner root is switched off. The holder with the ShopWidget component stays active,
    // so that its Start can still open the shop.
    root->SetActive(false);
    return shop;
}

} // namespace ShopScreen
