#pragma once

#include "engine/nav/Nav.h"
#include "engine/scene/Node.h"

#include <limits>
#include <string_view>

class Animator;
class Seeker;

/// What customers and workers share: walking to a target on a path, turning, and passing the shop's entrance gate.
///
/// A subclass's update calls `TurnAndStride`, steps its state, and then, unless the state stands still, `FollowPath`.
class Pedestrian : public Component {
public:
    bool IsActive() const { return m_IsActive; }
    bool IsInsideShop() const { return m_IsInsideShop; }
    /// Parks it out of sight.
    void SetOutOfScreen();

    // Set by the template.
    Ref<Animator> m_Anim;
    Ref<Seeker> m_Seeker;
    /// Metres a second.
    float m_Speed = 1;
    float m_NextWaypointDistance = 0.1f;
    float m_RepathRate = 2;
    float m_RotationLerpSpeed = 2;

    /// Taken from the pool.
    bool m_IsActive = false;
    bool m_IsInsideShop = false;
    float m_ExtraSpeedMultiplier = 1;
    float m_CurrentMoveSpeed = 0;
    /// Where it is walking to; may be empty.
    Ref<Node> m_TargetTransform;

protected:
    /// A good path replaces the old one.
    virtual void OnPathComplete(const Path& path);
    /// Once for each walk, and never while a path request is outstanding.
    virtual void OnReachedPathEnd() = 0;
    /// Every frame while standing at the end of a path.
    virtual void WaypointEndUpdate() {}
    /// Decides which way the gate is passed.
    virtual bool IsExitingShop() const = 0;
    virtual void OnEnteredShop() {}
    virtual void OnLeftShop() {}

    /// Turns towards `m_TargetLerpRotation` and tells the animator how fast the body moves.
    void TurnAndStride();
    /// Refreshes the path when that is due, and takes one frame's step at `speed` x `m_ExtraSpeedMultiplier`.
    void FollowPath(float speed);

    /// Sets the target and asks for a path to it.
    void WalkTo(Node* target);
    /// Does nothing without a target.
    void RequestPath();
    /// Also forgets an outstanding request.
    void DropPath();
    /// Puts the body there at once.
    void PlaceAt(Vec3 position, Quat rotation);
    void PlaceAt(const Node& point) { PlaceAt(point.Position(), point.Rotation()); }
    /// Starts turning towards a point, staying upright.
    void Face(Vec3 point);

    // These do nothing while the figure is hidden.
    void SetAnimBool(std::string_view name, bool value);
    void SetAnimInteger(std::string_view name, int value);
    void SetAnimTrigger(std::string_view name);

    Quat m_TargetLerpRotation{1, 0, 0, 0};
    bool m_ReachedEndOfPath = false;
    bool m_IsWaitingForPathCallback = false;

private:
    void StopShortOfObstacles();
    void RefreshPath();
    void PassReachedWaypoints();
    void CheckGate();

    /// Empty when there is no path.
    std::vector<Vec3> m_Path;
    size_t m_CurrentWaypoint = 0;
    double m_LastRepath = -std::numeric_limits<double>::infinity();
    Vec3 m_LastFramePos{0};
};
