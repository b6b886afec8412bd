#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>

class Node;

/// Behaviour on a node. Override the hooks that you need; an override extends its own base class's by calling it,
/// but never `Component`'s, which do nothing.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet available in the constructor.
    Node& GetNode() const { return *m_Node; }

    /// The component's own switch.
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    /// Switched on, on a node that is active in the hierarchy, and told so.
    bool IsActiveAndEnabled() const { return m_IsLive; }

    /// Runs it at once up to its first wait. It ends when the node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_RoutineEpoch; }
    /// Calls after some seconds of game time, also on an inactive node.
    RoutineHandle CallLater(float seconds, std::function<void()> call);
    void CancelAllCalls() { ++m_CallEpoch; }

    /// Removes this component alone at the end of the frame. `GetNode().Destroy()` removes the whole node.
    void DestroyComponent();

    /// Work that was started under another epoch has been stopped.
    int RoutineEpoch(Routines::WhileInactive kind) const {
        return kind == Routines::WhileInactive::Ends ? m_RoutineEpoch : m_CallEpoch;
    }

protected:
    /// Once, when the node is first active and its scene or template is built and wired; also if switched off.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first update.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only after `WhenCreated`. References to this component and its node still hold during the call.
    virtual void WhenDestroyed() {}
    /// The application is closing; the scene is still whole.
    virtual void WhenQuitting() {}
    /// Lower numbers hear of the quit first.
    virtual int QuitOrder() const { return 0; }
    /// The window was minimised or restored.
    virtual void WhenPaused(bool /*isPaused*/) {}

    /// After `WatchMoves`: the node's world pose has changed since it was last read. Only take note here; the move may
    /// still be under way.
    virtual void WhenMoved() {}
    /// After `WatchMoves`.
    virtual void WhenLayerChanged() {}
    void WatchMoves();

private:
    friend class Node;
    friend class World;

    // A component that does not override one of these is dropped from that list at the first visit.
    virtual void PhysicsStep() { m_Visits[kPhysicsSteps].isWanted = false; }
    virtual void Update() { m_Visits[kUpdates].isWanted = false; }
    virtual void LateUpdate() { m_Visits[kLateUpdates].isWanted = false; }

    enum VisitList { kPhysicsSteps, kUpdates, kLateUpdates, kVisitListCount };
    struct Visit {
        bool isWanted = true;
        bool isListed = false;
    };

    Node* m_Node = nullptr;
    Visit m_Visits[kVisitListCount];
    int m_RoutineEpoch = 0;
    int m_CallEpoch = 0;
    bool m_IsEnabled = true;
    bool m_IsBeingBuilt = false;
    bool m_IsCreated = false;
    bool m_IsLive = false;
    bool m_IsStarted = false;
    bool m_IsRetired = false;
    bool m_WatchesMoves = false;
};
