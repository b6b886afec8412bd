#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/tutorial/TutorialStep.h"

#include <string>
#include <vector>

/// Completes guided steps and moves on to the next. It acts only while one of its own steps is shown.
class TutorialCaller : public Component {
public:
    enum class Key { None, Laptop, Album };

    /// Completes the step, and shows the next after the delay.
    void SetTutorialStatus() { CompleteAndThen(&TutorialCaller::ActivateNextTutorialWithBlocker); }
    void SetTutorialStatusWithoutBlocker() { CompleteAndThen(&TutorialCaller::ActivateNextTutorialWithoutBlocker); }
    /// Ends a run of steps.
    void MarkCurrentTutorialAsCompleted();
    void ActivateNextTutorialWithBlocker() { ActivateNextTutorial(true); }
    void ActivateNextTutorialWithoutBlocker() { ActivateNextTutorial(false); }
    /// For this run of the game only.
    void ResetCallerId() const;
    void RemoveUpdate() const;
    bool IsInCharge() const;

    std::string CallerId;
    std::vector<EGuidedStep> steps;
    float TutorialCallDelay = 0.5f;
    Key watchedKey = Key::None;
    bool lookForInput = false;
    /// Raised in each frame in which it is in charge, for a step that is done by more than one kind of input.
    Signal<> OnWatch;
    Signal<> OnEnd;

private:
    void Update() override;
    void OnLaptopKey();
    void CompleteAndThen(void (TutorialCaller::*activateNext)());
    void ActivateNextTutorial(bool blockerStatus) const;
};
