/*
 * Checks how hits wear down a character, when it dies and who hears of it. The fixture records
 * each OnNPCKilled event as a Kill, while a DeathCounter bound through onDeath counts the deaths
 * reported to the character's own receivers. Tests call ApplyDamage on a fresh character and
 * compare hit points, events and the dead state. The last one does so on a copy made from a
 * template.
 */
#include "kit/shooter/CharacterDamage.hpp"
#include "engine/core/EngineCore.hpp"
#include "kit/shooter/CharacterDeathReceiver.hpp"
#include "kit/shooter/HitBox.hpp"

#include <gtest/gtest.h>

namespace {
// A component as well as a receiver, so it can sit on the character and be copied along with it.
struct DeathCounter : Behaviour, CharacterDeathReceiver {
    int deaths = 0;
    void OnCharacterDied() override { ++deaths; }
};

struct Kill {
    bool good;
    bool headshot;
    // Lets whole lists of kills be compared with EXPECT_EQ.
    bool operator==(const Kill&) const = default;
};

struct CharacterDamageTest : ::testing::Test {
    std::vector<Kill> kills;
    EventToken token;
    void SetUp() override {
        Engine::Reset();
        token = CharacterDamage::OnNPCKilled.Add([this](bool good, bool head) {
            kills.push_back({good, head});
        });
    }
    void TearDown() override {
        // The handler pushes into this fixture's kills, so it must not stay on the static event
        // after the test.
        CharacterDamage::OnNPCKilled.Remove(token);
        Engine::Reset();
    }
};

struct HitCase {
    const char* name;
    bool good;
    std::vector<bool> hitsInHead; // each hit deals 30
    float hitPointsAfter;
    std::vector<Kill> expectedKills;
};

class DamageHits : public CharacterDamageTest, public ::testing::WithParamInterface<HitCase> {};
} // namespace

TEST_P(DamageHits, HeadHitsDealMoreAndTheKillIsReportedOnceWithItsMarks) {
    const HitCase& c = GetParam();
    GameObject* npc = GameObject::Create("Enemy");
    auto* damage = npc->AddComponent<CharacterDamage>();
    damage->good = c.good;
    auto* receiver = npc->AddComponent<DeathCounter>();
    damage->onDeath.emplace_back(receiver);
    for (bool head : c.hitsInHead)
        damage->ApplyDamage(30, head, Vector3{0, 0, -5});
    EXPECT_FLOAT_EQ(damage->hitPoints, c.hitPointsAfter);
    EXPECT_EQ(kills, c.expectedKills);
    // Events and receiver calls go together: both happen once at death, and neither happens for a
    // character that is only wounded.
    EXPECT_EQ(receiver->deaths, static_cast<int>(c.expectedKills.size()));
    EXPECT_EQ(damage->IsDead(), !c.expectedKills.empty());
}

// A character starts with 100 hit points. A body hit takes 30, so two leave 40 and the fourth ends
// at -20. A head hit takes four times as much, 120, so one is enough: 100 - 120 = -20, and after a
// body hit 70 - 120 = -50. Hit points are not held at 0. In the last case the first hit kills, and
// the two after it change neither the -20 nor the number of kills.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageHits,
    ::testing::Values(
        HitCase{"bodyHitsWound", false, {false, false}, 40, {}},
        HitCase{"bodyHitsKill", false, {false, false, false, false}, -20, {{false, false}}},
        HitCase{"headHitKills", false, {true}, -20, {{false, true}}},
        HitCase{"bodyThenHead", false, {false, true}, -50, {{false, true}}},
        HitCase{"goodMarkCarried", true, {false, false, false, false}, -20, {{true, false}}},
        HitCase{"hitsAfterDeathChangeNothing", true, {true, true, false}, -20, {{true, true}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CharacterDamageTest, ExactlyZeroHitPointsIsDeath) {
    auto* damage = GameObject::Create("Enemy")->AddComponent<CharacterDamage>();
    // 30 - 30 leaves exactly 0, the boundary: a character is dead at zero, not only below it.
    damage->hitPoints = 30;
    damage->ApplyDamage(30, false, {});
    EXPECT_TRUE(damage->IsDead());
    EXPECT_EQ(kills.size(), 1u);
}

TEST_F(CharacterDamageTest, UnboundDeathDeactivatesTheNpc) {
    GameObject* npc = GameObject::Create("Enemy");
    // Nothing is bound to onDeath here, so the character's object is switched off instead.
    npc->AddComponent<CharacterDamage>()->ApplyDamage(500, false, {});
    EXPECT_FALSE(npc->activeSelf());
}

TEST_F(CharacterDamageTest, DeathBindingFollowsATemplateIntoItsCopy) {
    GameObject* enemyTemplate = GameObject::Create("Enemy");
    auto* damage = enemyTemplate->AddComponent<CharacterDamage>();
    auto* receiver = enemyTemplate->AddComponent<DeathCounter>();
    damage->onDeath.emplace_back(receiver);
    GameObject* head = GameObject::Create("Head", enemyTemplate->transform);
    // The hit box refers to a component on its parent, a link inside the template that copying has
    // to redirect.
    head->AddComponent<HitBox>()->character = damage;

    GameObject* copy = Instantiate(enemyTemplate);
    auto* copiedHead = copy->transform->Find("Head")->gameObject->GetComponent<HitBox>();
    ASSERT_NE(copiedHead, nullptr);
    // The copy's head must lead to the copy's own damage component. If it still pointed at the
    // template, shooting a spawned enemy would hurt the template.
    EXPECT_EQ(copiedHead->character.get(), copy->GetComponent<CharacterDamage>());
    copiedHead->character->ApplyDamage(100, copiedHead->head, {});
    EXPECT_EQ(copy->GetComponent<DeathCounter>()->deaths, 1);
    // The template's receiver hears nothing, so the onDeath binding was redirected as well.
    EXPECT_EQ(receiver->deaths, 0);
    EXPECT_FALSE(damage->IsDead());
}
