#pragma once

#include "engine/scene/Node.h"

// Keeps its node with another one, after everything has moved.
class FollowObject : public Component {
public:
    Ref<Node> m_Target;
    bool m_MaintainCurrentPos = false;  // keeps the distance it had when it was created
    bool m_IgnoreY = false;
    bool m_FollowRot = false;  // rotation and scale count only without the two above
    bool m_FollowScale = false;
    bool m_IgnoreDisableTarget = false;
    bool isDisabled = false;

    void SetFollowTarget(Node* target) { m_Target = target; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void LateUpdate() override;
    void WhenDisabled() override;

    Ref<Node> m_LastFollowTarget;
    Vec3 m_PosOffset{0};
};
