#include "app/autoplay/NamedObjects.hpp"

#include "engine/core/EngineCore.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {
struct NamedObjectsTest : ::testing::Test {
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

// Asked once before each change (so whatever it keeps is filled), then after it: the answer
// is always GameObject::Find's, for each of the names asked after.
TEST_F(NamedObjectsTest, EveryAnswerIsTheOneAWalkOfTheSceneGives) {
    struct Case {
        const char* name;
        std::function<void(GameObject* panel, GameObject* holder)> change;
    };
    const Case cases[] = {
        {"nothing", [](GameObject*, GameObject*) {}},
        {"shown", [](GameObject* panel, GameObject*) { panel->SetActive(true); }},
        {"its holder hidden", [](GameObject*, GameObject* holder) { holder->SetActive(false); }},
        {"destroyed", [](GameObject* panel, GameObject*) { DestroyImmediate(panel); }},
        {"another made, shown", [](GameObject*, GameObject*) { GameObject::Create("Panel"); }},
        {"another holder made, the first hidden",
         [](GameObject*, GameObject* holder) {
             GameObject::Create("Holder");
             holder->SetActive(false);
         }},
        {"another made under the hidden holder",
         [](GameObject*, GameObject* holder) {
             holder->SetActive(false);
             GameObject::Create("Panel", holder->transform);
         }},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        GameObject* holder = GameObject::Create("Holder");
        GameObject* panel = GameObject::Create("Panel", holder->transform);
        panel->SetActive(false);
        NamedObjects objects;
        ASSERT_EQ(objects.Active("Panel"), GameObject::Find("Panel")) << c.name;
        c.change(panel, holder);
        // A name asked for the first time after the change, then the first one again.
        EXPECT_EQ(objects.Active("Holder"), GameObject::Find("Holder")) << c.name;
        EXPECT_EQ(objects.Active("Panel"), GameObject::Find("Panel")) << c.name;
        EXPECT_EQ(objects.IsShown("Panel"), GameObject::Find("Panel") != nullptr) << c.name;
        EXPECT_EQ(objects.Active("Holder"), GameObject::Find("Holder")) << c.name;
    }
}
} // namespace
