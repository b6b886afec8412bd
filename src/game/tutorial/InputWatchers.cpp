/*
 * Polls the input axes each frame and passes a guided step on the first movement that counts.
 */
#include "game/tutorial/InputWatchers.h"

#include "engine/input/Input.h"
#include "game/tutorial/TutorialHandler.h"

void TrackPadTutorialHandler::Update() {
    // Moving only left or down gives no positive axis, so it is ignored.
    if (Input::Axis("Mouse X") <= 0 && Input::Axis("Mouse Y") <= 0) return;
    if (TutorialHandler* guide = TutorialHandler::Find()) {
        guide->ProceedToNextStep(false, "MouseMoved");
        guide->MarkStepCompleted();
    }
    GetNode().SetActive(false);
}

void TutorialComplitionInputHandler::Update() {
    if (IsCompletedJoystickTutorial || (Input::Axis("Horizontal") <= 0 && Input::Axis("Vertical") <= 0)) return;
    // Set even without a guide, so later movement is ignored.
    IsCompletedJoystickTutorial = true;
    if (TutorialHandler* guide = TutorialHandler::Find()) guide->MarkStepCompleted();
}
