/*
 * Turns a collider's size and its node's pose into a world-space Shape, and tells PhysicsWorld
 * when either may have changed. The setters only mark the collider; its shape is worked out later
 * through WorldShape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

Collider::Collider(Vec3 center) : m_Center(center) {
    static int made = 0;
    m_Serial = ++made;
}

Collider& Collider::SetTrigger(bool isTrigger) {
    m_IsTrigger = isTrigger;
    // Marks every collider on the node, since a solid that turns trigger may hand the role of body
    // to the next one.
    PhysicsWorld::Get().MarkBodyChanged(GetNode());
    return *this;
}

Collider& Collider::SetCenter(Vec3 center) {
    m_Center = center;
    Changed();
    return *this;
}

void Collider::WhenEnabled() {
    WatchMoves();
    PhysicsWorld::Get().Add(*this);
}

void Collider::WhenDisabled() { PhysicsWorld::Get().Remove(*this); }

void Collider::Changed() { PhysicsWorld::Get().MarkChanged(*this); }

BoxCollider& BoxCollider::SetSize(Vec3 size) {
    m_Size = size;
    Changed();
    return *this;
}

Shape BoxCollider::WorldShape() const {
    const Node& node = GetNode();
    return Shape::Box(node.ToWorld(Center()), m_Size * node.WorldScale() / 2.f, node.Rotation());
}

Shape CapsuleCollider::WorldShape() const {
    const Node& node = GetNode();
    // Height 2 and radius 0.5 at scale (1, 2, 3) give height 4 and radius 1.5; a mirrored node
    // counts by size alone.
    const Vec3 scale = glm::abs(node.WorldScale());
    return Shape::Capsule(node.ToWorld(Center()), m_Radius * std::max(scale.x, scale.z), m_Height * scale.y,
                          node.Rotation());
}
