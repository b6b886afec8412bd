#pragma once

#include "engine/scene/Component.h"

/// Passes a guided step when the player looks right or up, and then deactivates its node.
class TrackPadTutorialHandler : public Component {
    void Update() override;
};

/// Completes the guided step when the player first walks forward or right. It starts switched off.
class TutorialComplitionInputHandler : public Component {
public:
    bool IsCompletedJoystickTutorial = false;

private:
    void WhenCreated() override { SetEnabled(IsCompletedJoystickTutorial); }
    void Update() override;
};
