#pragma once

#include "engine/physics/Collider.h"

#include <functional>

/// The first-person body. Its node is at the feet and needs a `CapsuleCollider`, such as
/// `(0.25, 1.7, {0, 0.85, 0})`. It slides along walls, steps up kerbs, falls, and nudges loose
/// bodies. While its collider is a trigger nothing pushes it aside, but it stays on the ground.
class Walker : public Component {
public:
    /// While set, the move axes are ignored.
    bool isStopMovement = false;
    /// The same, for whoever must leave `isStopMovement` as it is.
    bool isHeldBack = false;
    /// Kept up to date from `m_InsideShopTest`, if there is one.
    bool m_IsInsideShop = false;

    float m_Speed = 3.5f;
    float m_StepHeight = 0.25f;
    /// Forward is where this node looks, laid flat; the walker's own node if empty.
    Ref<Node> m_View;
    /// Gives (right, forward), each -1..1; if empty, the input axes "Horizontal" and "Vertical" do.
    std::function<Vec2()> m_MoveAxes;
    std::function<bool(Vec3 position)> m_InsideShopTest;

    Vec3 Position() const;
    /// Puts the body there, at rest.
    void SetPosition(Vec3 position);
    /// How it really moved in the last frame, for footsteps and head bob.
    Vec3 Velocity() const { return m_Velocity; }
    bool IsGrounded() const { return m_IsGrounded; }

    void Update() override;

private:
    Vec3 WantedVelocity() const;
    Vec3 Slide(const CapsuleCollider& body, Vec3 feet, Vec3 move) const;
    Vec3 NudgeLooseBodies(const CapsuleCollider& body, Vec3 feet, Vec3 move) const;
    std::optional<float> GroundHeight(const CapsuleCollider& body, Vec3 feet, float depth) const;
    float FollowGround(const CapsuleCollider& body, Vec3 feet, float seconds);

    Vec3 m_Pace{0};
    Vec3 m_Velocity{0};
    float m_FallSpeed = 0;
    bool m_IsGrounded = false;
};
