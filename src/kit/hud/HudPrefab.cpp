/*
 * Builds the shooter's HUD on one canvas and wires it to the player's parts. DamageHud gets the
 * red overlay and the hit marks; PlayerHud gets the scope, crosshair, hit marker, plates, texts
 * and health bar. Later siblings draw over earlier ones, so the order of creation is also the
 * order of layers.
 */
#include "kit/hud/HudPrefab.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "kit/hud/Crosshair.hpp"
#include "kit/hud/DamageHud.hpp"
#include "kit/hud/HudInk.hpp"
#include "kit/hud/PlayerHud.hpp"

namespace {
void AddDamageHud(GameObject* canvas, const PlayerParts& player) {
    auto* hud = canvas->AddComponent<DamageHud>();
    hud->viewer = player.camera->transform;
    // Starts with an alpha of 0, so the vignette is there from the beginning but unseen until
    // damage raises it.
    Image* overlay =
        UiBuilder::Panel("DamageOverlay", canvas->transform, Place::Fill(), Color(0.75f, 0, 0, 0));
    overlay->spritePath = "UI/DamageVignette";
    overlay->raycastTarget = false;
    hud->overlay = overlay;
    // A holder without size at the middle of the canvas, so the marks' positions count from the
    // crosshair.
    GameObject* marks =
        UiBuilder::Element("HitMarks", canvas->transform, Place::At({0.5f, 0.5f}, {0, 0}, {0, 0}));
    // Six marks mean six hits can be pointed out at once; a seventh takes over the oldest.
    for (int i = 0; i < 6; ++i) {
        Image* mark =
            UiBuilder::Panel("HitMark", marks->transform, Place::At({0.5f, 0.5f}, {0, 0}, {16, 44}),
                             Color(1, 0.15f, 0.1f, 0));
        mark->raycastTarget = false;
        hud->indicators.emplace_back(mark);
    }
}

// The view down a scope: the tube's black round a clear disc as tall as the view, reaching past
// the sides of any window, and a fine reticle with heavier posts towards the rim.
GameObject* MakeScopeOverlay(Transform* canvas) {
    // The picture is centred and reaches 1024 to either side, so at a height of 720 it covers a
    // view up to 2048 wide, about 2.84 to 1.
    constexpr float Disc = 720, Picture = 2048; // the picture's disc is Disc / Picture across
    constexpr Color Reticle = Color::Hex(0x050505);
    GameObject* scope = UiBuilder::Element("ScopeOverlay", canvas, Place::Fill());
    Image* tube = UiBuilder::Panel("ScopeTube", scope->transform,
                                   Place::Centered({0, 0}, {Picture, Picture}), Color::white());
    tube->spritePath = "UI/Scope";
    struct Line {
        Vector2 at, size;
    };
    // Each entry is a centre and a size. The first two are hairlines across the whole disc. The
    // others are posts 0.28 * 720 = 201.6 long, centred 0.36 * 720 = 259.2 out, so they run from
    // 158.4 to 360, exactly the rim. They stand left, right and below; the top has none.
    const Line lines[] = {{{0, 0}, {Disc, 2}},
                          {{0, 0}, {2, Disc}},
                          {{-Disc * 0.36f, 0}, {Disc * 0.28f, 7}},
                          {{Disc * 0.36f, 0}, {Disc * 0.28f, 7}},
                          {{0, -Disc * 0.36f}, {7, Disc * 0.28f}}};
    for (const Line& line : lines)
        UiBuilder::Panel("ScopeReticle", scope->transform, Place::Centered(line.at, line.size),
                         Reticle);
    // Comes after the tube and the lines are made, since it reaches just the pictures that are
    // already there.
    for (Image* image : scope->GetComponentsInChildren<Image>())
        image->raycastTarget = false;
    scope->SetActive(false);
    return scope;
}

void AddPlayerHud(GameObject* canvas, const PlayerParts& player) {
    auto* hud = canvas->AddComponent<PlayerHud>();
    hud->player = player.fpsPlayer;
    hud->weapons = player.weapons;
    hud->sights = player.player->GetComponent<Ironsights>();
    // Made before the crosshair, plates and texts, so these draw over the scope's black instead of
    // vanishing under it.
    hud->scope = MakeScopeOverlay(canvas->transform);
    hud->crosshair = MakeCrosshair(canvas->transform)->gameObject;
    Image* marker = UiBuilder::Panel("HitMarker", canvas->transform,
                                     Place::At({0.5f, 0.5f}, {0, 0}, {30, 30}), Color::white());
    marker->spritePath = "UI/HitMarker";
    marker->raycastTarget = false;
    marker->gameObject->SetActive(false);
    hud->hitMarker = marker;
    Transform* t = canvas->transform;
    // The ammunition and weapon rows with a margin, and RELOADING over them while it shows.
    hud->ammoPlateHeight = 100;
    hud->reloadRowHeight = 28;
    // The plate spans 20 to 120 in height, round the ammunition at 30 to 80 and the weapon at 80
    // to 110. RELOADING spans 112 to 142 and passes its top; with reloadRowHeight added the plate
    // would reach 148 and cover it. Moving a row means checking these heights again.
    Image* ammoPlate = UiBuilder::Panel(
        "AmmoPlate", t, Place::At({1, 0}, {-16, 20}, {240, hud->ammoPlateHeight}), HudPlate);
    ammoPlate->raycastTarget = false;
    hud->ammoPlate = UiBuilder::RectOf(ammoPlate->gameObject);
    // Reaches from 22 to 100 in height, round the bar at 34 to 56 and the health kits at 64 to 90.
    // At the sides it leaves 14 beyond the bar.
    UiBuilder::Panel("HealthPlate", t, Place::At({0, 0}, {16, 22}, {288, 78}), HudPlate)
        ->raycastTarget = false;
    hud->ammoText = UiBuilder::Label("AmmoText", t, Place::At({1, 0}, {-30, 30}, {212, 50}), "", 34,
                                     TextAnchor::LowerRight, HudInk);
    hud->weaponText = UiBuilder::Label("WeaponText", t, Place::At({1, 0}, {-30, 80}, {212, 30}), "",
                                       20, TextAnchor::LowerRight, HudInk);
    // State texts stand by the ammunition they are about, clear of the crosshair and the target.
    hud->reloadText =
        UiBuilder::Label("ReloadText", t, Place::At({1, 0}, {-30, 112}, {212, 30}), "RELOADING", 22,
                         TextAnchor::LowerRight, Color::Hex(0xffd27a));
    Image* back = UiBuilder::Panel("HealthBar", t, Place::At({0, 0}, {30, 34}, {260, 22}),
                                   Color(0, 0, 0, 0.45f));
    back->raycastTarget = false;
    Image* fill =
        UiBuilder::Panel("HealthFill", back->transform, Place::Fill(), PlayerHud::HealthFull);
    // A filled image can show part of itself, so the bar can shorten while its rectangle stays the
    // size of its back.
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    hud->healthFill = fill;
    // A child of the back and made after the fill, so the number stays centred on the whole bar
    // and draws over the red or empty part alike.
    hud->healthText = UiBuilder::Label("HealthValue", back->transform, Place::Fill(), "", 16,
                                       TextAnchor::MiddleCenter, Color::white());
    hud->healthKitText =
        UiBuilder::Label("HealthKitText", t, Place::At({0, 0}, {30, 64}, {260, 26}), "", 18,
                         TextAnchor::LowerLeft, HudInk);
}
} // namespace

GameObject* MakeShooterHud(const PlayerParts& player, Transform* parent) {
    DeferMoments scope;
    GameObject* canvas = UiBuilder::RootCanvas("ShooterHud", -5, parent)->gameObject;
    // The damage parts go first, so the vignette lies under the crosshair and the figures and does
    // not tint them.
    AddDamageHud(canvas, player);
    AddPlayerHud(canvas, player);
    return canvas;
}
