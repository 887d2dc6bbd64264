/*
 * Builds a level from data: the arena map gives the blocks and spawn places, the theme gives the
 * finishes and spawn limits, and the level record gives target and time. Build follows the
 * dependencies: templates first, then the player and HUD, then the spawners and mission objects
 * that refer to them, and the remaining panels at the end. MissionStarter is given the parts that
 * wait for the briefing. AddTo stores a deferred call of Build for each level it accepts, so
 * nothing is laid out until that entry is run.
 */
#include "game/scenes/LevelScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/platform/Debug.hpp"
#include "engine/platform/Renderers.hpp"
#include "engine/ui/UiBuilder.hpp"
#include "game/data/Arenas.hpp"
#include "game/mission/DeadEnemy.hpp"
#include "game/mission/EnemyManager.hpp"
#include "game/mission/EnemySpawnHandler.hpp"
#include "game/mission/LevelTargetHandler.hpp"
#include "game/mission/MissionStarter.hpp"
#include "game/mission/MyEnemy.hpp"
#include "game/mission/SmoothMouseLook.hpp"
#include "game/mission/SpawnAtDamage.hpp"
#include "game/mission/TimedDestroy.hpp"
#include "game/scenes/DifficultyChoice.hpp"
#include "game/scenes/KitHooks.hpp"
#include "game/scenes/LevelHud.hpp"
#include "game/scenes/MissionPanels.hpp"
#include "game/scenes/WeaponBar.hpp"
#include "game/screens/SharedPanels/SharedPanelsScreen.hpp"
#include "game/services/AdsCall.hpp"
#include "game/state/EquippedWeapon.hpp"
#include "kit/hud/HudPrefab.hpp"
#include "kit/shooter/FallingBody.hpp"

#include <cmath>

namespace {
// From the close of the briefing: a moment to look around before the first enemy comes.
constexpr float FirstEnemyDelay = 1.5f;

// Collider and renderer take the same size, so what is seen is also what stops a body or a shot.
// The position is the block's centre, relative to the parent.
GameObject* Block(const std::string& name, Transform* parent, const ArenaMap::Block& block,
                  const Finish& finish) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform->localPosition = block.center;
    go->AddComponent<BoxCollider>()->size = block.size;
    auto* renderer = go->AddComponent<BoxRenderer>();
    renderer->size = block.size;
    renderer->color = finish.tint;
    renderer->surface = finish.surface;
    renderer->tileMetres = finish.tileMetres;
    return go;
}

void BuildArena(const ArenaMap::Layout& layout, const ArenaTheme& theme) {
    Transform* arena = GameObject::Create("Arena")->transform;
    Arenas::Light(*arena->gameObject->AddComponent<SceneLighting>(), theme);
    // The floor is lowered by half its thickness so that its top lies at height 0: one that is 1
    // thick is centred at -0.5 and spans -1 to 0.
    Block("Floor", arena, {{0, -layout.floorSize.y / 2, 0}, layout.floorSize}, theme.floor);
    for (const auto& wall : layout.walls)
        Block("Wall", arena, wall, theme.wall);
    for (const auto& crate : layout.crates)
        Block("Crate", arena, crate, theme.crate);
    for (const auto& pillar : layout.pillars)
        Block("Pillar", arena, pillar, theme.pillar);
}

// Sparks where a shot hit an enemy: on the head for a headshot.
GameObject* BuildHitEffect(Transform* templates) {
    GameObject* effect = GameObject::Create("HitEffect", templates);
    auto* sparks = effect->AddComponent<BillboardRenderer>();
    sparks->size = {0.45f, 0.45f};
    sparks->color = Color::Hex(0xffb070);
    sparks->spritePath = "Effects/Spark";
    sparks->additive = true;
    effect->AddComponent<TimedDestroy>()->duration = 0.12f;
    // This object is the pattern SpawnAtDamage is given, so it is switched off and not shown
    // itself.
    effect->SetActive(false);
    return effect;
}

// The body falling where the enemy stood, gone when the rules take it away.
GameObject* BuildDeadEnemy(Transform* templates, const EnemyStyle& style) {
    GameObject* body = MakeFallingBody(style, templates);
    body->name = "DeadEnemy";
    body->AddComponent<DeadEnemy>();
    // The fade ends with the time DeadEnemy sets for the body, so a change of VisibleSeconds moves
    // both.
    body->GetComponent<FallingBody>()->fadeEnd = DeadEnemy::VisibleSeconds;
    return body;
}

// Extends the kit's enemy template with the game's parts. The template must already carry
// CharacterDamage, because the component is used directly. The effect is handed over twice:
// MyEnemy gets its transform, SpawnAtDamage the object itself.
GameObject* BuildEnemy(Transform* templates, const EnemyStyle& style, GameObject* hitEffect) {
    GameObject* enemy = MakeEnemyTemplate(style, templates);
    auto* myEnemy = enemy->AddComponent<MyEnemy>();
    myEnemy->hitEffect = hitEffect->transform;
    enemy->AddComponent<SpawnAtDamage>()->effectTemplate = hitEffect;
    // This assigns rather than adds, so MyEnemy takes the place of whatever onDeath held.
    enemy->GetComponent<CharacterDamage>()->onDeath = {myEnemy};
    return enemy;
}

// Makes one spawner per place, all sharing one enemy template and the theme's limits. The list's
// size before each addition serves both as the number in the name and as the stagger of the first
// spawn.
std::vector<Ref<NPCSpawner>> BuildSpawners(const std::vector<Vector3>& places, GameObject* enemy,
                                           const ArenaTheme& theme) {
    Transform* holder = GameObject::Create("EnemySpawners")->transform;
    std::vector<Ref<NPCSpawner>> spawners;
    for (const Vector3& place : places) {
        GameObject* go =
            GameObject::Create("NPCSpawner" + std::to_string(spawners.size() + 1), holder);
        go->transform->localPosition = place;
        // New enemies face into the arena.
        const float yaw = std::atan2(-place.x, -place.z) * 180.0f / 3.14159265f;
        // The yaw points from the place to the arena's centre, with 0 facing along +z. From {5, 0,
        // -5} it is atan2(-5, 5), or -45 degrees, which looks toward -x and +z.
        go->transform->localRotation = Quaternion::Euler(0, yaw, 0);
        auto* spawner = go->AddComponent<NPCSpawner>();
        spawner->npcTemplate = enemy;
        spawner->maxAlive = theme.maxAlivePerSpawner;
        spawner->spawnInterval = theme.spawnInterval;
        // The new spawner is not in the list yet, so the size counts the earlier ones and the
        // first enemies come a second apart: after 1.5, 2.5 and 3.5 seconds for three spawners.
        spawner->firstSpawnDelay = FirstEnemyDelay + static_cast<float>(spawners.size());
        spawners.emplace_back(spawner);
    }
    return spawners;
}

std::vector<Ref<GameObject>> BuildPlayerSpawnPoints(const std::vector<Vector3>& places) {
    Transform* holder = GameObject::Create("PlayerSpawnPoints")->transform;
    std::vector<Ref<GameObject>> points;
    for (const Vector3& place : places) {
        GameObject* point =
            GameObject::Create("PlayerSpawnPoint" + std::to_string(points.size() + 1), holder);
        point->transform->localPosition = place;
        points.emplace_back(point);
    }
    return points;
}
} // namespace

namespace LevelScene {

std::string NameOf(int episodeId, int levelId) {
    return "Level " + std::to_string(episodeId + 1) + "-" + std::to_string(levelId + 1);
}

void Build(int episodeId, const Level& level) {
    const ArenaTheme& theme = Arenas::ThemeOf(episodeId);
    const ArenaMap& map = Arenas::MapOf(episodeId, level.Id);
    // A map with uneven rows is reported and the level is still built from it.
    if (!map.IsRectangular())
        Debug::LogError(NameOf(episodeId, level.Id) + ": its arena map has rows of unequal length");
    const ArenaMap::Layout layout = map.Lay();
    BuildArena(layout, theme);

    Transform* templates = GameObject::Create("Templates")->transform;
    GameObject* hitEffect = BuildHitEffect(templates);
    EnemyStyle style = Arenas::EnemyFor(episodeId, level.Id);
    // The scale is applied to this level's own style before the templates are made from it, so the
    // copies inherit it. The setting is read here once; a change made during play counts from the
    // next scene built.
    style.difficulty = DifficultyChoice::Chosen().Apply(style.difficulty);
    GameObject* enemy = BuildEnemy(templates, style, hitEffect);
    LevelHud::MarkEnemy(enemy);
    MakeWeaponEffects();

    // The hooks have to be filled before MakePlayer, since the player takes the game's weapons and
    // talents through them.
    KitHooks::FillForLevel();
    StartWithEquippedWeapon();
    PlayerParts player = MakePlayer();
    player.camera->GetComponent<Camera>()->backgroundColor = theme.sky;
    // The player stays inactive for the rest of Build. EnemySpawnHandler receives it below,
    // together with the points where it can appear.
    player.player->SetActive(false);
    MakeShooterHud(player);
    LevelHud::Build(player, layout);

    auto* spawning = GameObject::Create("EnemySpawnHandler")->AddComponent<EnemySpawnHandler>();
    spawning->NPCSpawners = BuildSpawners(layout.enemySpawns, enemy, theme);
    spawning->PlayerSpawnPoints = BuildPlayerSpawnPoints(layout.playerSpawns);
    spawning->Player = player.player;
    auto* enemies = GameObject::Create("EnemyManager")->AddComponent<EnemyManager>();
    // Uses the style of the living enemy, so the fallen body matches the one it replaces.
    enemies->deadEnemy = BuildDeadEnemy(templates, style);
    GameObject::Create("AdsCall")->AddComponent<AdsCall>();
    auto* mission = GameObject::Create("TargetHandler")->AddComponent<TargetHandler>();

    Canvas* canvas = UiBuilder::RootCanvas("MissionCanvas", 0);
    // One record feeds both the HUD and the briefing, so the target and time shown in the two
    // agree. Ids count from 0 and the title from 1: episode 0, level 2 reads "MISSION 1-3".
    const MissionPanels::Briefing briefing{
        "MISSION " + std::to_string(episodeId + 1) + "-" + std::to_string(level.Id + 1),
        theme.place, level.levelTarget, static_cast<float>(level.time), style.good};
    MissionPanels::BuildHud(canvas->transform, mission, briefing);
    // The bar has to exist first, because the key hooks keep a reference to it.
    KitHooks::FillForWeaponBar(WeaponBar::Build(canvas->transform, player.weapons));
    LevelTargetHandler* briefingPanel = MissionPanels::BuildBriefing(canvas->transform, briefing);

    auto* starter = GameObject::Create("MissionStarter")->AddComponent<MissionStarter>();
    starter->briefing = briefingPanel->PlayerTargetWidgit;
    // The mission, the spawners and the mouse look are held together. A new part that must not run
    // during the briefing needs its own Hold here.
    starter->Hold(mission);
    for (const Ref<NPCSpawner>& spawner : spawning->NPCSpawners)
        starter->Hold(spawner.get());
    // LevelHud::Build added this component to the view, so that call has to come earlier.
    starter->Hold(player.view->GetComponent<SmoothMouseLook>());
    MissionPanels::BuildResult(canvas->transform);
    // Last, so it covers everything while the next scene loads.
    SharedPanelsScreen::BuildLoadingWidget(canvas->transform)->LoadingWidgetRoot->SetActive(false);
}

// Whoever claims an index first keeps it: a scene already in the list wins over a level, and an
// earlier level over a later one. The loser is logged and skipped, and the loop goes on with the
// next level.
void AddTo(std::vector<SceneEntry>& buildList, const std::vector<Episode>& campaign) {
    for (const Episode& episode : campaign) {
        for (const Level& level : episode.levels) {
            const int index = level.levelSceneIndex;
            const std::string name = NameOf(episode.Id, level.Id);
            // Tested before the casts below, which would turn -1 into a huge index and ask for a
            // list of that size.
            if (index < 0) {
                Debug::LogError(name + " has no build index");
                continue;
            }
            // Growing can leave gaps: with 3 entries and index 5 the list becomes 6 long, and
            // entries 3 and 4 stay empty unless other levels take them.
            if (static_cast<std::size_t>(index) >= buildList.size())
                buildList.resize(static_cast<std::size_t>(index) + 1);
            SceneEntry& entry = buildList[static_cast<std::size_t>(index)];
            // An entry counts as free while it has no build function, which is how gaps and fresh
            // entries are told from taken ones.
            if (entry.build) {
                Debug::LogError(name + " cannot take build index " + std::to_string(index) +
                                ": it belongs to " + entry.name);
                continue;
            }
            // The function keeps its own copies of the episode id and the level, so it does not
            // need the campaign list to be alive when the scene is built.
            entry = {name, [episodeId = episode.Id, level] { Build(episodeId, level); }};
        }
    }
}

} // namespace LevelScene
