#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

/// A solid collider as Bullet sees it: loose if it has a body, else fixed where it was last put.
struct SimulatedSolid {
    Collider& collider;
    RigidBody* body;
    Shape shape;
    int layer;
    std::unique_ptr<btCollisionShape> geometry = {};
    std::unique_ptr<btRigidBody> object = {};
    Shape restingAt = {};
    Vec3 releasedAt = {};
    float secondsAwake = 0;
};

/// Bullet's dynamics. It is stepped only while some loose body is awake.
class Simulation {
public:
    Simulation();

    std::unique_ptr<SimulatedSolid> Add(Collider& collider, RigidBody* body, const Shape& shape);
    void Remove(SimulatedSolid& solid);
    void Place(SimulatedSolid& solid, const Shape& shape);
    void Wake(SimulatedSolid& solid);
    static void Sleep(SimulatedSolid& solid);

    /// Moves the loose bodies' nodes, then reports their contacts.
    void Step(float seconds);

private:
    struct Contact {
        Ref<RigidBody> body;
        Ref<Collider> other;
        float speed;
    };

    class LayerDispatcher : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    /// Bodies share an island, and so wake and sleep together, only while they touch. Bullet would join all whose
    /// bounds come near each other, which would keep a whole field of piles awake while a box lands on one of them.
    class TouchingIslands : public btSimulationIslandManager {
    public:
        void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
    };

    class DynamicsWorld : public btDiscreteDynamicsWorld {
    public:
        DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                      btCollisionConfiguration* configuration);
    };

    static void ReadBody(SimulatedSolid& solid);
    static void WriteBody(SimulatedSolid& solid);
    void CollectContacts(std::vector<Contact>& contacts);

    btDefaultCollisionConfiguration m_Configuration;
    LayerDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    DynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    std::vector<SimulatedSolid*> m_Loose;
};
