// The live list of a kind of behaviour: who is in it, in what order, through every way a
// behaviour comes alive and goes (enable, disable, deactivate, destroy, copy, scene swap).
#include "engine/core/LiveListed.hpp"

#include "EngineFixture.hpp"

#include <string>
#include <vector>

namespace {
class Marker : public LiveListed<Marker> {};

std::vector<std::string> LiveNames() {
    std::vector<std::string> names;
    Marker::ForEachLive([&](const Marker& m) { names.push_back(m.gameObject->name); });
    return names;
}

using Names = std::vector<std::string>;

struct LiveListedTest : EngineTest {
    std::vector<Marker*> MakeMarkers(int count, Transform* parent = nullptr) {
        std::vector<Marker*> made;
        for (int i = 0; i < count; ++i)
            made.push_back(
                GameObject::Create("M" + std::to_string(i), parent)->AddComponent<Marker>());
        return made;
    }
};

TEST_F(LiveListedTest, ListsTheLiveInTheOrderTheyCameAlive) {
    std::vector<Marker*> m = MakeMarkers(3);
    EXPECT_EQ(LiveNames(), (Names{"M0", "M1", "M2"}));
    m[0]->SetEnabled(false);
    EXPECT_EQ(LiveNames(), (Names{"M1", "M2"}));
    m[0]->SetEnabled(true); // back, as the newest
    EXPECT_EQ(LiveNames(), (Names{"M1", "M2", "M0"}));
    m[1]->gameObject->SetActive(false);
    Destroy(m[2]->gameObject);
    Engine::Step(0.1f);
    EXPECT_EQ(LiveNames(), (Names{"M0"}));
}

TEST_F(LiveListedTest, AnInactiveParentKeepsItsChildrenOutUntilItIsActiveAgain) {
    GameObject* parent = GameObject::Create("Parent");
    MakeMarkers(2, parent->transform);
    parent->SetActive(false);
    EXPECT_TRUE(LiveNames().empty());
    parent->SetActive(true);
    EXPECT_EQ(LiveNames(), (Names{"M0", "M1"}));
}

TEST_F(LiveListedTest, ClosingUpAfterManyLeaveKeepsEveryoneElseAndTheirPlaces) {
    std::vector<Marker*> m = MakeMarkers(8);
    // More than half leave, so the list closes up; the ones left must still leave by their
    // own slot afterwards, not by a neighbour's.
    for (int i : {0, 2, 3, 5, 7})
        m[static_cast<std::size_t>(i)]->SetEnabled(false);
    EXPECT_EQ(LiveNames(), (Names{"M1", "M4", "M6"}));
    m[4]->SetEnabled(false);
    EXPECT_EQ(LiveNames(), (Names{"M1", "M6"}));
    m[0]->SetEnabled(true);
    m[6]->SetEnabled(false);
    EXPECT_EQ(LiveNames(), (Names{"M1", "M0"}));
}

TEST_F(LiveListedTest, ACopyIsListedOnItsOwnAndTheOriginalStays) {
    Marker* original = MakeMarkers(1)[0];
    GameObject* copy = Instantiate(original->gameObject);
    copy->name = "Copy";
    EXPECT_EQ(LiveNames(), (Names{"M0", "Copy"}));
    Destroy(copy);
    Engine::Step(0.1f);
    EXPECT_EQ(LiveNames(), (Names{"M0"}));
}

TEST_F(LiveListedTest, ASceneSwapEmptiesTheList) {
    SceneManager::SetBuildList({{"Crowd",
                                 [] {
                                     for (int i = 0; i < 100; ++i)
                                         GameObject::Create("C")->AddComponent<Marker>();
                                 }},
                                {"Empty", [] {}}});
    SceneManager::LoadScene("Crowd");
    Engine::Step(0.1f);
    EXPECT_EQ(LiveNames().size(), 100u);
    SceneManager::LoadScene("Empty");
    Engine::Step(0.1f);
    EXPECT_TRUE(LiveNames().empty());
}
} // namespace
