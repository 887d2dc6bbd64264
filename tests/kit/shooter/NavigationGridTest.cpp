// The bot's way through an arena: straight where nothing is in the way, around walls and
// cover otherwise, out of a corner it stands in, and to the side of a goal under cover.
#include "kit/shooter/NavigationGrid.hpp"
#include "engine/core/EngineCore.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr float Clearance = 0.4f;

// A 20 x 20 m floor whose top is at y = 0.
const Bounds Floor{{0, -0.1f, 0}, {10, 0.1f, 10}};

// Bounds holds half sizes, so a box 2 m wide is stored with 1 m to either side of its centre.
Bounds Box(Vector3 centre, Vector3 size) {
    return {centre, size / 2};
}
// Raises the centre by half the height so that the box rests on y = 0, the top of the floor.
Bounds Standing(float x, float z, float sizeX, float sizeZ, float height = 3) {
    return Box({x, height / 2, z}, {sizeX, height, sizeZ});
}

// Follows the waypoints in small steps, as the player walks; the path it took.
std::vector<Vector3> WalkTo(const NavigationGrid& grid, Vector3 from, Vector3 to,
                            float closeEnough = 0.3f) {
    std::vector<Vector3> walked{from};
    Vector3 here = from;
    // The waypoint is asked for again after every step, so the answers must agree along the whole
    // way, not just at the start. The limit of 400 steps of 0.2 m, 80 m in all, ends a walk that
    // goes back and forth. Where no waypoint is given the walk stops early, and callers notice by
    // how far its last point is from the goal.
    for (int step = 0; step < 400 && Vector3::Distance(here, to) > closeEnough; ++step) {
        const auto next = grid.NextWaypoint(here, to);
        if (!next) break;
        here = Vector3::MoveTowards(here, *next, 0.2f);
        walked.push_back(here);
    }
    return walked;
}

// Height is ignored, and a point exactly on a face counts as outside. Only the sampled points are
// tested; they lie at most 0.2 m apart, finer than the 0.6 m of the thinnest box tested this way.
bool EntersAny(const std::vector<Vector3>& walked, const std::vector<Bounds>& boxes) {
    for (Vector3 p : walked)
        for (const Bounds& b : boxes)
            if (p.x > b.min().x && p.x < b.max().x && p.z > b.min().z && p.z < b.max().z)
                return true;
    return false;
}

TEST(NavigationGrid, GoesStraightWhereTheWayIsClear) {
    const NavigationGrid grid(Floor, {Standing(6, 6, 1, 1)}, Clearance);
    const Vector3 goal{3, 0, 4};
    const auto next = grid.NextWaypoint({-4, 0, -5}, goal);
    ASSERT_TRUE(next);
    // The first waypoint is the goal itself, so no detour or rounding to a grid square is allowed
    // when the line is clear.
    EXPECT_EQ(*next, goal);
}

TEST(NavigationGrid, FindsTheWayAroundWhatStandsBetween) {
    struct Case {
        const char* what;
        std::vector<Bounds> obstacles;
        Vector3 from, to;
    };
    // The first wall runs from x = -10, the floor's edge, to x = 7, which leaves a 3 m gap. The
    // pocket opens away from the goal, so the walk has to begin by moving off from it. In the last
    // case the wall's face is at z = -0.5 and the start at -0.8: 0.3 m away, inside the 0.4 m
    // clearance, so the grid must lead out of a spot it would not route through.
    const Case cases[] = {
        {"a wall across with a gap at one end", {Standing(-1.5f, 0, 17, 1)}, {0, 0, -6}, {0, 0, 6}},
        {"a pocket open only at the back",
         {Standing(0, 3, 6, 0.6f), Standing(-3, 0, 0.6f, 6), Standing(3, 0, 0.6f, 6)},
         {0, 0, 1},
         {0, 0, 7}},
        {"a row of crates",
         {Standing(-2, 0, 1.6f, 1.6f, 1.1f), Standing(0, 0, 1.6f, 1.6f, 1.1f),
          Standing(2, 0, 1.6f, 1.6f, 1.1f)},
         {0, 0, -3},
         {0.5f, 0, 3}},
        {"starting pressed against a wall", {Standing(0, 0, 12, 1)}, {1, 0, -0.8f}, {1, 0, 3}},
    };
    for (const Case& c : cases) {
        const NavigationGrid grid(Floor, c.obstacles, Clearance);
        const std::vector<Vector3> walked = WalkTo(grid, c.from, c.to);
        // Just above the 0.3 m at which WalkTo stops, to allow for rounding.
        EXPECT_LT(Vector3::Distance(walked.back(), c.to), 0.31f) << c.what;
        EXPECT_FALSE(EntersAny(walked, c.obstacles)) << c.what;
        // It went round: the walk is longer than the straight line.
        EXPECT_GT(walked.size() * 0.2f, Vector3::Distance(c.from, c.to) + 0.5f) << c.what;
    }
}

TEST(NavigationGrid, AGoalUnderCoverIsReachedBesideIt) {
    const Bounds pillar = Standing(0, 4, 2, 2);
    const NavigationGrid grid(Floor, {pillar}, Clearance);
    // The goal lies inside the pillar, which covers x from -1 to 1 and z from 3 to 5. The small
    // closeEnough keeps the walk going to the very end of the way found.
    const std::vector<Vector3> walked = WalkTo(grid, {0, 0, -4}, {0.3f, 0, 4.2f}, 0.05f);
    EXPECT_FALSE(EntersAny(walked, {pillar}));
    // Beside the pillar, not stopped short of it somewhere on the way.
    EXPECT_LT(Vector3::Distance(walked.back(), {0.3f, 0, 4.2f}), 1.6f);
}

TEST(NavigationGrid, NoWayIntoAClosedRoom) {
    // The side walls reach from z = 3.75 to 8.25 and overlap the front and back ones, so the
    // corners leave no gap.
    const NavigationGrid grid(Floor,
                              {Standing(0, 4, 6, 0.5f), Standing(0, 8, 6, 0.5f),
                               Standing(-3, 6, 0.5f, 4.5f), Standing(3, 6, 0.5f, 4.5f)},
                              Clearance);
    EXPECT_FALSE(grid.NextWaypoint({0, 0, -5}, {0, 0, 6}));
}

// A search that found no way is kept, so asking again costs nothing: the answers, asked
// over and in any order, stay those of a fresh grid.
TEST(NavigationGrid, AWayNotThereIsNotThereAgainAndOtherWaysStillAre) {
    const std::vector<Bounds> room{Standing(0, 4, 6, 0.5f), Standing(0, 8, 6, 0.5f),
                                   Standing(-3, 6, 0.5f, 4.5f), Standing(3, 6, 0.5f, 4.5f),
                                   Standing(0, -4, 6, 0.5f)};
    const Vector3 outside{0, 0, -8}, behindTheWall{5, 0, -4}, inside{0, 0, 6}, alsoInside{1, 0, 5};
    struct Ask {
        Vector3 from, to;
    };
    // The impossible way from outside to inside is asked three times with other questions between,
    // and once in reverse, so a kept failure that leaked into another start or goal would show.
    const Ask asks[] = {{outside, inside},        {outside, behindTheWall}, {outside, inside},
                        {inside, alsoInside},     {behindTheWall, inside},  {inside, outside},
                        {outside, behindTheWall}, {outside, inside}};
    const NavigationGrid asked(Floor, room, Clearance);
    for (const Ask& a : asks) {
        // Built anew for each question, so it has no earlier search to draw on and serves as the
        // reference.
        const NavigationGrid fresh(Floor, room, Clearance);
        int searchedFresh = 0, searchedAsked = 0;
        EXPECT_EQ(asked.FindPath(a.from, a.to, &searchedAsked),
                  fresh.FindPath(a.from, a.to, &searchedFresh));
        // A kept answer must report the number of squares of the search behind it, not 0.
        EXPECT_EQ(searchedAsked, searchedFresh);
        EXPECT_EQ(asked.NextWaypoint(a.from, a.to), fresh.NextWaypoint(a.from, a.to));
    }
    EXPECT_TRUE(asked.FindPath(outside, inside).empty());
    EXPECT_FALSE(asked.FindPath(outside, behindTheWall).empty());
}

TEST(NavigationGrid, OnlyWhatAWalkerBumpsIntoBlocks) {
    struct Case {
        const char* what;
        Bounds obstacle;
        bool blocks;
    };
    // The kerb's top at 0.2 m is low enough to step over. The overhead beam begins at 2.25 m and
    // is passed under, while the one at head height fills 1.25 to 1.75 m and blocks.
    const Case cases[] = {
        {"a wall", Standing(0, 0, 2, 2), true},
        {"a kerb to step over", Standing(0, 0, 2, 2, 0.2f), false},
        {"a beam overhead", Box({0, 2.5f, 0}, {2, 0.5f, 2}), false},
        {"a beam at head height", Box({0, 1.5f, 0}, {2, 0.5f, 2}), true},
    };
    for (const Case& c : cases) {
        const NavigationGrid grid(Floor, {c.obstacle}, Clearance);
        EXPECT_EQ(grid.IsBlocked({0, 0, 0}), c.blocks) << c.what;
        EXPECT_FALSE(grid.IsBlocked({4, 0, 4})) << c.what;
    }
}

TEST(NavigationGrid, ASearchForAGoalOutOfReachIsCapped) {
    // 100 x 100 m: 40,000 squares, more than a search may look at.
    const Bounds wide{{0, -0.1f, 0}, {50, 0.1f, 50}};
    const std::vector<Bounds> room{Standing(30, 28, 6, 0.4f), Standing(30, 32, 6, 0.4f),
                                   Standing(28, 30, 0.4f, 4), Standing(32, 30, 0.4f, 4)};
    const NavigationGrid grid(wide, room, Clearance);
    int searched = 0;
    // Unlike the closed room on the small floor, where the whole search fails and the path is
    // empty, a search cut off by the cap still returns a way to the nearest place it found.
    const std::vector<Vector3> way = grid.FindPath({-40, 0, -40}, {30, 0, 30}, &searched);
    EXPECT_GT(searched, 0);
    EXPECT_LE(searched, NavigationGrid::MaxSearchSquares);
    // It heads as near as it got, never into the room.
    ASSERT_FALSE(way.empty());
    EXPECT_FALSE(grid.IsBlocked(way.back()));
    // The walls stand 2 m from the goal on all four sides, so a way that ends outside the room
    // ends farther off than this.
    EXPECT_GT(Vector3::Distance(way.back(), {30, 0, 30}), 1.5f);
}

TEST(NavigationGrid, APathsCornersAreEachInAStraightLineOfTheLast) {
    const NavigationGrid grid(Floor, {Standing(0, 0, 12, 1)}, Clearance);
    const Vector3 from{0, 0, -6}, to{0, 0, 6};
    const std::vector<Vector3> way = grid.FindPath(from, to);
    ASSERT_GE(way.size(), 2u) << "round the wall, not through it";
    EXPECT_EQ(way.back(), to);
    Vector3 here = from;
    for (const Vector3& corner : way) {
        // Starting from the start point itself, every leg is tested, including the first one and
        // the last one to the goal.
        EXPECT_TRUE(grid.IsClearLine(here, corner));
        here = corner;
    }
}

class NavigationGridScene : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // Returns the collider so that a caller can turn it into a trigger or reach its object to add
    // a body.
    static BoxCollider* Solid(const char* name, Vector3 centre, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform->localPosition = centre;
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
};

TEST_F(NavigationGridScene, MapsTheStandingSolidsOfTheSceneOverItsFloor) {
    Solid("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
    Solid("Wall", {-5, 1.5f, 0}, {2, 3, 2});
    Solid("Zone", {0, 1, 5}, {2, 2, 2})->isTrigger = true;
    BoxCollider* walker = Solid("Walker", {5, 0.9f, 0}, {0.6f, 1.8f, 0.6f});
    walker->gameObject->AddComponent<Rigidbody>()->isKinematic = true;

    // The grid is built from the scene as it is at this call, so the solids above have to be in
    // place first.
    const NavigationGrid grid = NavigationGrid::FromScene(Clearance);
    ASSERT_FALSE(grid.IsEmpty());
    EXPECT_TRUE(grid.IsBlocked({-5, 0, 0}));
    EXPECT_FALSE(grid.IsBlocked({0, 0, 5})) << "triggers are walked through";
    EXPECT_FALSE(grid.IsBlocked({5, 0, 0})) << "moving bodies are not part of the arena";
    // The floor ends at x = 10; ground that is not there has to count as blocked or a way could
    // lead over the edge.
    EXPECT_TRUE(grid.IsBlocked({12, 0, 0})) << "off the floor";
}
} // namespace
