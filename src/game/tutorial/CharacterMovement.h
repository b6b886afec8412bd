#pragma once

#include "engine/scene/Node.h"

class Animator;
class TriggerButtonActivator;

/// Walks a scripted character straight ahead by the forward axis, until the player is in its trigger zone.
class CharacterMovement : public Component {
public:
    float moveSpeed = 5;
    Ref<TriggerButtonActivator> trigger;

private:
    void WhenStarted() override;
    void Update() override;

    Ref<Animator> animator;
};
