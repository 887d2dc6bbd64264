/*
 * Checks that a starter keeps a held behaviour disabled while its briefing object is active and
 * enables it once when the briefing closes, by stepping frames and then comparing the enable
 * count, enabled state and logged errors.
 */
#include "game/mission/MissionStarter.hpp"

#include "game/support/MissionFixture.hpp"

namespace {
struct Part : Behaviour {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

struct StarterCase {
    const char* name;
    bool hasBriefing;
    bool closeBriefing;
    int expectedEnables;
    // A starter without a briefing logs one error but still releases its part.
    std::size_t expectedErrors;
};

class MissionStarterTest : public MissionTest, public ::testing::WithParamInterface<StarterCase> {};
} // namespace

TEST_P(MissionStarterTest, ReleasesItsPartsOnceTheBriefingCloses) {
    const StarterCase& c = GetParam();
    CapturingLogSink log;
    GameObject* briefing = GameObject::Create("Briefing");
    Part* part = nullptr;
    {
        DeferMoments scope;
        part = GameObject::Create("Part")->AddComponent<Part>();
        auto* starter = GameObject::Create("MissionStarter")->AddComponent<MissionStarter>();
        if (c.hasBriefing) starter->briefing = briefing;
        // Held inside the deferred scope, before the part has been enabled, so a briefing that
        // stays up can leave the count at zero.
        starter->Hold(part);
    }
    StepFrames(3);
    if (c.closeBriefing) {
        briefing->SetActive(false);
        StepFrames(2);
        // Reopened and closed again, it releases nothing twice.
        briefing->SetActive(true);
        briefing->SetActive(false);
    }
    StepFrames(2);
    EXPECT_EQ(part->enables, c.expectedEnables);
    EXPECT_EQ(part->IsEnabled(), c.expectedEnables > 0);
    EXPECT_EQ(log.CountErrors(), c.expectedErrors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissionStarterTest,
    ::testing::Values(StarterCase{"HeldWhileTheBriefingIsUp", true, false, 0, 0},
                      StarterCase{"ReleasedOnceWhenItCloses", true, true, 1, 0},
                      StarterCase{"NoBriefingStartsAtOnce", false, false, 1, 1}),
    [](const auto& test) { return std::string(test.param.name); });
