#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

class Animator;

namespace Cutscene {

class HumanoidBehavior;

struct AnimationEvents {
    std::string EventCallBack;
    Signal<> OnEventCallBack = {};
};

/// Turns the named events of an actor's clips into scene events.
class AnimationEventTriggers : public Component {
public:
    /// Only the first entry of that name counts.
    void EventTrigger(const std::string& name);

    std::vector<AnimationEvents> AnimationCallBacks;
};

/// A cue: has an actor play a state, and takes the actor to a mark.
class ActionTrigger : public Component {
public:
    void SetAction();
    void StopAction();

    /// With no `Behavior`, the actor is the hub's player.
    bool IsPlayer = false;
    std::string ActionToPerform;
    Ref<HumanoidBehavior> Behavior;
    Ref<AnimationEventTriggers> AnimationEvents;
    Ref<Node> TeleportPosition;
    /// The actor glides to the mark for `PositionLerpTimer` seconds, or else is held on it for `PositionSetTimer`.
    bool Lerp = false;
    float LerpSpeed = 1;
    float PositionSetTimer = 0;
    float PositionLerpTimer = 0;
    bool PositionSet = false;
    Signal<> OnActionStart;
    Signal<> OnActionStop;

protected:
    virtual void AddUpdate();
    virtual void RemoveUpdate();
    virtual void TickUpdate();

private:
    float timer = 0;
};

/// An actor; its node has an `Animator`.
class HumanoidBehavior : public Component {
public:
    virtual void SetAction(const std::string& actionName, ActionTrigger* trigger);
    void StopAction();
    void ActionEvents(const std::string& name);
    /// One frame's worth of turning, about the vertical only.
    void LookAt(const Node* target, float speed);

    std::string CharacterName;
    Ref<ActionTrigger> DefaultAction;
    std::string ActionPerforming;
    Ref<ActionTrigger> CurrentTrigger;
    Ref<AnimationEventTriggers> AnimationTriggers;

private:
    void WhenStarted() override;
    Animator& GetAnimator() const;
};

}  // namespace Cutscene

/// Brings a cast on, and cues it a moment later.
class ActionsHolder : public Component {
public:
    void SetCharacterActions();
    void SetAction();

    std::vector<Ref<Node>> charcters;
    std::vector<Ref<Cutscene::ActionTrigger>> actions;
};
