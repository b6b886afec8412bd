/*
 * Checks path finding over a flat ground with obstacles of two kinds: solid colliders and cuts.
 * The fixture lays the ground, and each test adds its obstacles, asks for a path and judges it by
 * its length, its end and the shapes its waypoints enter. Most paths are found at once within the
 * call; a seeker instead answers through a callback in a later frame.
 */
#include "engine/nav/NavCut.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Collider.h"
#include "tests/support/SceneTest.h"

namespace {

class NavTest : public SceneTest {
protected:
    NavTest() {
        // One thick and centred at -0.5, so its top lies at height 0.
        Solid({0, -0.5f, 0}, {80, 1, 60});
        Node::Create("Ground").Add<NavSurface>(Vec2(-40, -30), Vec2(40, 30), Layers::kAll);
    }

    static Collider& Solid(Vec3 center, Vec3 size) {
        return WorldRoot().AddChild("Solid", center).Add<BoxCollider>(size);
    }
    static NavCut& Cut(Vec3 center, Vec3 size, float yaw = 0) {
        return WorldRoot().AddChild("Cut", center, Yaw(yaw)).Add<NavCut>(size);
    }
    /// Also checks the spacing.
    static float LengthOf(const Path& path) {
        float length = 0;
        for (size_t i = 1; i < path.waypoints.size(); ++i) {
            const float step = Distance(path.waypoints[i - 1], path.waypoints[i]);
            EXPECT_LE(step, Nav::kWaypointSpacing);
            length += step;
        }
        return length;
    }
    static bool Crosses(const Path& path, const Shape& shape) {
        // Looks at the waypoints only, lifted by 0.1 so that they are not level with the underside
        // of a shape that stands on the floor.
        return std::ranges::any_of(path.waypoints, [&](Vec3 point) { return shape.Contains(point + kUp * 0.1f); });
    }
};

TEST_F(NavTest, OpenGroundIsCrossedInAStraightLineAtFloorHeight) {
    Solid({20, 0.075f, 0}, {40, 0.15f, 60});
    Solid({0, 2.6f, 0}, {10, 0.4f, 10});  // A roof.
    // The line passes under the roof, whose underside is at 2.4, and climbs onto the slab at x =
    // 0. The heights given for the ends, 0.4 and 1, are replaced by those of the floor, 0 and
    // 0.15.
    const Path path = Nav::FindPath({-31, 0.4f, -17}, {28, 1, 12});
    EXPECT_FALSE(path.isPartial);
    EXPECT_EQ(path.waypoints.front(), Vec3(-31, 0, -17));
    EXPECT_NEAR(Distance(path.waypoints.back(), {28, 0.15f, 12}), 0, 1e-4f);
    EXPECT_NEAR(LengthOf(path), Length({59, 0, 29}), 0.15f);
}

TEST_F(NavTest, APathGoesRoundACutForAsLongAsItIsThere) {
    NavCut& cut = Cut({0, 1, 0}, {4, 2, 1}, 30);
    const auto across = [] { return Nav::FindPath({0, 0, -3}, {0, 0, 3}); };
    EXPECT_FALSE(Crosses(across(), cut.WorldShape()));
    EXPECT_FALSE(across().isPartial);
    EXPECT_NEAR(LengthOf(across()), 7.9f, 0.5f);

    // No step runs between these changes and the next path, so each must count at once. The
    // straight way is 6 long.
    cut.GetNode().SetActive(false);
    EXPECT_NEAR(LengthOf(across()), 6, 0.01f);
    cut.GetNode().SetActive(true);
    EXPECT_GT(LengthOf(across()), 7);
    cut.GetNode().SetPosition({10, 1, 0});
    EXPECT_NEAR(LengthOf(across()), 6, 0.01f);
}

TEST_F(NavTest, ABlockedWayEndsAgainstTheCutNearestToTheTarget) {
    // Wider than the ground, so there is no way round. It covers z from 2 to 8, and paths keep
    // 0.25 off it, hence the end at 1.75. The second target lies inside, nearer to the far face,
    // yet the path must end on the side it can reach.
    NavCut& barrier = Cut({0, 1, 5}, {100, 2, 6});
    barrier.GetNode().Add<BoxCollider>(Vec3(100, 2, 6));
    for (const Vec3& target : {Vec3(7.3f, 0, 20), Vec3(7.3f, 0, 6.5f)}) {
        const Path path = Nav::FindPath({-20, 0, -10}, target);
        EXPECT_FALSE(path.hasError);
        EXPECT_TRUE(path.isPartial);
        EXPECT_NEAR(Distance(path.waypoints.back(), {7.3f, 0, 1.75f}), 0, 0.06f);
    }
    // Only the cut is switched off; the collider on the same node does not block the way by
    // itself.
    barrier.SetEnabled(false);
    EXPECT_FALSE(Nav::FindPath({-20, 0, -10}, {7.3f, 0, 20}).isPartial);
}

TEST_F(NavTest, EndsInsideACutStayOnTheirSideOfTheWall) {
    const Shape wall = Solid({0, 1.5f, 1}, {20, 3, 0.1f}).WorldShape();
    // Reaches from z = -0.95 to the wall's face at 0.95. The edge nearest to the inside point is
    // thus the one at the wall, but the way out must lead to the room: from 0.7 to -4 is 4.7.
    Cut({0, 1, 0}, {4, 2, 1.9f});
    const Vec3 inside(0, 0, 0.7f), room(0, 0, -4);

    const Path out = Nav::FindPath(inside, room);
    EXPECT_FALSE(Crosses(out, wall));
    EXPECT_NEAR(LengthOf(out), 4.7f, 0.05f);
    // By default the path stops 0.25 before the cut, at -0.95 - 0.25 = -1.2; an exact end goes on
    // to the point inside.
    EXPECT_NEAR(Nav::FindPath(room, inside).waypoints.back().z, -1.2f, 0.06f);

    const Path exact = Nav::FindPath(room, inside, PathEnd::Exact);
    EXPECT_EQ(exact.waypoints.back(), inside);
    EXPECT_NEAR(LengthOf(exact), 4.7f, 0.05f);
}

TEST_F(NavTest, NoPathCrossesAnyOfManyTurnedCuts) {
    std::vector<Shape> shelves;
    for (int x = -6; x < 6; ++x) {
        for (int z = -5; z < 5; ++z) {
            const Vec3 place(float(x) * 2.6f, 1, float(z) * 2.6f);
            shelves.push_back(Cut(place, {1.4f, 2, 0.5f}, Random::Int(0, 24) * 15).WorldShape());
        }
    }
    // Half way between four cuts, about 1.84 from their centres. A cut reaches at most 0.74 from
    // its own, so both ends are free at every turn.
    const auto aisle = [] { return Vec3(Random::Int(-6, 6) + 0.5f, 0, Random::Int(-5, 5) + 0.5f) * 2.6f; };
    for (int trip = 0; trip < 200; ++trip) {
        const Vec3 from = aisle(), to = aisle();
        const Path path = Nav::FindPath(from, to);
        ASSERT_FALSE(path.isPartial || path.hasError);
        EXPECT_LE(LengthOf(path), Distance(from, to) * 1.35f + 0.5f);
        for (const Shape& shelf : shelves) ASSERT_FALSE(Crosses(path, shelf));
    }
}

TEST_F(NavTest, ASeekerAnswersOnlyItsLastRequestInTheNextFrame) {
    Seeker& seeker = Node::Create("Customer").Add<Seeker>();
    // Requests are answered even while the seeker's node is inactive.
    seeker.GetNode().SetActive(false);
    std::vector<float> ends;
    const auto note = [&](const Path& path) { ends.push_back(path.waypoints.back().x); };
    seeker.StartPath({}, {1, 0, 0}, note);
    seeker.StartPath({}, {2, 0, 0}, [&](const Path& path) {
        note(path);
        // Asked from within the answer, so it has to wait for the next frame and must not be lost
        // when the current request ends.
        seeker.StartPath({}, {3, 0, 0}, note);
    });
    EXPECT_FALSE(seeker.IsDone());
    Step();
    EXPECT_EQ(ends, std::vector({2.f}));
    Step();
    EXPECT_EQ(ends, std::vector({2.f, 3.f}));
    EXPECT_TRUE(seeker.IsDone());

    seeker.StartPath({}, {4, 0, 0}, note);
    // Drops the waiting request, so its callback never runs. The ground is gone too, which makes a
    // path an error rather than a partial one.
    World::Clear();
    Step();
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Nav::FindPath({}, {1, 0, 0}).hasError);
}

}  // namespace
