/*
 * Runs Bullet for the solid colliders and keeps it in step with the engine's own bodies and nodes.
 * `Add` makes a solid that its caller owns, while the Bullet world and `m_Loose` hold raw pointers
 * to it, so `Remove` has to come before it is destroyed. `Step` hands the velocities of awake
 * bodies to Bullet, advances it in substeps, notes contacts, writes poses and velocities back, and
 * calls the contact callbacks last. Bullet's timer puts slow bodies to sleep, and
 * `StayAwakeIfMoving` restarts that timer for those that really move.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

constexpr int kSubsteps = 2;
constexpr int kSolverRounds = 20;
// Has to stay below `kLeastHalfThickness`: Bullet takes the margin out of a box's half extents to
// get its core, and 0.003 - 0.002 leaves 0.001.
constexpr float kMargin = 0.002f;
/// A card is simulated a little thicker than it is, and as hard to spin as something this size.
constexpr float kLeastHalfThickness = 0.003f;
constexpr float kLeastInertiaHalfSize = 0.06f;
constexpr float kFriction = 0.8f;
constexpr float kLinearDamping = 0.02f;
constexpr float kAngularDamping = 0.6f;
/// A heap trembles without going anywhere, so rest is judged by how far a body strays, not by speed.
constexpr float kRestingDrift = 0.008f;
constexpr float kRestingTurn = Radians(4);
// Bullet's sleep timer runs while a body is below both this and `kRestingSpin`.
constexpr float kRestingSpeed = 1;
constexpr float kRestingSpin = 10;
/// After this long a body that only creeps counts as resting, or a jammed heap never would.
constexpr float kSecondsToSettle = 2;
constexpr float kCreepSpeed = 0.3f;
constexpr float kSecondsUntilAsleep = 0.6f;
constexpr float kLeastContactSpeed = 0.6f;
/// Whatever has fallen this far stops, or it would keep the simulation awake for good.
constexpr float kWorldBottom = -200;

Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform PoseOf(const Shape& shape) {
    const Quat q = shape.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.center));
}

SimulatedSolid& SolidOf(const btCollisionObject* object) {
    return *static_cast<SimulatedSolid*>(object->getUserPointer());
}

bool LayersCollide(const btCollisionObject* a, const btCollisionObject* b) {
    return Physics::LayersCollidingWith(SolidOf(a).layer) & Layers::Bit(SolidOf(b).layer);
}

std::unique_ptr<btCollisionShape> MakeGeometry(const Shape& shape) {
    // Bullet measures a capsule's height between the centres of its caps, so `halfExtents.y` is
    // half of that stretch, without the caps.
    if (!shape.IsBox()) return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfExtents.y);
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.halfExtents, kLeastHalfThickness)));
    box->setMargin(kMargin);
    return box;
}

// About each axis a solid box has a third of its mass times the squared half sizes along the other
// two, hence the sum minus the axis's own square. Half sizes (0.1, 0.2, 0.3) and mass 3 give
// squares 0.01, 0.04, 0.09, whose sum is 0.14, and so (0.13, 0.10, 0.05).
btVector3 Inertia(Vec3 halfSize, float mass) {
    const Vec3 size = glm::max(halfSize, kLeastInertiaHalfSize);
    const Vec3 squared = size * size;
    return ToBullet((squared.x + squared.y + squared.z - squared) * (mass / 3));
}

// Only sideways distance counts, so a body may fall freely. With `m_MaxDrift` 1 and a drift of
// 1.25 it is moved back by 0.25, and loses the outward part of its velocity but no inward one.
void HoldOnLeash(SimulatedSolid& solid) {
    btRigidBody& object = *solid.object;
    const Vec3 drift = Flat(FromBullet(object.getCenterOfMassPosition()) - solid.releasedAt);
    if (Length(drift) <= solid.body->m_MaxDrift) return;
    const btVector3 outwards = ToBullet(Normalized(drift));
    object.translate(outwards * (solid.body->m_MaxDrift - Length(drift)));
    object.setLinearVelocity(object.getLinearVelocity() -
                             outwards * std::max(object.getLinearVelocity().dot(outwards), 0.f));
}

void StayAwakeIfMoving(SimulatedSolid& solid, float seconds) {
    solid.secondsAwake += seconds;
    // Returning here lets Bullet's sleep timer run on. Only `Wake` sets `secondsAwake` back to
    // zero.
    if (solid.secondsAwake > kSecondsToSettle && Length(solid.body->Velocity()) < kCreepSpeed) return;
    // The dot product of two unit quaternions is the cosine of half the angle between them; its
    // sign is dropped because q and -q are the same rotation. For 4 degrees the limit is cos 2°,
    // about 0.9994.
    const bool hasStrayed =
        Distance(solid.shape.center, solid.restingAt.center) > kRestingDrift ||
        std::abs(glm::dot(solid.shape.rotation, solid.restingAt.rotation)) < std::cos(kRestingTurn / 2);
    if (!hasStrayed) return;
    solid.restingAt = solid.shape;
    // This also zeroes Bullet's sleep timer, so the body has to stay near its new `restingAt` for
    // the whole delay again.
    solid.object->activate();
}

}  // namespace

bool Simulation::LayerDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsCollision(a, b) && LayersCollide(a, b);
}

bool Simulation::LayerDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
    return btCollisionDispatcher::needsResponse(a, b) && LayersCollide(a, b);
}

void Simulation::TouchingIslands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
    int loose = 0;
    for (int i = 0; i < world->getNumCollisionObjects(); ++i) {
        btCollisionObject* object = world->getCollisionObjectArray()[i];
        // Tags index the union-find, so they run without gaps from 0 to `loose` - 1.
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(loose++);
        object->setCompanionId(-1);
        object->setHitFraction(1);
    }
    initUnionFind(loose);
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        // Fixed solids do not merge islands, otherwise everything standing on one floor would wake
        // together. Contacts chain: if A touches B and B touches C, all three share an island.
        if (manifold.getNumContacts() > 0 && a.mergesSimulationIslands() && b.mergesSimulationIslands())
            getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
    }
}

Simulation::DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                         btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // Allocated as Bullet allocates its own, which it frees.
    m_islandManager->~btSimulationIslandManager();
    // Built in the memory of the manager just destroyed, which the base class will destroy and
    // free. `TouchingIslands` can therefore add no fields.
    new (m_islandManager) TouchingIslands;
    static_assert(sizeof(TouchingIslands) == sizeof(btSimulationIslandManager));
}

Simulation::Simulation() {
    // A global of Bullet's, shared by all its worlds in the process.
    gDeactivationTime = kSecondsUntilAsleep;
    // Bullet then refreshes the bounds of active objects only, which is why `Place` updates them
    // itself.
    m_World.setForceUpdateAllAabbs(false);
    // Goods are laid out overlapping. They must be eased apart, and gain no speed from it.
    m_World.getSolverInfo().m_splitImpulse = true;
    // Bullet counts overlap as negative distance, so the limit is negative too; deeper overlaps
    // are corrected without adding velocity.
    m_World.getSolverInfo().m_splitImpulsePenetrationThreshold = -kMargin;
    m_World.getSolverInfo().m_linearSlop = kMargin / 4;
    m_World.getSolverInfo().m_numIterations = kSolverRounds;
}

std::unique_ptr<SimulatedSolid> Simulation::Add(Collider& collider, RigidBody* body, const Shape& shape) {
    std::unique_ptr<SimulatedSolid> solid(
        new SimulatedSolid{collider, body, shape, collider.GetNode().Layer(), MakeGeometry(shape)});
    const Vec3 halfSize = glm::max(shape.halfExtents + shape.radius, kLeastHalfThickness);
    // Mass 0 makes the object static for Bullet.
    const float mass = body ? body->Mass() : 0;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, solid->geometry.get(), Inertia(halfSize, mass));
    info.m_startWorldTransform = PoseOf(shape);
    info.m_friction = kFriction;
    info.m_linearDamping = kLinearDamping;
    info.m_angularDamping = kAngularDamping;
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    solid->object = std::make_unique<btRigidBody>(info);
    // Has to be set before the object enters the world, because the layer checks go through
    // `SolidOf`, which does not test for null.
    solid->object->setUserPointer(solid.get());
    m_World.addRigidBody(solid->object.get());
    if (!body) return solid;

    const float thinnest = std::min({halfSize.x, halfSize.y, halfSize.z});
    // A body that moves further than its thinnest half size in one substep is swept as a small
    // sphere, so that it does not pass through thin things.
    solid->object->setCcdMotionThreshold(thinnest);
    solid->object->setCcdSweptSphereRadius(thinnest / 2);
    solid->releasedAt = shape.center;
    m_Loose.push_back(solid.get());
    return solid;
}

void Simulation::Remove(SimulatedSolid& solid) {
    if (solid.body) {
        m_World.removeRigidBody(solid.object.get());
        std::erase(m_Loose, &solid);
    } else {
        // Fixed solids are not in Bullet's list of moving bodies. The qualified call bypasses the
        // override that would search that list.
        m_World.btCollisionWorld::removeCollisionObject(solid.object.get());
    }
}

void Simulation::Place(SimulatedSolid& solid, const Shape& shape) {
    solid.shape = shape;
    solid.releasedAt = shape.center;
    solid.object->setCenterOfMassTransform(PoseOf(shape));
    m_World.updateSingleAabb(solid.object.get());
    Wake(solid);
}

void Simulation::Wake(SimulatedSolid& solid) {
    solid.object->activate();
    solid.secondsAwake = 0;
}

void Simulation::Sleep(SimulatedSolid& solid) {
    solid.object->setLinearVelocity({0, 0, 0});
    solid.object->setAngularVelocity({0, 0, 0});
    solid.object->setActivationState(ISLAND_SLEEPING);
    solid.restingAt = solid.shape;
}

void Simulation::Step(float seconds) {
    const auto isAwake = [](const SimulatedSolid* solid) { return solid->object->isActive(); };
    // Also returns when there are no loose bodies at all.
    if (std::ranges::none_of(m_Loose, isAwake)) return;

    for (SimulatedSolid* solid : m_Loose) {
        if (isAwake(solid)) ReadBody(*solid);
    }
    std::vector<Contact> contacts;
    for (int i = 0; i < kSubsteps; ++i) {
        // With 0 as the substep limit Bullet takes one step of exactly this length. Contacts are
        // gathered after each, since the next step overwrites the impulses, so one pair can be
        // reported twice.
        m_World.stepSimulation(seconds / kSubsteps, 0);
        CollectContacts(contacts);
    }
    for (SimulatedSolid* solid : m_Loose) {
        // The leash comes before `WriteBody` so that the node gets the corrected position.
        // `StayAwakeIfMoving` comes after, as it reads the shape and velocity written there. The
        // state is asked again because `WriteBody` may put the body to sleep.
        if (isAwake(solid)) HoldOnLeash(*solid);
        WriteBody(*solid);
        if (isAwake(solid)) StayAwakeIfMoving(*solid, seconds);
    }
    for (const Contact& contact : contacts) {
        // An earlier callback may have destroyed either party or cleared the handler, so all three
        // are tested just before the call.
        if (!contact.body || !contact.other || !contact.body->m_OnContact) continue;
        World::Guarded(*contact.body, [&] { contact.body->m_OnContact(*contact.other, contact.speed); });
    }
}

void Simulation::ReadBody(SimulatedSolid& solid) {
    solid.object->setLinearVelocity(ToBullet(solid.body->Velocity()));
    solid.object->setAngularVelocity(ToBullet(solid.body->AngularVelocity()));
    solid.object->setGravity({0, solid.body->UsesGravity() ? -Physics::kGravity : 0, 0});
}

void Simulation::WriteBody(SimulatedSolid& solid) {
    btRigidBody& object = *solid.object;
    if (solid.shape.center.y < kWorldBottom) object.forceActivationState(ISLAND_SLEEPING);
    solid.body->m_Velocity = object.isActive() ? FromBullet(object.getLinearVelocity()) : Vec3(0);
    solid.body->m_AngularVelocity = object.isActive() ? FromBullet(object.getAngularVelocity()) : Vec3(0);
    if (!object.isActive()) return;

    const btQuaternion q = object.getOrientation();
    const Quat rotation(q.w(), q.x(), q.y(), q.z());
    Node& node = solid.collider.GetNode();
    const Vec3 offset = rotation * (solid.collider.Center() * node.WorldScale());
    // Bullet's position is the collider's centre, not the node's origin. Unrotated, with centre
    // (0, 0.5, 0) and scale 2, a body at height 3 puts its node at height 2.
    node.SetPose(FromBullet(object.getCenterOfMassPosition()) - offset, rotation);
    solid.shape = solid.collider.WorldShape();  // So that this move is not taken for one made by hand.
}

void Simulation::CollectContacts(std::vector<Contact>& contacts) {
    for (int i = 0; i < m_Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_Dispatcher.getManifoldByIndexInternal(i);
        const auto note = [&](const SimulatedSolid& own, const SimulatedSolid& other) {
            if (!own.body || !own.body->m_OnContact || !own.object->isActive()) return;
            float impulse = 0;
            for (int p = 0; p < manifold.getNumContacts(); ++p) impulse += manifold.getContactPoint(p).m_appliedImpulse;
            // The impulses of all points are summed first, as a flat landing spreads one blow over
            // several. An impulse of 3 on mass 2 is a speed change of 1.5. `Velocity()` still
            // holds the value from before the step, because `WriteBody` has not run yet.
            const float speed = impulse / own.body->Mass();
            // The weight of a stack presses as hard as a blow, but nothing in it was moving.
            const bool wasMoving = Length(own.body->Velocity()) >= kLeastContactSpeed;
            if (wasMoving && speed >= kLeastContactSpeed) contacts.push_back({own.body, other.collider, speed});
        };
        // Noted from both sides, since each body is judged by its own mass and speed and has its
        // own handler.
        note(SolidOf(manifold.getBody0()), SolidOf(manifold.getBody1()));
        note(SolidOf(manifold.getBody1()), SolidOf(manifold.getBody0()));
    }
}
