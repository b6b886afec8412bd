#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <functional>

class Collider;

/// Lets the physics move its node. The body is the node's first enabled solid collider, and without
/// one it stays where it is; the node's other colliders and its children's only answer queries.
/// Moving the node by hand puts the body there.
class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1, bool isKinematic = false) : m_Mass(mass), m_IsKinematic(isKinematic) {}

    float Mass() const { return m_Mass; }
    /// A kinematic body goes only where its node is put. Becoming one stops it.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic);
    bool UsesGravity() const { return m_UsesGravity; }
    void SetUseGravity(bool usesGravity);

    /// In newtons, acting for one physics step.
    void AddForce(Vec3 force);
    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return m_AngularVelocity; }
    /// In radians a second.
    void SetAngularVelocity(Vec3 velocity);
    /// The body takes its place asleep, as if it had come to rest there, and wakes nothing around it; a touch or a
    /// move wakes it. For what a save says lay at rest.
    void StartAsleep() { m_StartsAsleep = true; }

    /// How far sideways its middle may get from where it was let go. Goods are laid out inside
    /// each other; with 0.15 m here they heap up instead of pushing each other off the counter.
    float m_MaxDrift = INFINITY;
    /// Called after the step in which the body struck something, with the speed it lost.
    std::function<void(Collider& other, float speed)> m_OnContact;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    friend class Simulation;
    friend class PhysicsWorld;

    void Changed();

    float m_Mass;
    bool m_IsKinematic;
    bool m_UsesGravity = true;
    bool m_StartsAsleep = false;
    Vec3 m_Velocity{0};
    Vec3 m_AngularVelocity{0};
};
