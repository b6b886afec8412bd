/*
 * Checks the physics world through what a game sees of it: overlap and ray queries, loose bodies
 * that fall, collide and go to sleep, a walker steered by two axes, and trigger zones. The
 * fixture's helpers build the scene; queries answer at once, while movement needs frames to be
 * stepped. Many expected numbers follow from the sizes of the boxes and the walker's radius of
 * 0.25. A body at rest has a velocity of exactly zero, which the tests use to tell that it sleeps.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/Walker.h"
#include "tests/support/SceneTest.h"

namespace {

// Keeps a record of its events in order, so that a missing, doubled or swapped one shows in the
// text.
class Zone : public Component, public TriggerListener {
public:
    void WhenTriggerEntered(Collider& other) override { log += "+" + other.GetNode().Name(); }
    void WhenTriggerLeft(Collider& other) override { log += "-" + other.GetNode().Name(); }

    std::string log;
};

class PhysicsTest : public SceneTest {
protected:
    static BoxCollider& Box(Vec3 center, Vec3 size, Quat rotation = Yaw(0)) {
        return WorldRoot().AddChild("Box", center, rotation).Add<BoxCollider>(size);
    }
    static BoxCollider& Floor() { return Box({0, -0.5f, 0}, {40, 1, 40}); }
    /// With its origin at the middle of its base, like the game's goods.
    static RigidBody& Loose(Vec3 base, Vec3 size, Quat rotation = Yaw(0)) {
        Node& node = WorldRoot().AddChild("Loose", base, rotation);
        // Raised by half its height, so that the node's position is the height of the underside.
        node.Add<BoxCollider>(size, kUp * (size.y / 2));
        return node.Add<RigidBody>();
    }
    Walker& Player(Vec3 feet = {}) {
        Node& node = WorldRoot().AddChild("Player", feet);
        // The centre at half of 1.7 puts the feet at the node's origin.
        node.Add<CapsuleCollider>(0.25f, 1.7f, Vec3(0, 0.85f, 0));
        Walker& walker = node.Add<Walker>();
        // Reads the member at each call, so a test steers by setting axes at any time, also before
        // it makes the player.
        walker.m_MoveAxes = [this] { return axes; };
        return walker;
    }

    Vec2 axes;
};

TEST_F(PhysicsTest, OverlapIsExactAtAnyAngle) {
    for (const float yaw : {0.f, 15.f, 45.f, 90.f}) {
        const Quat turn = Yaw(yaw);
        const Vec3 place(31.7f, 1, -22.3f);
        Box(place, {1, 2, 0.5f}, turn);
        const auto finds = [&](float gap, float scale) {
            // Takes half sizes, so at scale 1 this is a box equal to the first, moved along its
            // own width of 1. Faces that just touch, at gap 0, do not overlap. At scale 1.01 it
            // reaches 0.005 further, which closes a gap of 0.004.
            return Physics::CheckBox(place + turn * kRight * (1 + gap), Vec3(0.5f, 1, 0.25f) * scale, turn);
        };
        EXPECT_FALSE(finds(0.005f, 1)) << yaw;
        EXPECT_FALSE(finds(0, 1)) << yaw;
        EXPECT_TRUE(finds(-0.001f, 1)) << yaw;
        EXPECT_TRUE(finds(0.004f, 1.01f)) << yaw;
        World::Clear();
    }
    Node::Create("Customer").Add<CapsuleCollider>(0.3f, 1.8f);
    // The box's nearest edge is at (0.2, 0.2), 0.283 from the capsule's axis and so within its
    // radius of 0.3. At 0.72 the distance is 0.311.
    EXPECT_TRUE(Physics::CheckBox({0.7f, 0, 0.7f}, Vec3(0.5f), Yaw(0)));
    EXPECT_FALSE(Physics::CheckBox({0.72f, 0, 0.72f}, Vec3(0.5f), Yaw(0)));
}

TEST_F(PhysicsTest, OverlapKeepsItsOrder) {
    std::vector<Collider*> made;
    for (const float x : {3.f, -2.f, 0.f, 4.f, -4.f}) made.push_back(&Box({x, 0, 0}, Vec3(1)));
    Step();
    // Neither switching a collider off and on nor moving it may change its place: results come in
    // the order of creation.
    made[0]->SetEnabled(false);
    made[0]->SetEnabled(true);
    made[1]->GetNode().SetPosition({5, 0, 0});
    EXPECT_EQ(Physics::OverlapBox({}, Vec3(9), Yaw(0)), made);
}

TEST_F(PhysicsTest, RayGivesTheNearestHitAndSeesChangesAtOnce) {
    // A ray does not hit a shape it starts in, or this box would hide all the others.
    Box({}, Vec3(2));  // Around the origin of every ray.
    Collider& far = Box({0, 0, 6}, Vec3(1));
    Node& parent = Node::Create("Parent");
    Node& near = parent.AddChild("Near", {0, 0, 3});
    near.Add<SphereCollider>(0.5f).SetTrigger();
    const auto aimed = [] {
        // The direction is not of unit length, which must not matter.
        const auto hit = Physics::Raycast({}, {0, 0, 2}, 10);
        return hit ? hit->node : nullptr;
    };

    const auto hit = Physics::Raycast({}, kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, &near);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({}, kForward, 2.4f));

    // Nothing is stepped from here on. Moved by 0.6, the sphere of radius 0.5 leaves the ray free;
    // scaled by 2, its radius of 1 reaches the ray again.
    parent.SetPosition({0.6f, 0, 0});
    EXPECT_EQ(aimed(), &far.GetNode());
    near.SetLocalScale(2);
    EXPECT_EQ(aimed(), &near);
    near.SetLayer("Ignore Raycast");
    EXPECT_EQ(aimed(), &far.GetNode());
    far.SetEnabled(false);
    EXPECT_EQ(aimed(), nullptr);
}

TEST_F(PhysicsTest, AForceActsForOneStep) {
    RigidBody& body = Loose({0, 5, 0}, Vec3(0.4f));
    body.SetKinematic(true);
    StepSeconds(0.2f);
    EXPECT_EQ(body.GetNode().Position().y, 5);

    body.SetUseGravity(false);
    body.SetKinematic(false);
    // One step of this force gives a speed of 9, which over half a second makes 4.5. Were it to
    // act in every step, the body would go on speeding up.
    body.AddForce(kForward * 450.f);
    StepSeconds(0.5f);
    EXPECT_NEAR(body.Velocity().z, 9, 0.2f);
    EXPECT_NEAR(body.GetNode().Position().z, 4.5f, 0.25f);
}

TEST_F(PhysicsTest, AThrownBoxStopsAtAThinWallAndSaysSo) {
    Floor();
    Collider& wall = Box({0, 2, 2}, {8, 4, 0.02f});
    RigidBody& body = Loose({0, 1.2f, 0}, {0.4f, 0.15f, 0.15f});
    Collider* firstStruck = nullptr;
    // Keeps the first contact only, as the box goes on to touch the floor.
    body.m_OnContact = [&](Collider& other, float) { firstStruck = firstStruck ? firstStruck : &other; };
    // Twice the force of the test above, so about 18 a second: the box would be through a wall
    // 0.02 thick in about a millisecond, well within one step.
    body.AddForce(kForward * 900.f);
    StepSeconds(4);
    EXPECT_LT(body.GetNode().Position().z, 2);
    EXPECT_EQ(firstStruck, &wall);
    EXPECT_EQ(body.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, GoodsLaidOutOverlappingComeToRestOnTheCounter) {
    const Vec3 pack(0.09f, 0.14f, 0.014f), card(0.063f, 0.088f, 0.001f), cardBox(0.2f, 0.14f, 0.085f);
    for (const Vec3& size : {pack, card, cardBox}) {
        Box({0, 0.98f, 0}, {1.6f, 0.04f, 0.8f});
        std::vector<RigidBody*> goods;
        for (int i = 0; i < 20; ++i) {
            // Two columns, 0.1 apart, of goods in rows 0.025 apart. The integer division i / 16
            // lifts only the last four, by 0.2. The card boxes are 0.085 deep, so they start well
            // inside each other.
            const Vec3 spot(i < 8 ? 0 : 0.1f, 1.02f + float(i / 16) * 0.2f, 0.09f - float(i % 8) * 0.025f);
            goods.push_back(&Loose(spot, size, Euler(Random::Int(-30, -5), Random::Int(-5, 5), Random::Int(-5, 5))));
            goods.back()->m_MaxDrift = 0.15f;
        }
        StepSeconds(6);
        for (const RigidBody* good : goods) {
            const Vec3 center = good->GetNode().Get<Collider>()->WorldShape().center;
            // The counter's top is at 1, so a centre below that has sunk in or fallen off.
            EXPECT_GT(center.y, 1) << size.z;
            EXPECT_EQ(good->Velocity(), Vec3(0)) << size.z;
        }
        World::Clear();
    }
}

TEST_F(PhysicsTest, ASleepingBoxFallsWhenItsSupportIsTakenAway) {
    Floor();
    RigidBody& lower = Loose({}, Vec3(0.4f));
    RigidBody& upper = Loose({0, 0.4f, 0}, Vec3(0.4f));
    // Reaches 0.25 below the upper box and into the lower one. The upper box must still rest at
    // 0.4, so a collider on a child node is not part of the body.
    upper.GetNode().AddChild("Footprint").Add<BoxCollider>(Vec3(0.5f));
    StepSeconds(2);
    EXPECT_NEAR(Distance(upper.GetNode().Position(), {0, 0.4f, 0}), 0, 0.01f);

    // The upper box is asleep by now and has to wake without being touched.
    lower.GetNode().Get<Collider>()->SetEnabled(false);
    StepSeconds(1);
    EXPECT_NEAR(upper.GetNode().Position().y, 0, 0.01f);

    upper.GetNode().SetPosition({3, 1, 0});
    StepSeconds(2);
    EXPECT_NEAR(Distance(upper.GetNode().Position(), {3, 0, 0}), 0, 0.02f);
}

TEST_F(PhysicsTest, APileSleepsOnWhileABoxLandsOnTheNextOne) {
    constexpr Vec3 kCarton{0.47f, 0.33f, 0.39f};
    Floor();
    std::vector<RigidBody*> resting;
    for (int level = 0; level < 3; ++level) {
        resting.push_back(&Loose({0, kCarton.y * float(level), 0}, kCarton));
        // The second pile stands 0.08 beside the first, near enough to be woken by mistake.
        Loose({0.55f, kCarton.y * float(level), 0}, kCarton);
    }
    StepSeconds(2);
    RigidBody& dropped = Loose({0.55f, 3 * kCarton.y + 0.1f, 0}, kCarton);
    for (int step = 0; step < 60; ++step) {
        Step();
        // Checked at each step, since a pile that woke and settled again would look the same at
        // the end.
        for (const RigidBody* body : resting) ASSERT_EQ(body->Velocity(), Vec3(0)) << "woken at step " << step;
    }
    EXPECT_NEAR(dropped.GetNode().Position().y, 3 * kCarton.y, 0.01f);
}

TEST_F(PhysicsTest, ABodyThatStartsAsleepWaitsForATouch) {
    Floor();
    RigidBody& below = Loose({0, 0.01f, 0}, Vec3(0.4f));
    // Leaves a gap of 0.01 under each box: 0.01 + 0.4 + 0.01 = 0.42. Awake, both would drop at
    // once.
    RigidBody& above = Loose({0, 0.42f, 0}, Vec3(0.4f));
    below.StartAsleep();
    above.StartAsleep();
    StepSeconds(1);
    EXPECT_EQ(below.GetNode().Position(), Vec3(0, 0.01f, 0));
    EXPECT_EQ(above.GetNode().Position(), Vec3(0, 0.42f, 0));

    // Lands on the upper box, and the touch has to wake the lower one too.
    Loose({0, 1, 0}, Vec3(0.4f));
    StepSeconds(2);
    EXPECT_NEAR(below.GetNode().Position().y, 0, 0.005f);
    EXPECT_NEAR(above.GetNode().Position().y, 0.4f, 0.01f);
}

TEST_F(PhysicsTest, LayersThatDoNotCollidePassThroughEachOther) {
    Physics::SetLayersCollide(Layers::Id("Mist"), 0, false);
    Floor();
    // Stands both under the falling body and across the walker's way, while the floor still holds
    // the two up.
    Box({0, 0.5f, 2}, {4, 1, 1}).GetNode().SetLayer("Mist");
    RigidBody& body = Loose({1, 2, 2}, Vec3(0.3f));
    Walker& walker = Player();
    axes = {0, 1};
    StepSeconds(2);
    EXPECT_NEAR(body.GetNode().Position().y, 0, 0.01f);
    EXPECT_GT(walker.Position().z, 5);
}

TEST_F(PhysicsTest, WalkerSlidesAlongAWallEvenInLongFrames) {
    Floor();
    // Twenty boxes in a row, whose seams must not catch the walker.
    for (int i = -10; i < 10; ++i) Box({i, 1.5f, 2}, {1, 3, 0.02f});
    Walker& walker = Player({-8, 0, 0});
    axes = {1, 1};
    StepSeconds(2);
    // Six frames of a whole second count as only 2 seconds of walking, a third each: with the 2
    // before, that makes the 4 in the distance below. The diagonal is no faster than straight
    // ahead, so x gets the speed divided by the root of 2.
    for (int i = 0; i < 6; ++i) Application::Step(1);
    // The wall's face is at 1.99, less the radius.
    EXPECT_NEAR(walker.Position().z, 1.74f, 0.01f);
    EXPECT_NEAR(walker.Position().x, -8 + 4 * walker.m_Speed / std::sqrt(2.f), 0.5f);
    EXPECT_EQ(walker.Position().y, 0);

    walker.isStopMovement = true;
    const Vec3 stoppedAt = walker.Position();
    Step(10);
    EXPECT_EQ(walker.Position(), stoppedAt);
}

TEST_F(PhysicsTest, WalkerStepsUpAKerbButNotOntoFurnitureNorThroughAGap) {
    Floor();
    Box({0, 0.075f, 6}, {10, 0.15f, 10});
    // The gap is 0.4 wide and the walker 0.5, so it gets in only until its round front touches
    // both corners: 0.15 past the face at 4.5, as 0.25² - 0.2² = 0.15². That is the 4.35 below.
    for (const float x : {-1.2f, 1.2f}) Box({x, 0.45f, 5}, {2, 0.6f, 1});
    Walker& walker = Player();
    axes = {0, 1};
    StepSeconds(4);
    EXPECT_NEAR(walker.Position().y, 0.15f, 1e-3f);
    EXPECT_NEAR(walker.Position().z, 4.35f, 0.1f);
}

TEST_F(PhysicsTest, WalkerAsATriggerStaysOnTheGroundInsideFurniture) {
    Floor();
    Box({0, 0.5f, 0}, {2, 1, 1});
    Walker& walker = Player({5, 2, 0});
    StepSeconds(1);
    EXPECT_TRUE(walker.IsGrounded());

    // As a trigger the walker is no longer pushed out of the box, but must not sink through the
    // floor.
    Collider& body = walker.GetNode().Get<Collider>()->SetTrigger();
    walker.SetPosition({0, 0, -0.4f});
    StepSeconds(1);
    EXPECT_EQ(walker.Position(), Vec3(0, 0, -0.4f));

    body.SetTrigger(false);
    StepSeconds(1);
    // Solid again, it is moved out by the nearest face: -0.5 less the radius.
    EXPECT_NEAR(Distance(walker.Position(), {0, 0, -0.75f}), 0, 0.01f);
}

TEST_F(PhysicsTest, WalkerPushesABoxAlong) {
    Floor();
    RigidBody& box = Loose({0, 0, 1}, {0.8f, 0.4f, 0.6f});
    Walker& walker = Player();
    axes = {0, 1};
    StepSeconds(1.5f);
    EXPECT_GT(box.GetNode().Position().z, 1.4f);
    // Half the box and the radius make 0.55 when they touch; less than 0.4 would mean the walker
    // had gone into it.
    EXPECT_GT(box.GetNode().Position().z, walker.Position().z + 0.4f);
}

TEST_F(PhysicsTest, AZoneHearsOfTheWalkerOnceEachWay) {
    Floor();
    // Spans z from 1.4 to 2.6 and dips 0.1 into the floor, which must not show up in the log.
    Zone& zone = Box({0, 0.5f, 2}, Vec3(1.2f)).SetTrigger().GetNode().Add<Zone>();
    Player();
    axes = {0, 1};
    StepSeconds(0.6f);
    EXPECT_EQ(zone.log, "+Player");
    StepSeconds(1);
    EXPECT_EQ(zone.log, "+Player-Player");
}

}  // namespace
