#include "kit/hud/HudPrefab.hpp"

#include "engine/core/World.hpp"
#include "kit/hud/DamageHud.hpp"
#include "kit/hud/KitUi.hpp"
#include "kit/hud/PlayerHud.hpp"

namespace {
const Color Ink = Color(1, 1, 1, 0.9f);

GameObject* Crosshair(Transform* parent) {
    GameObject* cross =
        KitUi::Element("Crosshair", parent, UiPlace::At({0.5f, 0.5f}, {0, 0}, {40, 40}));
    struct Bar {
        Vector2 position, size;
    };
    for (Bar bar : {Bar{{0, 12}, {2, 12}}, Bar{{0, -12}, {2, 12}}, Bar{{12, 0}, {12, 2}},
                    Bar{{-12, 0}, {12, 2}}})
        KitUi::Panel("Bar", cross->transform, UiPlace::At({0.5f, 0.5f}, bar.position, bar.size),
                     Ink)
            ->raycastTarget = false;
    return cross;
}

void AddDamageHud(GameObject* canvas, const PlayerParts& player) {
    auto* hud = canvas->AddComponent<DamageHud>();
    hud->viewer = player.camera->transform;
    Image* overlay =
        KitUi::Panel("DamageOverlay", canvas->transform, UiPlace::Stretch(), Color(0.75f, 0, 0, 0));
    overlay->spritePath = "UI/DamageVignette";
    overlay->raycastTarget = false;
    hud->overlay = overlay;
    GameObject* marks =
        KitUi::Element("HitMarks", canvas->transform, UiPlace::At({0.5f, 0.5f}, {0, 0}, {0, 0}));
    for (int i = 0; i < 6; ++i) {
        Image* mark =
            KitUi::Panel("HitMark", marks->transform, UiPlace::At({0.5f, 0.5f}, {0, 0}, {16, 44}),
                         Color(1, 0.15f, 0.1f, 0));
        mark->raycastTarget = false;
        hud->indicators.emplace_back(mark);
    }
}

void AddPlayerHud(GameObject* canvas, const PlayerParts& player) {
    auto* hud = canvas->AddComponent<PlayerHud>();
    hud->player = player.fpsPlayer;
    hud->weapons = player.weapons;
    hud->sights = player.player->GetComponent<Ironsights>();
    hud->crosshair = Crosshair(canvas->transform);
    Image* marker = KitUi::Panel("HitMarker", canvas->transform,
                                 UiPlace::At({0.5f, 0.5f}, {0, 0}, {30, 30}), Color::white());
    marker->spritePath = "UI/HitMarker";
    marker->raycastTarget = false;
    marker->gameObject->SetActive(false);
    hud->hitMarker = marker;
    Transform* t = canvas->transform;
    hud->ammoText = KitUi::Label("AmmoText", t, UiPlace::At({1, 0}, {-30, 30}, {260, 50}), "", 34,
                                 Ink, TextAnchor::LowerRight);
    hud->weaponText = KitUi::Label("WeaponText", t, UiPlace::At({1, 0}, {-30, 80}, {260, 30}), "",
                                   20, Ink, TextAnchor::LowerRight);
    hud->reloadText = KitUi::Label("ReloadText", t, UiPlace::At({0.5f, 0.5f}, {0, -60}, {300, 30}),
                                   "RELOADING", 22, Color::Hex(0xffd27a));
    Image* back = KitUi::Panel("HealthBar", t, UiPlace::At({0, 0}, {30, 34}, {260, 22}),
                               Color(0, 0, 0, 0.45f));
    back->raycastTarget = false;
    Image* fill =
        KitUi::Panel("HealthFill", back->transform, UiPlace::Stretch(), Color::Hex(0x4cc35a));
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    hud->healthFill = fill;
    hud->healthText =
        KitUi::Label("HealthValue", back->transform, UiPlace::Stretch(), "", 16, Color::white());
    hud->healthKitText = KitUi::Label("HealthKitText", t, UiPlace::At({0, 0}, {30, 64}, {260, 26}),
                                      "", 18, Ink, TextAnchor::LowerLeft);
}
} // namespace

GameObject* MakeShooterHud(const PlayerParts& player, Transform* parent) {
    DeferMoments scope;
    GameObject* canvas = KitUi::Canvas("ShooterHud", parent, -5);
    AddDamageHud(canvas, player);
    AddPlayerHud(canvas, player);
    return canvas;
}
