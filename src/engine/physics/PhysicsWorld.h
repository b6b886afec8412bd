#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

class RigidBody;
class Simulation;
struct SimulatedSolid;
struct btDbvt;
struct btDbvtNode;

/// What the physics keeps for a collider while it is switched on.
struct ColliderProxy {
    explicit ColliderProxy(Collider& owner);
    ~ColliderProxy();

    Collider& collider;
    Shape shape;
    btDbvtNode* leaf = nullptr;
    std::unique_ptr<SimulatedSolid> solid;
    std::vector<Ref<Collider>> visitors;
    bool isShapeStale = false;
    bool isRoleStale = false;
    bool isZone = false;
};

/// All colliders, in a bounding-volume tree that answers the queries. Changes are only noted, and
/// worked in when someone asks or the next step comes, so what does not change costs nothing.
/// Game code uses `Physics::` instead.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(Collider& collider);
    /// Which collider is a node's body depends on the others, so they are judged anew together.
    void MarkBodyChanged(const Node& node);

    /// Those whose bounds meet the shape's, in no particular order.
    std::vector<ColliderProxy*> Near(const Shape& shape, LayerMask mask);
    std::vector<ColliderProxy*> Along(Vec3 from, Vec3 to, LayerMask mask);
    /// Exact, and in the order in which the colliders were made.
    std::vector<Collider*> Overlapping(const Shape& shape, LayerMask mask);

    void Step();

private:
    PhysicsWorld();

    void RefreshShapes();
    void RefreshRole(ColliderProxy& proxy);
    void WakeAround(const Shape& shape, int layer);
    void ReportVisitors(Collider& zone);

    std::unique_ptr<btDbvt> m_Tree;
    std::unique_ptr<Simulation> m_Simulation;
    std::vector<Ref<Collider>> m_StaleShapes;
    std::vector<Ref<Collider>> m_StaleRoles;
    std::vector<Ref<Collider>> m_Zones;
    /// Places and layers that a solid has left; bodies resting there must wake.
    std::vector<std::pair<Shape, int>> m_Vacated;
};
