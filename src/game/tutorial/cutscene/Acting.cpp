/*
 * Directs the actors of a scripted scene. An ActionTrigger starts a named state on its
 * HumanoidBehavior and, if it has a mark, moves the actor there from the hub's tick signal until
 * its time is up. Events from the actor's animator pass through the behaviour to the
 * AnimationEventTriggers that a cue handed over. ActionsHolder switches a whole cast on and fires
 * its cues after a delay.
 */
#include "game/tutorial/cutscene/Acting.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/Time.h"
#include "game/tutorial/cutscene/GameManager.h"

namespace {

constexpr float kCrossFadeSeconds = 0.1f;
constexpr float kCueDelay = 0.5f;

}  // namespace

namespace Cutscene {

void AnimationEventTriggers::EventTrigger(const std::string& name) {
    const auto entry = std::ranges::find(AnimationCallBacks, name, &AnimationEvents::EventCallBack);
    if (entry != AnimationCallBacks.end()) entry->OnEventCallBack();
}

void ActionTrigger::SetAction() {
    PositionSet = false;
    timer = 0;
    // The hub's player is looked up on the first cue and kept. StopAction does no such lookup, so
    // it needs a SetAction before it or a Behavior assigned beforehand.
    if (IsPlayer && !Behavior) Behavior = GameManager::Instance()->Player->GetNode().Get<HumanoidBehavior>();
    Behavior->SetAction(ActionToPerform, this);
    // A cue without events of its own leaves those of an earlier cue in force.
    if (AnimationEvents) Behavior->AnimationTriggers = AnimationEvents;
    if (TeleportPosition) AddUpdate();
    OnActionStart();
}

void ActionTrigger::StopAction() {
    Behavior->StopAction();
    OnActionStop();
}

void ActionTrigger::AddUpdate() {
    // Removed first so that a cue repeated during its move holds one registration, not two.
    RemoveUpdate();
    GameManager::Instance()->m_TickUpdate.Add(this, [this] { TickUpdate(); });
}

void ActionTrigger::RemoveUpdate() { GameManager::Instance()->m_TickUpdate.Remove(this); }

void ActionTrigger::TickUpdate() {
    Node& actor = Behavior->GetNode();
    // A glide covers a share of the remaining way each tick, so it slows down near the mark: a
    // 0.02 second frame at LerpSpeed 5 covers a tenth of it. A share of 1 puts the actor right on
    // the mark.
    const float share = Lerp ? Time::Delta() * LerpSpeed : 1;
    actor.SetPose(::Lerp(actor.Position(), TeleportPosition->Position(), share),
                  ::Lerp(actor.Rotation(), TeleportPosition->Rotation(), share));
    timer += Time::Delta();
    // Checked after the pose is set, so even a time of 0 places the actor once before the updates
    // stop.
    PositionSet = timer >= (Lerp ? PositionLerpTimer : PositionSetTimer);
    if (PositionSet) RemoveUpdate();
}

Animator& HumanoidBehavior::GetAnimator() const { return *Ref<Animator>(GetNode().Get<Animator>()); }

void HumanoidBehavior::WhenStarted() {
    GetAnimator().m_OnEvent = [this](const std::string& name) { ActionEvents(name); };
    if (DefaultAction) DefaultAction->SetAction();
}

void HumanoidBehavior::SetAction(const std::string& actionName, ActionTrigger* trigger) {
    CurrentTrigger = trigger;
    ActionPerforming = actionName;
    GetAnimator().CrossFade(actionName, kCrossFadeSeconds);
    GetAnimator().SetBool("Action", true);
}

void HumanoidBehavior::StopAction() {
    GetAnimator().SetBool("Action", false);
    GetAnimator().CrossFade("None", kCrossFadeSeconds);
}

void HumanoidBehavior::ActionEvents(const std::string& name) {
    if (AnimationTriggers) AnimationTriggers->EventTrigger(name);
}

void HumanoidBehavior::LookAt(const Node* target, float speed) {
    if (!target) return;
    Node& actor = GetNode();
    // Height is dropped from the direction, so the actor doesn't tilt towards a target above or
    // below it.
    const Quat facing = LookRotation(Flat(target->Position() - actor.Position()));
    actor.SetRotation(glm::slerp(actor.Rotation(), facing, Clamp01(Time::Delta() * speed)));
}

}  // namespace Cutscene

void ActionsHolder::SetCharacterActions() {
    for (Node* character : charcters) character->SetActive(true);
    // An actor's WhenStarted plays its DefaultAction, which would replace a cue given before it;
    // the delay leaves time for that.
    CallLater(kCueDelay, [this] { SetAction(); });
}

void ActionsHolder::SetAction() {
    for (Cutscene::ActionTrigger* action : actions) action->SetAction();
}
