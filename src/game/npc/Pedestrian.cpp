/*
 * Moves a walking figure along a path and tells the subclass what it meets on the way. WalkTo
 * requests a path, OnPathComplete stores the answer, and FollowPath then refreshes it, passes
 * waypoints and takes one step each frame. Reaching a waypoint can trigger the gate or arrival
 * hooks, which may start another walk or drop the path, so the path is checked again after them.
 */
#include "game/npc/Pedestrian.h"

#include "engine/anim/Animator.h"
#include "engine/nav/Seeker.h"
#include "engine/scene/Time.h"
#include "game/npc/CustomerManager.h"

namespace {

constexpr Vec3 kOutOfSight{10000, 10000, 10000};
constexpr float kMoveSpeedScale = 50;
constexpr float kLongestSqueeze = 0.75f;

}  // namespace

void Pedestrian::SetOutOfScreen() { PlaceAt(kOutOfSight, GetNode().Rotation()); }

// The last position moves along too, or TurnAndStride would measure the jump as one huge stride.
void Pedestrian::PlaceAt(Vec3 position, Quat rotation) {
    GetNode().SetPose(position, rotation);
    m_TargetLerpRotation = rotation;
    m_LastFramePos = position;
}

// A point directly above or below gives no direction, and the old heading stays.
void Pedestrian::Face(Vec3 point) {
    const Vec3 direction = Normalized(Flat(point - GetNode().Position()));
    if (direction != Vec3(0)) m_TargetLerpRotation = LookRotation(direction);
}

void Pedestrian::TurnAndStride() {
    Node& body = GetNode();
    body.SetRotation(Lerp(body.Rotation(), m_TargetLerpRotation, Time::kPhysicsStep * m_RotationLerpSpeed));

    const float step = Distance(body.Position(), m_LastFramePos);
    m_LastFramePos = body.Position();
    // At 1 metre a second a frame of 0.02 seconds gives 0.02 x 50 = 1, but a frame of 0.01 seconds
    // gives 0.5. Pace is 1 in both.
    m_CurrentMoveSpeed = step * kMoveSpeedScale;
    m_Anim->SetFloat("MoveSpeed", m_CurrentMoveSpeed);
    // The measure above grows with the frame time, so the legs go by the true speed.
    if (Time::Delta() > 0) m_Anim->SetFloat("Pace", step / Time::Delta());
}

void Pedestrian::WalkTo(Node* target) {
    m_TargetTransform = target;
    m_ReachedEndOfPath = false;
    RequestPath();
}

void Pedestrian::RequestPath() {
    if (!m_TargetTransform) return;
    // Set before the request goes out, since the callback is what clears it.
    m_IsWaitingForPathCallback = true;
    m_Seeker->StartPath(GetNode().Position(), m_TargetTransform->Position(),
                        [this](const Path& path) { OnPathComplete(path); });
}

// After an error the old path and waypoint stay in use, but the wait still ends.
void Pedestrian::OnPathComplete(const Path& path) {
    if (!path.hasError) {
        m_Path = path.waypoints;
        if (path.isPartial && m_Seeker->m_PathEnd == PathEnd::Exact) StopShortOfObstacles();
        m_CurrentWaypoint = 0;
    }
    m_IsWaitingForPathCallback = false;
    m_ReachedEndOfPath = false;
}

// An exact path goes straight on from the last walkable point, which is meant for a spot that hugs a counter.
void Pedestrian::StopShortOfObstacles() {
    const Vec3 target = m_Path.back();
    const Path walkable = Nav::FindPath(GetNode().Position(), target);
    // If the walkable path ends 1.2 from the target, it replaces the exact one and the walk stops
    // there; at 0.5 the straight last stretch is kept.
    if (!walkable.hasError && Distance(walkable.waypoints.back(), target) > kLongestSqueeze)
        m_Path = walkable.waypoints;
}

void Pedestrian::DropPath() {
    m_Seeker->Cancel();
    m_IsWaitingForPathCallback = false;
    m_Path.clear();
    m_CurrentWaypoint = 0;
}

void Pedestrian::FollowPath(float speed) {
    RefreshPath();
    PassReachedWaypoints();
    if (m_Path.empty()) return;

    const Vec3 waypoint = m_Path[m_CurrentWaypoint];
    GetNode().SetPosition(MoveTowards(GetNode().Position(), waypoint, speed * m_ExtraSpeedMultiplier * Time::Delta()));
    if (!m_ReachedEndOfPath && !m_IsWaitingForPathCallback) Face(waypoint);
}

void Pedestrian::RefreshPath() {
    if (m_ReachedEndOfPath || Time::Now() <= m_LastRepath + m_RepathRate) return;
    if (!m_Seeker->IsDone() || !m_TargetTransform) return;
    m_LastRepath = Time::Now();
    RequestPath();
}

// The gate and the arrival run the subclass's rules, which may drop the path at any point.
void Pedestrian::PassReachedWaypoints() {
    while (!m_Path.empty() && Distance(GetNode().Position(), m_Path[m_CurrentWaypoint]) < m_NextWaypointDistance) {
        CheckGate();
        // Adding 1 on the left, rather than subtracting it from the size, keeps this correct when
        // CheckGate has just emptied the path.
        if (m_CurrentWaypoint + 1 < m_Path.size()) {
            ++m_CurrentWaypoint;
            continue;
        }
        // While a new path is awaited, the end of the old one must not count as an arrival.
        if (m_Path.empty() || m_IsWaitingForPathCallback) return;
        if (!std::exchange(m_ReachedEndOfPath, true)) OnReachedPathEnd();
        WaypointEndUpdate();
        return;
    }
}

// One area serves both directions: someone outside coming in, or someone inside on the way out.
// The flag flips before the hook runs, so the hook sees the new side and the same crossing is not
// counted again.
void Pedestrian::CheckGate() {
    const bool isHeadingForGate = m_IsInsideShop == IsExitingShop();
    if (!isHeadingForGate || !CustomerManager::CheckIsInsideShop(GetNode().Position())) return;
    m_IsInsideShop = !m_IsInsideShop;
    m_IsInsideShop ? OnEnteredShop() : OnLeftShop();
}

void Pedestrian::SetAnimBool(std::string_view name, bool value) {
    if (m_Anim->IsActiveAndEnabled()) m_Anim->SetBool(name, value);
}

void Pedestrian::SetAnimInteger(std::string_view name, int value) {
    if (m_Anim->IsActiveAndEnabled()) m_Anim->SetInteger(name, value);
}

void Pedestrian::SetAnimTrigger(std::string_view name) {
    if (m_Anim->IsActiveAndEnabled()) m_Anim->SetTrigger(name);
}
