// The crowd's questions, asked anywhere: beside a walker, beyond everyone, far out.
#include "kit/shooter/Crowd.hpp"
#include "engine/core/EngineCore.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {
struct CrowdTest : ::testing::Test {
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    static Transform* Walker(Vector3 at) {
        GameObject* go = GameObject::Create("Walker");
        go->transform->SetPosition(at);
        Crowd::Get().Join(go->transform);
        return go->transform;
    }
};
} // namespace

TEST_F(CrowdTest, ASpotIsFreeOnlyAwayFromEveryWalkerAndEveryClaim) {
    Transform* a = Walker({0, 0, 0});
    Transform* b = Walker({10, 0, 10});
    Crowd::Get().Claim(b, {5, 0, 5});
    struct Case {
        Vector3 spot;
        bool free;
    };
    const float far = 1e30f, inf = std::numeric_limits<float>::infinity();
    for (const Case c : {Case{{0.5f, 0, 0}, false}, // beside a
                         Case{{0, 7, 0.5f}, false}, // above a: height does not count
                         Case{{5, 0, 5.5f}, false}, // where b means to go
                         Case{{10, 0, 11}, false},  // beside b
                         Case{{3, 0, 3}, true},     // between them
                         Case{{-40, 0, 5}, true},   // beyond everyone, on each side
                         Case{{50, 0, 5}, true}, Case{{5, 0, -40}, true}, Case{{5, 0, 50}, true},
                         Case{{far, 0, -far}, true}, // far out
                         Case{{inf, 0, 0}, true}})
        EXPECT_EQ(Crowd::Get().IsFree(c.spot, 1.1f, nullptr), c.free)
            << c.spot.x << ", " << c.spot.y << ", " << c.spot.z;
    // A walker's own place and claim never stand in its way.
    EXPECT_TRUE(Crowd::Get().IsFree({0.5f, 0, 0}, 1.1f, a));
    EXPECT_TRUE(Crowd::Get().IsFree({5, 0, 5.5f}, 1.1f, b));
}

TEST_F(CrowdTest, TheNearerTheOtherTheHarderThePushAndNoneFromAfar) {
    Transform* self = Walker({0, 0, 0});
    Walker({0.9f, 0, 0});
    Engine::Step(1.0f / 60);
    const Vector3 slight = Crowd::Get().PushAway(*self, 1.1f);
    EXPECT_LT(slight.x, 0) << "away from the other";
    Walker({-0.3f, 0, 0});
    Walker({0, 0, 30}); // out of reach
    Engine::Step(1.0f / 60);
    const Vector3 both = Crowd::Get().PushAway(*self, 1.1f);
    EXPECT_GT(both.x, 0) << "the nearer one wins";
    EXPECT_NEAR(both.z, 0, 1e-5f);
}

TEST_F(CrowdTest, AWalkerThatLeftOrWasDestroyedIsNoLongerInTheWay) {
    Transform* gone = Walker({0, 0, 0});
    Transform* destroyed = Walker({5, 0, 0});
    Crowd::Get().Leave(gone);
    DestroyImmediate(destroyed->gameObject);
    EXPECT_TRUE(Crowd::Get().IsFree({0, 0, 0}, 1.1f, nullptr));
    EXPECT_TRUE(Crowd::Get().IsFree({5, 0, 0}, 1.1f, nullptr));
    EXPECT_EQ(Crowd::Get().Size(), 0);
}
