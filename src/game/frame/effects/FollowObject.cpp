/*
 * Copies the target's transform in LateUpdate; a disabled follower sets its target aside and takes
 * it back when enabled.
 */
#include "game/frame/effects/FollowObject.h"

void FollowObject::WhenCreated() {
    // With the target at x 5 and the node at 2 this is 3, which LateUpdate subtracts again.
    if (m_Target) m_PosOffset = m_Target->Position() - GetNode().Position();
}

void FollowObject::WhenEnabled() {
    // A target set while disabled wins.
    if (!m_Target) m_Target = m_LastFollowTarget;
}

void FollowObject::LateUpdate() {
    if (isDisabled || !m_Target) return;
    Node& node = GetNode();
    const Vec3 target = m_Target->Position();
    if (m_MaintainCurrentPos) return node.SetPosition(target - m_PosOffset);
    if (m_IgnoreY) return node.SetPosition({target.x, node.Position().y, target.z});
    node.SetPosition(target);
    if (m_FollowRot) node.SetRotation(m_Target->Rotation());
    if (m_FollowScale) node.SetLocalScale(m_Target->WorldScale());
}

void FollowObject::WhenDisabled() {
    if (m_IgnoreDisableTarget) return;
    m_LastFollowTarget = m_Target;
    m_Target = nullptr;
}
