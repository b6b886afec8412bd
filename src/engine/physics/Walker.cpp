#include "engine/physics/Walker.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace {

constexpr float kAcceleration = 40;
/// How fast the feet follow a kerb up or down, so that the view does not jump.
constexpr float kStepSpeed = 2.5f;
constexpr float kNudgeSpeed = 0.9f;
constexpr int kPushOutRounds = 4;
/// The least upward part of a surface's normal for it to be ground.
constexpr float kLeastGroundNormal = 0.6f;

RigidBody* LooseBodyOf(const ColliderProxy& proxy) {
    RigidBody* body = proxy.collider.GetNode().GetInParents<RigidBody>();
    return body && !body->IsKinematic() ? body : nullptr;
}

/// The body from `bottom` above the feet to the top of the head.
Shape BodyAt(const CapsuleCollider& body, Vec3 feet, float bottom) {
    return Shape::Capsule(feet + kUp * ((bottom + body.Height()) / 2), body.Radius(), body.Height() - bottom);
}

std::vector<ColliderProxy*> SolidsNear(const CapsuleCollider& body, const Shape& area) {
    const Node& node = body.GetNode();
    std::vector<ColliderProxy*> solids = PhysicsWorld::Get().Near(area, Physics::LayersCollidingWith(node.Layer()));
    std::erase_if(solids, [&](const ColliderProxy* proxy) {
        return proxy->collider.IsTrigger() || proxy->collider.GetNode().IsWithin(node);
    });
    return solids;
}

}  // namespace

Vec3 Walker::Position() const { return GetNode().Position(); }

void Walker::SetPosition(Vec3 position) {
    GetNode().SetPosition(position);
    m_Pace = m_Velocity = Vec3(0);
    m_FallSpeed = 0;
}

void Walker::Update() {
    const float seconds = Time::Delta();
    const auto* body = GetNode().Get<CapsuleCollider>();
    if (seconds <= 0 || !body) return;
    m_Pace = isStopMovement || isHeldBack ? Vec3(0) : MoveTowards(m_Pace, WantedVelocity(), kAcceleration * seconds);

    // In strides too short to carry it through a thin wall, however long the frame was.
    const int strides = 1 + int(Length(m_Pace) * seconds / (body->Radius() / 2));
    const float strideSeconds = seconds / float(strides);
    const bool isSolid = body->IsEnabled() && !body->IsTrigger();
    Vec3 feet = Position();
    for (int i = 0; i < strides; ++i) {
        const Vec3 move = m_Pace * strideSeconds;
        feet = isSolid ? Slide(*body, feet, NudgeLooseBodies(*body, feet, move)) : feet + move;
        feet.y = FollowGround(*body, feet, strideSeconds);
    }
    m_Velocity = (feet - Position()) / seconds;
    if (feet != Position()) GetNode().SetPosition(feet);
    if (m_InsideShopTest) m_IsInsideShop = m_InsideShopTest(feet);
}

Vec3 Walker::WantedVelocity() const {
    const Vec2 axes = m_MoveAxes ? m_MoveAxes() : Vec2(Input::RawAxis("Horizontal"), Input::RawAxis("Vertical"));
    const Vec3 right = Normalized(Flat((m_View ? *m_View : GetNode()).Right()));
    const Vec3 forward(-right.z, 0, right.x);
    return (right * axes.x + forward * axes.y) * (m_Speed / std::max(glm::length(axes), 1.f));
}

Vec3 Walker::Slide(const CapsuleCollider& body, Vec3 feet, Vec3 move) const {
    const Vec3 before = feet;
    feet += move;
    Shape area = BodyAt(body, feet, m_StepHeight);
    area.radius *= 3;
    std::vector<ColliderProxy*> solids = SolidsNear(body, area);
    std::erase_if(solids, [](const ColliderProxy* proxy) { return LooseBodyOf(*proxy); });

    // A push is no longer than the body is wide, so that one thing cannot shove it through another.
    Vec3 lastPush(0);
    for (int round = 0; round < kPushOutRounds; ++round) {
        lastPush = Vec3(0);
        for (const ColliderProxy* solid : solids) {
            const auto way = BodyAt(body, feet, m_StepHeight).WayOutOf(solid->shape);
            if (!way) continue;
            lastPush = MoveTowards(Vec3(0), Flat(*way), body.Radius() / 2);
            feet += lastPush;
        }
        if (lastPush == Vec3(0)) return feet;
    }
    // Squeezed from two sides: a gap narrower than the body is not entered.
    const auto depthAt = [&](Vec3 place) {
        float depth = 0;
        for (const ColliderProxy* solid : solids) {
            depth += Length(BodyAt(body, place, m_StepHeight).WayOutOf(solid->shape).value_or(Vec3(0)));
        }
        return depth;
    };
    constexpr float kLeeway = 0.02f;
    const float depth = depthAt(feet);
    return depth > kLeeway && depth > depthAt(before) + 1e-4f ? before : feet;
}

/// A loose body only stops the walker's own move; one that flies or lands on it does not push.
Vec3 Walker::NudgeLooseBodies(const CapsuleCollider& body, Vec3 feet, Vec3 move) const {
    if (move == Vec3(0)) return move;
    const Shape moved = BodyAt(body, feet + move, 0);
    for (const ColliderProxy* solid : SolidsNear(body, moved)) {
        RigidBody* loose = LooseBodyOf(*solid);
        const auto way = loose ? moved.WayOutOf(solid->shape) : std::nullopt;
        const Vec3 ahead = -Normalized(Flat(way.value_or(Vec3(0))));
        const float approach = glm::dot(move, ahead);
        if (approach <= 0) continue;
        move -= ahead * std::min(approach, Length(*way));
        const float lacking = kNudgeSpeed - glm::dot(loose->Velocity(), ahead);
        if (lacking > 0) loose->SetVelocity(loose->Velocity() + ahead * lacking);
    }
    return move;
}

/// The highest ground under the middle or the rim of the feet, at most `depth` below them.
std::optional<float> Walker::GroundHeight(const CapsuleCollider& body, Vec3 feet, float depth) const {
    const float rim = body.Radius() * 0.7f;
    const Vec3 top = feet + kUp * (m_StepHeight + 0.01f);
    const float length = top.y - feet.y + depth;
    std::optional<float> highest;
    for (const ColliderProxy* solid : SolidsNear(body, Shape::Box(top - kUp * (length / 2), {rim, length / 2, rim}))) {
        if (LooseBodyOf(*solid)) continue;
        for (const Vec3& offset : {Vec3(0), kRight, -kRight, kForward, -kForward}) {
            const auto hit = solid->shape.Raycast(top + offset * rim, -kUp, length);
            if (!hit || hit->normal.y < kLeastGroundNormal) continue;
            highest = std::max(highest.value_or(-INFINITY), top.y - hit->distance);
        }
    }
    return highest;
}

float Walker::FollowGround(const CapsuleCollider& body, Vec3 feet, float seconds) {
    m_FallSpeed += Physics::kGravity * seconds;
    const float fall = m_FallSpeed * seconds;
    const bool wasGrounded = m_IsGrounded;
    const auto ground = GroundHeight(body, feet, wasGrounded ? m_StepHeight : fall);
    m_IsGrounded = ground.has_value();
    if (!ground) return feet.y - fall;
    m_FallSpeed = 0;
    constexpr float kLevel = 1e-5f;
    if (std::abs(*ground - feet.y) < kLevel) return feet.y;
    return wasGrounded ? MoveTowards(feet.y, *ground, kStepSpeed * seconds) : *ground;
}
