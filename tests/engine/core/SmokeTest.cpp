/*
 * Takes the engine through one long scenario: lifecycle calls, cloning, deferred destruction,
 * coroutine waits and a scene load. The stages share state, since the clone made early on later
 * hosts the coroutine and is finally destroyed by the load. Probe writes to a file-wide event
 * list, and the engine is reset around the test.
 */
#include "engine/core/EngineCore.hpp"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> events;

struct Probe : Behaviour {
    Ref<GameObject> other;
    int updates = 0;
    void Awake() override { events.push_back(name + ":Awake"); }
    void OnEnable() override { events.push_back(name + ":OnEnable"); }
    void Start() override { events.push_back(name + ":Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { events.push_back(name + ":OnDisable"); }
    void OnDestroy() override { events.push_back(name + ":OnDestroy"); }
};

struct Waiter : Behaviour {
    int stage = 0;
    Routine Run() {
        stage = 1;
        co_await WaitForSeconds{1};
        stage = 2;
        co_await WaitForSecondsRealtime{1};
        stage = 3;
    }
};
} // namespace

struct Smoke : ::testing::Test {
    void SetUp() override {
        Engine::Reset();
        // Cleared after the reset, so events raised by the reset itself are not counted.
        events.clear();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(Smoke, LifecycleDestroyInstantiateRoutinesScenes) {
    GameObject* a = GameObject::Create("A");
    auto* p = a->AddComponent<Probe>();
    EXPECT_EQ(events, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
    Engine::Step(0.1f);
    EXPECT_EQ(p->updates, 1);
    GameObject* child = GameObject::Create("Child", a->transform);
    p->other = child;
    GameObject* copy = Instantiate(a);
    auto* cp = copy->GetComponent<Probe>();
    ASSERT_NE(cp, nullptr);
    // A reference to an object inside the cloned tree is redirected to its counterpart in the
    // copy, not left on the original child.
    EXPECT_EQ(cp->other.get(), copy->transform->GetChild(0)->gameObject);
    Ref<GameObject> ra = a;
    Destroy(a);
    EXPECT_TRUE(ra);
    Engine::Step(0.1f);
    EXPECT_FALSE(ra);

    auto* w = copy->AddComponent<Waiter>();
    w->StartCoroutine(w->Run());
    // StartCoroutine runs the body at once up to its first co_await.
    EXPECT_EQ(w->stage, 1);
    Time::timeScale = 0;
    // Two real seconds pass but no scaled time, so the one-second scaled wait must not end.
    for (int i = 0; i < 20; ++i) Engine::Step(0.1f);
    EXPECT_EQ(w->stage, 1);
    Time::timeScale = 1;
    // 1.1 seconds, one step beyond the wait to leave room for rounding.
    for (int i = 0; i < 11; ++i) Engine::Step(0.1f);
    EXPECT_EQ(w->stage, 2);
    for (int i = 0; i < 11; ++i) Engine::Step(0.1f);
    EXPECT_EQ(w->stage, 3);

    int built = 0;
    SceneManager::SetBuildList({{"Menu", [&] {
                                     ++built;
                                     GameObject::Create("M")->AddComponent<Probe>();
                                 }}});
    Ref<GameObject> rc = copy;
    SceneManager::LoadScene(0);
    Engine::Step(0.1f);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(rc);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    EXPECT_NE(GameObject::Find("M"), nullptr);
}
