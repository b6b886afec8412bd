/*
 * Holds a body's velocities and settings; the setters mark the node's colliders, which also wakes
 * its solid. A kinematic body ignores velocities and forces.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(m_IsKinematic, isKinematic) == isKinematic) return;
    m_Velocity = m_AngularVelocity = Vec3(0);
    Changed();
}

void RigidBody::SetUseGravity(bool usesGravity) {
    m_UsesGravity = usesGravity;
    Changed();
}

// The force becomes a change of velocity at once, so several calls before a step add up.
void RigidBody::AddForce(Vec3 force) { SetVelocity(m_Velocity + force * (Time::kPhysicsStep / m_Mass)); }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (m_IsKinematic) return;
    m_Velocity = velocity;
    Changed();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (m_IsKinematic) return;
    m_AngularVelocity = velocity;
    Changed();
}

void RigidBody::WhenEnabled() { Changed(); }

void RigidBody::WhenDisabled() {
    m_Velocity = m_AngularVelocity = Vec3(0);
    Changed();
}

void RigidBody::Changed() { PhysicsWorld::Get().MarkBodyChanged(GetNode()); }
