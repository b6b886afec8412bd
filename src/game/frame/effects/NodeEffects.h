#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

// Small components that each do one thing to the node they sit on.

class DeactivateAfterTime : public Component {
public:
    float m_Timer = 1;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    Routine Countdown();

    RoutineHandle m_CurrentRoutine;
};

class ParentTo : public Component {
public:
    bool m_AutoParent = false;
    Ref<Node> m_Parent;

    void StartParent() { GetNode().SetParent(m_Parent); }

private:
    void WhenCreated() override;
};

class EventTriggers : public Component {
public:
    Signal<> WhenCreatedEvent;
    Signal<> WhenEnabledEvent;
    Signal<> WhenStartedEvent;
    Signal<> WhenDisabledEvents;

private:
    void WhenCreated() override { WhenCreatedEvent(); }
    void WhenEnabled() override { WhenEnabledEvent(); }
    void WhenStarted() override { WhenStartedEvent(); }
    void WhenDisabled() override { WhenDisabledEvents(); }
};

// Spins about the vertical.
class Rotate : public Component {
    void WhenStarted() override;
    void Update() override;

    Vec3 angle{0};
};

// Bobs and swells for ever.
class RewardBoxAnimator : public Component {
public:
    Ref<Node> rewardBox;

private:
    void WhenStarted() override;
};

// Slides the texture of the node's mesh, in textures a second.
class scrolltex : public Component {
public:
    float Scrollx = 0.5f;
    float Scrolly = 0.5f;

private:
    void Update() override;
};

// Widens the node's virtual camera on screens narrower than the base shape.
class CameraAspectFitter : public Component {
public:
    float baseAspectRatio = 16.0f / 9;
    float baseFOV = 60;

private:
    void Update() override;
};

// Stretches the node's line, dashed, between two other nodes.
class UpdateLineRendererPosition : public Component {
public:
    Ref<Node> m_StartPosObject;
    Ref<Node> m_MouseFollowObject;

private:
    void WhenEnabled() override;
    void Update() override;
};

// Has the node's animator strike a pose, a random one unless it is 1..12.
class poses : public Component {
public:
    int pose = 0;

private:
    void WhenStarted() override;
};

// Switches the node's animator off after a few seconds.
class RagDoll : public Component {
    void WhenStarted() override;
    void Update() override;

    float time = 0;
    float counter = 0;
};

// Markers without behaviour.
class PEDestoryTimed : public Component {};
class SelfDestruct : public Component {};
