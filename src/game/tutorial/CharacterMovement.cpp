/*
 * Moves its node forward each frame while the forward axis is pushed, passes the guided step as it
 * goes, and feeds the same axis value to the animator.
 */
#include "game/tutorial/CharacterMovement.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/cutscene/TriggerButtonActivator.h"

void CharacterMovement::WhenStarted() { animator = GetNode().Get<Animator>(); }

void CharacterMovement::Update() {
    constexpr float kDeadZone = 0.1f;
    const float speed = trigger->IsTriggered() ? 0 : Input::Axis("Vertical");
    if (speed > kDeadZone) {
        Node& character = GetNode();
        // The axis only decides whether to walk, not how fast: at moveSpeed 5, a 0.02 s frame
        // moves 0.1 units.
        character.SetPosition(character.Position() + character.Forward() * moveSpeed * Time::Delta());
        if (TutorialHandler* guide = TutorialHandler::Find()) guide->MarkStepCompleted();
    }
    animator->SetFloat("Walk", speed);
}
