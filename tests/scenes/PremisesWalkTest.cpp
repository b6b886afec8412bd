/*
 * Checks the freshly built premises with no game data loaded, first by asking the navigation for
 * paths and then by letting a physical walker push against the walls. The two are separate checks,
 * since the walker follows its input and no path.
 */
#include "engine/nav/Nav.h"
#include "engine/physics/Walker.h"
#include "scenes/shop/FloorPlan.h"
#include "scenes/shop/Premises.h"
#include "tests/support/SceneTest.h"

namespace {

class PremisesWalkTest : public SceneTest {
protected:
    PremisesWalkTest() {
        const BuildScope scope;
        scenes::BuildPremises(Node::Create("Shop"));
    }
};

TEST_F(PremisesWalkTest, EveryWayIntoTheShopPassesTheGateAndLockedRoomsCannotBeReached) {
    const auto isAtGate = [](Vec3 point) {
        return std::ranges::any_of(plan::GatePoints(), [&](Vec3 gate) { return Distance(gate, point) < 0.2f; });
    };
    for (const auto& from : plan::kExitPoints) {
        for (const auto& to : plan::kShopPoints) {
            const Path path = Nav::FindPath(from.position, to.position);
            EXPECT_FALSE(path.isPartial);
            EXPECT_TRUE(std::ranges::any_of(path.waypoints, isAtGate));
        }
        // A locked room still yields a path, but one marked partial because it stops short of the
        // room.
        EXPECT_TRUE(Nav::FindPath(from.position, plan::ShopSection(1).Centre(0)).isPartial);
        EXPECT_TRUE(Nav::FindPath(from.position, plan::kWarehouseHall.Centre(0)).isPartial);
    }
}

TEST_F(PremisesWalkTest, TheWalkerGetsFromTheStreetToTheBackWall) {
    Node& player = WorldRoot().AddChild("Player", plan::kPlayerSpawn.position);
    // The capsule is 1.7 high and centred at 0.85, which puts its foot at the node's origin.
    player.Add<CapsuleCollider>(0.25f, 1.7f, Vec3(0, 0.85f, 0));
    player.Add<Walker>().m_MoveAxes = [] { return Vec2(0, 1); };
    StepSeconds(10);
    // The walker holds forward for ten seconds, so it should end against the back wall, its centre
    // one capsule radius (0.25) short of it.
    EXPECT_NEAR(Distance(player.Position(), {0, 0, plan::kFirstRoom.maxZ - 0.25f}), 0, 0.05f);
}

}  // namespace
