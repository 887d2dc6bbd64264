/*
 * Checks the HUD of the first campaign level against the running game: view, minimap, health,
 * damage marks, ammunition plate, crosshair and weapon names. SetUp loads the level, steps a frame
 * and dismisses the briefing, so each test starts in play. The tests then drive input, damage or
 * preferences, step the frames needed for the HUD to catch up, and read the scene's own objects by
 * path or type. Where a change must show at once, no frame is stepped before the check.
 */
#include "game/scenes/LevelHud.hpp"
#include "game/data/Campaign.hpp"
#include "game/mission/HealthText.hpp"
#include "game/mission/MinimapSystem.hpp"
#include "game/mission/SmoothMouseLook.hpp"
#include "game/mission/WeaponComponent.hpp"
#include "game/scenes/LevelScene.hpp"
#include "game/state/Prefs.hpp"
#include "game/state/ShopWeapons.hpp"
#include "game/widgets/OptionRow.hpp"
#include "kit/hud/Crosshair.hpp"
#include "kit/hud/DamageHud.hpp"
#include "kit/hud/PlayerHud.hpp"
#include "kit/shooter/EnemyAI.hpp"
#include "kit/shooter/PlayerWeapons.hpp"

#include "game/support/Contrast.hpp"
#include "game/support/DrawnOver.hpp"
#include "game/support/MissionFixture.hpp"

#include <algorithm>
#include <vector>

namespace {
// The first level of the campaign, as the game loads it, past its briefing.
class LevelHudTest : public RealLevelTest {
  protected:
    void SetUp() override {
        RealLevelTest::SetUp();
        LoadLevel(0, 0);
        StepFrames(1);
        PressPlay();
    }

    static GameObject* View() {
        return FPSPlayer::Instance->transform->Find("PlayerView")->gameObject;
    }

    // The icons under the map panel that stand for obj.
    static std::vector<MinimapIcon*> IconsOf(const GameObject* obj) {
        std::vector<MinimapIcon*> icons;
        GameObject* root = GameObject::Find("LevelHud/MinimapPanel/MinimapIcons");
        EXPECT_NE(root, nullptr);
        if (!root) return icons;
        // Hidden icons are included, so a test can tell an icon that is switched off from one that
        // does not exist.
        for (MinimapIcon* icon : root->GetComponentsInChildren<MinimapIcon>(true))
            if (icon->target && icon->target->gameObject == obj) icons.push_back(icon);
        return icons;
    }

    // One shot once the weapon is drawn, then a reload, so that RELOADING shows.
    void StartReload(PlayerHud& hud) {
        // The half second lets the weapon come up before the trigger is pulled. A failed assertion
        // here only leaves this helper, not the test that called it.
        StepSeconds(0.5f);
        Input::SetButton("Fire1", true);
        StepFrames(1);
        Input::SetButton("Fire1", false);
        ASSERT_TRUE(hud.weapons->Reload());
        StepFrames(1);
    }

    // Looks only at active root objects that carry CharacterDamage. The list is a snapshot, so
    // callers that wait for enemies to appear ask again after each step.
    static std::vector<CharacterDamage*> LiveEnemies() {
        std::vector<CharacterDamage*> live;
        World::Get().ForEachRoot([&](GameObject* root) {
            auto* damage = root->GetComponent<CharacterDamage>();
            if (damage && root->activeSelf() && !damage->IsDead()) live.push_back(damage);
        });
        return live;
    }
};

TEST_F(LevelHudTest, TheLookCameraTurnsThePlayersView) {
    auto* look = View()->GetComponent<SmoothMouseLook>();
    ASSERT_NE(look, nullptr);
    StepSeconds(0.5f);
    const float yawBefore = View()->transform->eulerAngles().y;
    for (int i = 0; i < 50; ++i) {
        Input::AddAxisDelta("Mouse X", 10); // one axis unit: 3 degrees a frame
        StepFrames(1);
    }
    // The view is smoothed and trails the input, so it gets a second to settle on 50 * 3 = 150
    // degrees.
    StepSeconds(1);
    EXPECT_NEAR(look->rotationX, 150, 1e-2f);
    // DeltaAngle takes the shortest way round, so passing 360 does no harm: from 300 to 90 is
    // still 150.
    EXPECT_NEAR(Mathf::DeltaAngle(yawBefore, View()->transform->eulerAngles().y), 150, 0.1f);
}

TEST_F(LevelHudTest, EveryLiveEnemyHasOneIconAndAFallenOneLosesIt) {
    FPSPlayer::Instance->hitPoints = 1e6f; // this test is about the map, not survival
    // Enemies arrive over time, so this waits up to 20 seconds, one at a time, and stops as soon
    // as there are two: one to fall and one to keep its icon.
    for (int second = 0; second < 20 && LiveEnemies().size() < 2; ++second)
        StepSeconds(1);
    const std::vector<CharacterDamage*> enemies = LiveEnemies();
    ASSERT_GE(enemies.size(), 2u);
    StepFrames(2);
    for (CharacterDamage* enemy : enemies) {
        const std::vector<MinimapIcon*> icons = IconsOf(enemy->gameObject);
        ASSERT_EQ(icons.size(), 1u) << enemy->gameObject->name;
        EXPECT_TRUE(icons[0]->gameObject->activeSelf()) << "an arena fits inside the map";
        EXPECT_EQ(icons[0]->image->spritePath, "Minimap/Enemy");
    }

    CharacterDamage* fallen = enemies[0];
    // Taken before the kill, so that the same icon can be checked afterwards.
    MinimapIcon* icon = IconsOf(fallen->gameObject)[0];
    // Far more damage than the enemy can have health, so a single hit is enough.
    fallen->ApplyDamage(1e4f, false, FPSPlayer::Instance->transform->position());
    StepSeconds(1);
    EXPECT_FALSE(icon->gameObject->activeSelf());
    EXPECT_TRUE(IconsOf(enemies[1]->gameObject)[0]->gameObject->activeSelf());
}

TEST_F(LevelHudTest, TheMapTurnsWithTheHeadingButNotWithTheTilt) {
    FPSPlayer::Instance->hitPoints = 1e6f;
    for (int second = 0; second < 20 && LiveEnemies().empty(); ++second)
        StepSeconds(1);
    ASSERT_FALSE(LiveEnemies().empty());
    GameObject* enemy = LiveEnemies()[0]->gameObject;
    auto* look = View()->GetComponent<SmoothMouseLook>();
    // Sets the look angles directly and returns where the enemy's icon lands on the map. The
    // enemy's AI is switched off so that the three readings differ only by the view and not by its
    // walking.
    const auto placeAfterLooking = [&](float yaw, float pitch) {
        look->rotationX = yaw;
        look->rotationY = pitch;
        look->playerMovedTime = Time::time; // straight there
        enemy->GetComponent<EnemyAI>()->SetEnabled(false);
        StepFrames(2);
        return RectTransform::On(IconsOf(enemy)[0]->gameObject)->anchoredPosition;
    };
    const Vector2 level = placeAfterLooking(30, 0);
    const Vector2 tilted = placeAfterLooking(30, 60);
    // From 30 to 120 is a quarter turn to the right, which takes (x, y) on the map to (-y, x). An
    // icon straight ahead at (0, 40) moves to (-40, 0).
    const Vector2 turned = placeAfterLooking(120, 0);
    EXPECT_NEAR(tilted.x, level.x, 1e-2f);
    EXPECT_NEAR(tilted.y, level.y, 1e-2f);
    // A quarter turn right moves what was ahead of the player to its left on the map.
    EXPECT_NEAR(turned.x, -level.y, 1e-2f);
    EXPECT_NEAR(turned.y, level.x, 1e-2f);
}

TEST_F(LevelHudTest, AHitOnThePlayerReddensTheScreenAndReachesTheHealthCaption) {
    StepFrames(1);
    ASSERT_TRUE(DamageHud::Instance);
    auto* health = GameObject::Find("LevelHud/HealthText")->GetComponent<HealthText>();
    ASSERT_NE(health, nullptr);
    EXPECT_FLOAT_EQ(health->healthGui, FPSPlayer::Instance->hitPoints);
    EXPECT_FLOAT_EQ(DamageHud::Instance->Redness(), 0);

    const Vector3 behind =
        FPSPlayer::Instance->transform->position() - View()->transform->forward() * 5;
    FPSPlayer::Instance->ApplyDamage(20, behind);
    // Redness and the health value are read before another frame runs, so the hit itself must have
    // updated them.
    EXPECT_GT(DamageHud::Instance->Redness(), 0);
    EXPECT_FLOAT_EQ(health->healthGui, FPSPlayer::Instance->maximumHitPoints - 20);
    // The direction marks are read only after a frame. The test asks that at least one is visible,
    // not which one.
    StepFrames(1);
    float brightest = 0;
    for (const Ref<Image>& mark : DamageHud::Instance->indicators)
        brightest = std::max(brightest, mark->color.a);
    EXPECT_GT(brightest, 0);
    // The caption's text stays a plain label; the number is held in healthGui.
    EXPECT_EQ(GameObject::Find("LevelHud/HealthText")->GetComponent<Text>()->text, "HP");
}
} // namespace

namespace {
// The first episode's sand and sky are nearly white: a HUD text must read over white too, so
// each stands whole on a dark plate.
TEST_F(LevelHudTest, EachCornerTextReadsOverTheBrightestGround) {
    PlayerHud* hud = FindObjectOfType<PlayerHud>();
    ASSERT_NE(hud, nullptr);
    // The reload text shows only during a reload, so one is started before the drawn items are
    // collected.
    StartReload(*hud);
    const std::vector<UIDrawItem> drawn = DrawnOver::Everything();
    for (const Text* text : {hud->ammoText.get(), hud->weaponText.get(), hud->reloadText.get(),
                             hud->healthKitText.get()}) {
        ASSERT_NE(text, nullptr);
        const std::string& name = text->gameObject->name;
        const Rect rect = text->rectTransform()->GetScreenRect();
        // A ratio of 1 means no contrast at all, so a text without a plate behind it fails.
        float best = 1;
        for (const UIDrawItem& item : drawn) {
            const auto* plate = dynamic_cast<const Image*>(item.graphic);
            // Only an image without a sprite that covers the whole text counts as its plate. One
            // that covers part of it would leave some letters on the bare ground.
            if (!plate || !plate->spritePath.empty() || !DrawnOver::Contains(item.screenRect, rect))
                continue;
            const float a = plate->color.a;
            // Blends the plate over pure white, the worst background for light text. A black plate
            // with alpha 0.6 becomes a grey of 0.4.
            const Color overWhite(plate->color.r * a + 1 - a, plate->color.g * a + 1 - a,
                                  plate->color.b * a + 1 - a, 1);
            best = std::max(best, Contrast::Ratio(text->color, overWhite));
        }
        EXPECT_GE(best, Contrast::LargeText) << name;
    }
}

// The ammunition's plate holds the rows that show and no empty row over them: its margin over
// the top row is no wider than the one under the bottom row.
TEST_F(LevelHudTest, TheAmmoPlateFitsTheRowsItShows) {
    PlayerHud* hud = FindObjectOfType<PlayerHud>();
    ASSERT_TRUE(hud && hud->weapons);
    const auto plateFits = [&](const char* when) {
        SCOPED_TRACE(when);
        const Rect box = GameObject::Find("ShooterHud/AmmoPlate")
                             ->GetComponent<Image>()
                             ->rectTransform()
                             ->GetScreenRect();
        const Rect bottomRow = hud->ammoText->rectTransform()->GetScreenRect();
        float top = 0;
        for (const Text* row :
             {hud->ammoText.get(), hud->weaponText.get(), hud->reloadText.get()}) {
            // Hidden rows are left out, so the plate has to shrink when the reload row goes. A
            // plate of fixed height would leave too wide a gap on top.
            if (!row->gameObject->activeInHierarchy()) continue;
            const Rect rect = row->rectTransform()->GetScreenRect();
            EXPECT_TRUE(DrawnOver::Contains(box, rect)) << row->gameObject->name;
            top = std::max(top, rect.yMax());
        }
        // Half a unit is allowed for rounding: with a margin of 8 below the bottom row, the one
        // above the top row may be at most 8.5.
        EXPECT_LE(box.yMax() - top, bottomRow.y - box.y + 0.5f);
    };
    StepFrames(1);
    ASSERT_FALSE(hud->weapons->IsReloading());
    plateFits("not reloading");

    StartReload(*hud);
    ASSERT_TRUE(hud->reloadText->gameObject->activeInHierarchy());
    plateFits("reloading");
}

TEST_F(LevelHudTest, TheCrosshairFollowsThePlayersOptionsAtOnce) {
    Crosshair* crosshair = FindObjectOfType<Crosshair>();
    ASSERT_NE(crosshair, nullptr);
    EXPECT_TRUE(crosshair->styles[0]->activeSelf()) << "a cross by default";
    Prefs::CrosshairStyle.Set(2);
    Prefs::CrosshairSize.Set(1.5f);
    Prefs::CrosshairColour.Set(1);
    // Storing the preferences and announcing the change are separate steps. The crosshair is
    // checked straight after the announcement, with no frame in between.
    OptionRow::OnOptionsChanged.Invoke();
    EXPECT_FALSE(crosshair->styles[0]->activeSelf());
    EXPECT_TRUE(crosshair->styles[2]->activeSelf());
    EXPECT_FLOAT_EQ(crosshair->transform->localScale.x, 1.5f);
    for (Image* mark : crosshair->styles[2]->GetComponentsInChildren<Image>())
        EXPECT_EQ(mark->color, Color::Hex(0x4cff6a, 0.9f));
}
} // namespace

namespace {
// The caption over the ammunition and the weapon bar under it call a weapon the same.
TEST_F(LevelHudTest, TheWeaponCaptionNamesEachWeaponAsTheWeaponBarDoes) {
    // A weapon not owned is a tile without a name: own them all, and start the level again.
    for (const Weapon& weapon : ShopWeapons())
        Prefs::IsLocked.Set(weapon.Id, Prefs::Owned);
    // SetUp has already loaded the level with the old ownership, so it is loaded again for the
    // weapon bar to be built with the weapons owned. The player is looked up only after this load.
    LoadLevel(0, 0);
    StepFrames(1);
    PressPlay();
    auto* switcher = FPSPlayer::Instance->GetComponent<PlayerWeapons>();
    ASSERT_NE(switcher, nullptr);
    const Text* caption = GameObject::Find("ShooterHud/WeaponText")->GetComponent<Text>();
    ASSERT_NE(caption, nullptr);
    const std::vector<WeaponComponent*> bar =
        GameObject::Find("MissionCanvas/WeaponBar")->GetComponentsInChildren<WeaponComponent>(true);
    ASSERT_FALSE(bar.empty());
    for (const WeaponComponent* selector : bar) {
        // Selects by the weapon's Gameindex and not by its place in the bar, then gives the
        // caption a frame to follow.
        switcher->SelectWeapon(selector->weapon.Gameindex);
        StepFrames(1);
        const Transform* tileName = selector->transform->Find("WeaponName");
        ASSERT_NE(tileName, nullptr);
        EXPECT_EQ(caption->text, tileName->GetComponent<Text>()->text) << selector->weapon.Id;
    }
}
} // namespace
