/*
 * Watches for the input that finishes a guided step, then asks TutorialHandler to show the next
 * one or ends the run. Update does nothing unless one of this caller's steps is shown. IsInCharge
 * also proves that the handler exists, so the code behind that check uses it without another test.
 */
#include "game/tutorial/TutorialCaller.h"

#include "engine/input/Input.h"
#include "game/player/InputManager.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/TutorialHandler.h"

#include <algorithm>

bool TutorialCaller::IsInCharge() const { return std::ranges::any_of(steps, TutorialHandler::IsShowingInScene); }

void TutorialCaller::CompleteAndThen(void (TutorialCaller::*activateNext)()) {
    if (!IsInCharge()) return;
    TutorialHandler& guide = *TutorialHandler::Find();
    // Hiding the step ends this caller's charge, so a second call during the delay does nothing.
    // The index stays put, which is what the delayed check relies on.
    guide.MarkStepCompleted();
    CallLater(TutorialCallDelay, [this, activateNext, step = guide.currentStepIndex] {
        // Another run may have begun meanwhile.
        if (TutorialHandler::Find() && TutorialHandler::Find()->currentStepIndex == step) (this->*activateNext)();
    });
}

void TutorialCaller::ActivateNextTutorial(bool blockerStatus) const {
    if (TutorialHandler* guide = TutorialHandler::Find()) guide->ProceedToNextStep(blockerStatus, CallerId);
}

void TutorialCaller::MarkCurrentTutorialAsCompleted() {
    if (!IsInCharge()) return;
    TutorialHandler::Find()->MarkStepCompleted();
    OnEnd();
}

void TutorialCaller::ResetCallerId() const {
    if (TutorialHandler* guide = TutorialHandler::Find()) std::erase(guide->callerId, CallerId);
}

void TutorialCaller::RemoveUpdate() const {
    if (TutorialHandler* guide = TutorialHandler::Find()) guide->RemoveUpdate();
}

void TutorialCaller::Update() {
    if (!IsInCharge()) return;
    OnWatch();
    // A listener of OnWatch may just have completed the step, so the charge is checked again
    // before a key counts.
    if (!lookForInput || !IsInCharge()) return;

    if (watchedKey == Key::Laptop &&
        (Input::KeyDown(KeyCode::Tab) || InputManager::GetKeyDownAction(EGameAction::OpenLaptop))) {
        OnLaptopKey();
    } else if (watchedKey == Key::Album &&
               (Input::KeyUp(KeyCode::R) || InputManager::GetKeyUpAction(EGameAction::OpenCardAlbum))) {
        lookForInput = false;
        SetTutorialStatus();
    }
}

void TutorialCaller::OnLaptopKey() {
    const int earlierPresses = TutorialHandler::Find()->inputStepCounter++;
    if (ControllsHandler* controls = ControllsHandler::Find()) {
        controls->ShowLaptopButtons(false);
        // The key does not always open the laptop, and a finger has no other way to try again.
        controls->CallLater(earlierPresses == 1 ? 0 : TutorialCallDelay,
                            [controls] { controls->ShowLaptopButtons(true); });
    }
    // The first press (0 earlier) leads to the next step and the second (1 earlier) ends the run;
    // later ones only hide the buttons and bring them back. Both of the first two stop the
    // listening, so lookForInput must be set again before another press counts.
    if (earlierPresses > 1) return;
    lookForInput = false;
    if (earlierPresses == 0) return SetTutorialStatusWithoutBlocker();
    MarkCurrentTutorialAsCompleted();
}
