/*
 * Builds the premises, applies a given purchase progress and checks what the player can then reach
 * and furnish. Progress lives in static fields of CPlayerData, which Load sets before it announces
 * that the game data has loaded, so that UnlockRoomManager finds them in place. Each area is
 * probed in two ways, by a path from the street and by a physics box at its centre, since a
 * section has to open for walking and for furniture alike.
 */
#include "scenes/shop/Premises.h"

#include "engine/nav/Nav.h"
#include "engine/physics/Physics.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/UnlockRoomManager.h"
#include "tests/support/SceneTest.h"

namespace {

// Counts the unlock events that reach a listener, which shows how many purchases really took
// effect.
struct UnlockCounter : Component {
    void WhenEnabled() override { CEventManager::AddListener(this, &UnlockCounter::OnUnlocked); }
    void OnUnlocked(const CEventPlayer_NewRoomUnlocked&) { ++count; }
    int count = 0;
};

class PremisesTest : public SceneTest {
protected:
    // The counts are static and outlive the world, so they are put back to a new game's values for
    // whichever test runs next in this process.
    ~PremisesTest() override { SetProgress(0, false, 0); }

    static void SetProgress(int rooms, bool hasWarehouse, int warehouseRooms) {
        CPlayerData::m_UnlockRoomCount = rooms;
        CPlayerData::m_IsWarehouseRoomUnlocked = hasWarehouse;
        CPlayerData::m_UnlockWarehouseRoomCount = warehouseRooms;
    }

    static UnlockRoomManager& Load(int rooms, bool hasWarehouse, int warehouseRooms) {
        SetProgress(rooms, hasWarehouse, warehouseRooms);
        {
            // The scope ends before the event is queued, so the whole scene is built by the time
            // the load is announced.
            const BuildScope scope;
            scenes::BuildPremises(Node::Create("Scene"));
        }
        CEventManager::QueueEvent(CEventPlayer_GameDataFinishLoaded());
        Step(2);
        return *UnlockRoomManager::Find();
    }

    static bool CanWalkTo(Vec3 target) {
        // A path to a closed area can still come back without an error but end short of it, so the
        // last waypoint has to lie within 0.1 of the target. The error is tested first, which
        // keeps back() from being called on a failed path.
        const Path path = Nav::FindPath(plan::kExitPoints[0].position, target);
        return !path.hasError && Distance(path.waypoints.back(), target) < 0.1f;
    }

    // A spot takes furniture if a box just above it touches the valid layer and no blocked area.
    // Shop and warehouse have different valid layers, so the caller names the one that applies.
    static bool CanFurnish(Vec3 spot, std::string_view validLayer) {
        const auto touches = [&](std::string_view layer) {
            return Physics::CheckBox(spot + kUp, Vec3(0.5f), Yaw(0), Layers::Mask({layer}));
        };
        return touches(validLayer) && !touches("MoveStateBlockedArea");
    }

    static void ExpectOpen(const plan::Area& area, bool isOpen, std::string_view validLayer = "MoveStateValidArea") {
        EXPECT_EQ(CanWalkTo(area.Centre()), isOpen) << area.minX << ", " << area.minZ;
        EXPECT_EQ(CanFurnish(area.Centre(), validLayer), isOpen) << area.minX << ", " << area.minZ;
    }
};

TEST_F(PremisesTest, EachPurchaseOpensTheNextSectionUntilNoneIsLeft) {
    UnlockRoomManager& rooms = Load(0, false, 0);
    const auto& events = Node::Create("Listener").Add<UnlockCounter>();
    ExpectOpen(plan::kFirstRoom, true);
    // Each round checks the section shut, buys it and checks it open, so a purchase that opened
    // the wrong section would fail here or in the next round.
    for (int i = 0; i < plan::kShopSectionCount; ++i) {
        ExpectOpen(plan::ShopSection(i), false);
        // One door group serves four sections and appears with the first of them. Before section 4
        // is bought, group 1 is still hidden (4 % 4 is 0); before section 5 it is shown.
        EXPECT_EQ(rooms.m_GlassDoorGrpList[i / 4]->IsActive(), i % 4 != 0);
        rooms.StartUnlockNextRoom();
        // The section is probed only after 1.1 seconds of frames, not directly after the call.
        StepSeconds(1.1f);
        ExpectOpen(plan::ShopSection(i), true);
    }

    // The hall has to be unlocked before its sections, which are then bought one at a time like
    // those of the shop.
    ExpectOpen(plan::kWarehouseHall, false, "MoveStateValidWarehouseArea");
    rooms.SetUnlockWarehouseRoom(true);
    Step();
    ExpectOpen(plan::kWarehouseHall, true, "MoveStateValidWarehouseArea");
    for (const plan::Area& section : plan::kWarehouseSections) {
        ExpectOpen(section, false, "MoveStateValidWarehouseArea");
        rooms.StartUnlockNextWarehouseRoom();
        StepSeconds(1.1f);
        ExpectOpen(section, true, "MoveStateValidWarehouseArea");
    }

    // With everything bought, two more purchases must leave the counts alone and send no event.
    rooms.StartUnlockNextRoom();
    rooms.StartUnlockNextWarehouseRoom();
    Step();
    EXPECT_EQ(CPlayerData::m_UnlockRoomCount, 20);
    EXPECT_EQ(CPlayerData::m_UnlockWarehouseRoomCount, 8);
    // 20 shop sections and 8 warehouse sections make 28; unlocking the hall itself does not add to
    // the count.
    EXPECT_EQ(events.count, 28);
}

TEST_F(PremisesTest, LoadingOpensWhatWasBought) {
    // Five sections bought means that indices 0 to 4 are open and 5 is the first shut one. Index 4
    // belongs to door group 4 / 4 = 1, so group 1 is shown and group 2 is not.
    const UnlockRoomManager& rooms = Load(5, true, 1);
    ExpectOpen(plan::ShopSection(4), true);
    ExpectOpen(plan::ShopSection(5), false);
    ExpectOpen(plan::kWarehouseSections[0], true, "MoveStateValidWarehouseArea");
    ExpectOpen(plan::kWarehouseSections[1], false, "MoveStateValidWarehouseArea");
    EXPECT_TRUE(rooms.m_GlassDoorGrpList[1]->IsActive());
    EXPECT_FALSE(rooms.m_GlassDoorGrpList[2]->IsActive());
}

TEST_F(PremisesTest, ForgedRoomCountsAreClamped) {
    // The loaded counts themselves are corrected, 999 to 20 and -3 to 0, so code that reads them
    // later stays within the section lists.
    Load(999, true, -3);
    EXPECT_EQ(CPlayerData::m_UnlockRoomCount, 20);
    EXPECT_EQ(CPlayerData::m_UnlockWarehouseRoomCount, 0);
}

TEST_F(PremisesTest, EveryPointIsReachableAndOnlyTheWayInPassesAGate) {
    Load(20, true, 8);
    // Looks at the waypoints alone, so a gate counts as passed only if the path has a corner or
    // stop within 0.2 of it.
    const auto passesGate = [](Vec3 from, Vec3 to) {
        for (const Vec3& waypoint : Nav::FindPath(from, to).waypoints)
            for (const Vec3& gate : plan::GatePoints())
                if (Distance(waypoint, gate) < 0.2f) return true;
        return false;
    };
    std::vector<Vec3> targets;
    const auto add = [&](const auto& spots) {
        // The spots are flattened first, because CanWalkTo measures the distance to the path's end
        // in all three dimensions.
        for (const plan::Spot& spot : spots) targets.push_back(Flat(spot.position));
    };
    add(plan::kExitPoints);
    add(plan::kWindowPoints);
    add(plan::kWorkerRestPoints);
    add(plan::kDeliveryPoints);
    add(plan::kShopPoints);
    for (int i = 0; i < plan::kShopSectionCount; ++i) targets.push_back(plan::ShopSection(i).Centre());

    for (const Vec3& target : targets) {
        EXPECT_TRUE(CanWalkTo(target)) << target.x << ", " << target.z;
        // The equality works both ways: a target inside the shop needs a gate on the path from
        // each exit, and a target outside must be reached without one.
        for (const plan::Spot& exit : plan::kExitPoints)
            EXPECT_EQ(passesGate(exit.position, target), plan::IsInsideShop(target)) << target.x << ", " << target.z;
    }
}

}  // namespace
