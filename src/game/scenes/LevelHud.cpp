/*
 * Adds the game's own layer to a level's player and screen: mouse look with the options that steer
 * it, the damage feed, a minimap and a health caption. Build expects the player and the kit's HUD
 * to exist, since it looks up the sights and the crosshair. The minimap is fed from two sides: the
 * arena's blocks are copied in as fixed shapes while it is built, and MarkEnemy puts an icon
 * component on an object.
 */
#include "game/scenes/LevelHud.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/mission/ArenaMinimap.hpp"
#include "game/mission/DamageHudFeed.hpp"
#include "game/mission/HeadingFollower.hpp"
#include "game/mission/HealthText.hpp"
#include "game/mission/OptionsFollower.hpp"
#include "game/mission/SmoothMouseLook.hpp"
#include "game/widgets/MenuStyle.hpp"

namespace {
using namespace UiBuilder;
namespace S = MenuStyle;

constexpr Vector2 MapSize{200, 200};
constexpr float MapMargin = 20;
constexpr Vector2 IconSize{14, 14};
constexpr Vector2 PlayerMarkerSize{20, 20};
const Color MapBackground = Color::Hex(0x0b1016, 0.55f);
const Color EnemyTint = Color::Hex(0xff4a3d);
// The arena under the icons: walls bright, cover a shade the player can tell from them.
const Color WallTint = Color::Hex(0xc9d3de, 0.85f);
const Color PillarTint = Color::Hex(0x8c99a8, 0.85f);
const Color CrateTint = Color::Hex(0xb08a55, 0.8f);

// The icon template, parked under an inactive holder so that it is never drawn itself.
MinimapIcon* BuildIconTemplate() {
    GameObject* holder = GameObject::Create("MinimapTemplates");
    holder->SetActive(false);
    GameObject* icon = GameObject::Create("MinimapIcon", holder->transform);
    RectTransform::GetOrAdd(icon)->sizeDelta = IconSize;
    auto* image = icon->AddComponent<Image>();
    image->spritePath = "Minimap/Enemy";
    image->raycastTarget = false;
    return icon->AddComponent<MinimapIcon>();
}

// The map turns with where the player heads, not with where the view tilts.
Transform* BuildMapFocus(const PlayerParts& player) {
    // As a child of the player the focus moves along with it, so only the direction has to come
    // from HeadingFollower.
    GameObject* focus = GameObject::Create("MinimapFocus", player.player->transform);
    focus->AddComponent<HeadingFollower>()->view = player.view->transform;
    return focus->transform;
}

// Makes the panel and its layers first, because the map system is handed them when it is created.
// At 4 units per metre the radius of 96 covers 24 m, and half of the 200 unit panel is 100, which
// leaves 4 units beyond the radius on each side.
void BuildMinimap(Transform* canvas, const PlayerParts& player, const ArenaMap::Layout& arena) {
    Image* panel = Panel("MinimapPanel", canvas,
                         Place::At({0, 1}, {MapMargin, -MapMargin}, MapSize), MapBackground);
    panel->raycastTarget = false;
    panel->gameObject->AddComponent<RectMask2D>();
    // Drawn in this order: the arena, the icons over it, the player's own mark on top.
    GameObject* shapes = Element("MinimapArena", panel->transform, Place::Fill());
    GameObject* icons = Element("MinimapIcons", panel->transform, Place::Fill());
    // Fixed at the centre of the panel. The map system is not given this mark, so it stays put
    // while the rest shifts around it.
    Image* marker = Panel("MinimapPlayer", panel->transform,
                          Place::Centered({0, 0}, PlayerMarkerSize), Color::white());
    marker->spritePath = "Minimap/Player";
    marker->raycastTarget = false;
    auto* map =
        GameObject::Create("MinimapSystem")
            ->AddComponent<ArenaMinimap>(BuildMapFocus(player), RectOf(icons), BuildIconTemplate(),
                                         LevelHud::MapRadius, LevelHud::MapScale, RectOf(shapes));
    // The map looks down on the arena, so a block's height is dropped: a size of {2, 3, 0.5}
    // becomes a shape of {2, 0.5}.
    auto add = [map](const std::vector<ArenaMap::Block>& blocks, Color tint) {
        for (const ArenaMap::Block& block : blocks)
            map->AddShape({block.center, {block.size.x, block.size.z}, tint});
    };
    add(arena.walls, WallTint);
    add(arena.pillars, PillarTint);
    add(arena.crates, CrateTint);
}

// A caption on the kit's health bar, which shows the number itself.
void BuildHealthText(Transform* canvas, const PlayerParts& player) {
    Text* label = Label("HealthText", canvas, Place::At({0, 0}, {36, 34}, {120, 22}), "HP",
                        S::SmallSize - 2, TextAnchor::MiddleLeft, S::TextLight);
    label->raycastTarget = false;
    auto* health = label->gameObject->AddComponent<HealthText>();
    health->textColor = S::TextLight;
    // The callback is stored on the player while the text belongs to the canvas, so it holds a Ref
    // and tests it before each write.
    player.fpsPlayer->onHealthChanged = [health = Ref<HealthText>(health)](float hitPoints) {
        if (health) health->healthGui = hitPoints;
    };
}
} // namespace

namespace LevelHud {

void Build(const PlayerParts& player, const ArenaMap::Layout& arena) {
    // Stays alive until Build returns, so it spans the components added and the fields set below.
    // It needs its name: an unnamed temporary would end on this very line.
    DeferMoments scope;
    auto* options = player.player->AddComponent<OptionsFollower>();
    options->look = player.view->AddComponent<SmoothMouseLook>();
    options->sights = player.player->GetComponent<Ironsights>();
    // PlayerParts is not asked for the crosshair; it is searched for in the scene, so the kit's
    // HUD has to be made before this call.
    options->crosshair = FindObjectOfType<Crosshair>(true);
    Canvas* canvas = RootCanvas("LevelHud", CanvasOrder);
    canvas->gameObject->AddComponent<DamageHudFeed>();
    BuildMinimap(canvas->transform, player, arena);
    BuildHealthText(canvas->transform, player);
}

void MarkEnemy(GameObject* go) {
    go->AddComponent<MinimapObject>(MinimapObject::Config{"Minimap/Enemy", EnemyTint});
}

} // namespace LevelHud
