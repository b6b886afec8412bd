/*
 * Keeps the enabled colliders in a bounding-volume tree for queries and passes those that act as
 * solids to Simulation. A change puts a collider on two lists: stale shapes are worked in before a
 * query or a step, stale roles (zone, solid or neither) only in a step. Step must refresh shapes
 * before roles, which compare against them, and roles before the simulation runs. Triggers are
 * reported last, from the poses the simulation leaves behind.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Walker.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

/// Room around a leaf of the tree, so that small moves leave the tree alone.
constexpr float kLeafSlack = 0.1f;
constexpr float kSameSize = 1e-4f;

btDbvtVolume BoundsOf(const Shape& shape, float border = 0) {
    return btDbvtVolume::FromCE(ToBullet(shape.center), ToBullet(shape.Reach() + border));
}

struct Gatherer : btDbvt::ICollide {
    explicit Gatherer(LayerMask layers) : mask(layers) {}

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<ColliderProxy*>(leaf->data);
        // The layer is read from the node at query time, so the tree itself holds none.
        if (mask & Layers::Bit(proxy->collider.GetNode().Layer())) found.push_back(proxy);
    }

    LayerMask mask;
    std::vector<ColliderProxy*> found;
};

// The tolerance keeps rounding in the world scale from rebuilding a solid: a half extent going
// from 0.5 to 0.50005 counts as the same, 0.51 does not.
bool HasSameSize(const Shape& a, const Shape& b) {
    return Distance(a.halfExtents, b.halfExtents) + std::abs(a.radius - b.radius) < kSameSize;
}

RigidBody* BodyOn(const Node& node) {
    RigidBody* body = node.Get<RigidBody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

const Collider* FirstSolidOn(const Node& node) {
    for (const auto& component : node.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->IsActiveAndEnabled() && !collider->IsTrigger()) return collider;
    }
    return nullptr;
}

/// The walker does its own colliding, and what rides on a body would only push that body around.
bool IsSimulated(const Collider& collider) {
    const Node& node = collider.GetNode();
    if (collider.IsTrigger() || node.GetInParents<Walker>()) return false;
    // On a node with an enabled body only the first solid is simulated. Without one, a solid is
    // fixed scenery unless GetInParents finds a RigidBody.
    return BodyOn(node) ? FirstSolidOn(node) == &collider : !node.GetInParents<RigidBody>();
}

bool SetsOffTriggers(const Collider* collider) {
    return collider->GetNode().Get<Walker>() || BodyOn(collider->GetNode());
}

void Tell(Collider& zone, void (TriggerListener::*hook)(Collider&), Collider& visitor) {
    const auto& components = zone.GetNode().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        auto* listener = dynamic_cast<TriggerListener*>(&component);
        if (listener && component.IsActiveAndEnabled()) World::Guarded(component, [&] { (listener->*hook)(visitor); });
    }
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner) : collider(owner) {}
// Defined here because deleting the solid through its unique_ptr needs the complete type, which
// the header only declares.
ColliderProxy::~ColliderProxy() = default;

PhysicsWorld::PhysicsWorld() : m_Tree(std::make_unique<btDbvt>()), m_Simulation(std::make_unique<Simulation>()) {}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed, so that colliders going away while the program ends can still call Remove.
    static PhysicsWorld& world = *new PhysicsWorld;
    return world;
}

void PhysicsWorld::Add(Collider& collider) {
    collider.m_Proxy = new ColliderProxy(collider);
    MarkChanged(collider);
    // The new solid may come first on the node and take over as the body, so its neighbours are
    // judged again.
    if (BodyOn(collider.GetNode())) MarkBodyChanged(collider.GetNode());
}

void PhysicsWorld::Remove(Collider& collider) {
    const std::unique_ptr<ColliderProxy> proxy(std::exchange(collider.m_Proxy, nullptr));
    if (proxy->leaf) m_Tree->remove(proxy->leaf);
    if (proxy->isZone) std::erase(m_Zones, &collider);
    if (!proxy->solid) return;
    m_Vacated.emplace_back(proxy->solid->shape, proxy->solid->layer);
    m_Simulation->Remove(*proxy->solid);
    // The proxy is detached already, so this marks only the node's other colliders, one of which
    // may become the body.
    if (BodyOn(collider.GetNode())) MarkBodyChanged(collider.GetNode());
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    if (!collider.m_Proxy) return;
    if (!std::exchange(collider.m_Proxy->isShapeStale, true)) m_StaleShapes.push_back(collider);
    if (!std::exchange(collider.m_Proxy->isRoleStale, true)) m_StaleRoles.push_back(collider);
}

void PhysicsWorld::MarkBodyChanged(const Node& node) {
    for (const auto& component : node.Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider || !collider->m_Proxy) continue;
        MarkChanged(*collider);
        // Velocity changes come through here too, and a sleeping body would not act on them.
        if (collider->m_Proxy->solid) m_Simulation->Wake(*collider->m_Proxy->solid);
    }
}

void PhysicsWorld::RefreshShapes() {
    for (Collider* collider : m_StaleShapes) {
        ColliderProxy* proxy = collider ? collider->m_Proxy : nullptr;
        // A collider switched off and on again has a new proxy and may be listed twice; the flag
        // lets only the first entry through.
        if (!proxy || !std::exchange(proxy->isShapeStale, false)) continue;
        proxy->shape = collider->WorldShape();
        btDbvtVolume bounds = BoundsOf(proxy->shape);
        if (proxy->leaf) {
            // Bullet leaves the tree alone while the new bounds fit inside the leaf, and otherwise
            // widens them by the slack. After one such update, a further move of 0.05 costs
            // nothing.
            m_Tree->update(proxy->leaf, bounds, kLeafSlack);
        } else {
            proxy->leaf = m_Tree->insert(bounds, proxy);
        }
    }
    // A scene adds its colliders row by row, which makes a lopsided tree.
    constexpr size_t kManyChanges = 1000;
    if (m_StaleShapes.size() > kManyChanges) m_Tree->optimizeTopDown(4);
    m_StaleShapes.clear();
}

std::vector<ColliderProxy*> PhysicsWorld::Near(const Shape& shape, LayerMask mask) {
    RefreshShapes();
    Gatherer gatherer(mask);
    m_Tree->collideTV(m_Tree->m_root, BoundsOf(shape), gatherer);
    return std::move(gatherer.found);
}

std::vector<ColliderProxy*> PhysicsWorld::Along(Vec3 from, Vec3 to, LayerMask mask) {
    RefreshShapes();
    Gatherer gatherer(mask);
    btDbvt::rayTest(m_Tree->m_root, ToBullet(from), ToBullet(to), gatherer);
    return std::move(gatherer.found);
}

std::vector<Collider*> PhysicsWorld::Overlapping(const Shape& shape, LayerMask mask) {
    std::vector<Collider*> found;
    for (ColliderProxy* proxy : Near(shape, mask)) {
        if (shape.Overlaps(proxy->shape)) found.push_back(&proxy->collider);
    }
    std::ranges::sort(found, {}, &Collider::m_Serial);
    return found;
}

void PhysicsWorld::RefreshRole(ColliderProxy& proxy) {
    Collider& collider = proxy.collider;
    const Node& node = collider.GetNode();
    const bool isZone = collider.IsTrigger() && node.Get<TriggerListener>();
    if (isZone && !proxy.isZone) m_Zones.push_back(collider);
    if (!isZone && proxy.isZone) std::erase(m_Zones, &collider);
    proxy.isZone = isZone;

    const bool isSimulated = IsSimulated(collider);
    RigidBody* body = BodyOn(node);
    // From here on a kinematic body counts as none, so switching that flag makes isSame false and
    // the solid is built anew.
    if (body && body->IsKinematic()) body = nullptr;
    if (SimulatedSolid* solid = proxy.solid.get()) {
        const bool isSame = isSimulated && solid->body == body && solid->layer == node.Layer() &&
                            HasSameSize(solid->shape, proxy.shape);
        if (isSame && solid->shape == proxy.shape) return;
        // Wakes what lay against the old place while its shape is still known; the call at the end
        // does the same for the new place.
        WakeAround(solid->shape, solid->layer);
        if (isSame) {
            m_Simulation->Place(*solid, proxy.shape);
        } else {
            m_Simulation->Remove(*solid);
            proxy.solid.reset();
        }
    }
    if (!isSimulated) return;
    if (!proxy.solid) {
        proxy.solid = m_Simulation->Add(collider, body, proxy.shape);
        // Returns before WakeAround, so a body placed asleep disturbs no neighbour. The flag is
        // cleared and thus counts once.
        if (body && std::exchange(body->m_StartsAsleep, false)) return Simulation::Sleep(*proxy.solid);
    }
    WakeAround(proxy.shape, node.Layer());
}

void PhysicsWorld::WakeAround(const Shape& shape, int layer) {
    constexpr float kContactGap = 0.01f;
    Shape grown = shape;
    grown.halfExtents += kContactGap;
    for (ColliderProxy* other : Near(grown, Physics::LayersCollidingWith(layer))) {
        // Near goes by leaves that may include slack, so the tight bounds are compared again;
        // otherwise a body 0.05 away could be woken.
        if (other->solid && other->solid->body && Intersect(BoundsOf(grown), BoundsOf(other->shape))) {
            m_Simulation->Wake(*other->solid);
        }
    }
}

void PhysicsWorld::Step() {
    RefreshShapes();
    for (const auto& [shape, layer] : std::exchange(m_Vacated, {})) WakeAround(shape, layer);
    for (Collider* collider : std::exchange(m_StaleRoles, {})) {
        ColliderProxy* proxy = collider ? collider->m_Proxy : nullptr;
        if (proxy && std::exchange(proxy->isRoleStale, false)) RefreshRole(*proxy);
    }
    m_Simulation->Step(Time::kPhysicsStep);
    // A hook may switch off a zone, which erases it from m_Zones. The copy keeps the loop valid,
    // and the test below skips such a zone.
    for (Collider* zone : std::vector(m_Zones)) {
        if (zone && zone->m_Proxy) ReportVisitors(*zone);
    }
}

void PhysicsWorld::ReportVisitors(Collider& zone) {
    std::vector<Ref<Collider>> visitors;
    for (Collider* other : Overlapping(zone.WorldShape(), Physics::LayersCollidingWith(zone.GetNode().Layer()))) {
        if (!other->GetNode().IsWithin(zone.GetNode()) && SetsOffTriggers(other)) visitors.push_back(other);
    }
    // Stored before any hook runs, since a hook may switch the zone off and free its proxy. From
    // here on only the local lists are read.
    const std::vector<Ref<Collider>> before = std::exchange(zone.m_Proxy->visitors, visitors);
    for (Collider* other : before) {
        if (other && std::ranges::count(visitors, other, &Ref<Collider>::Get) == 0) {
            Tell(zone, &TriggerListener::WhenTriggerLeft, *other);
        }
    }
    for (Collider* other : visitors) {
        if (std::ranges::count(before, other, &Ref<Collider>::Get) == 0) {
            Tell(zone, &TriggerListener::WhenTriggerEntered, *other);
        }
    }
}
