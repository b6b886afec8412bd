#pragma once

#include "game/frame/CSingleton.h"

#include <string>

/// The guided steps.
// PENDING(TutorialHandler): only what the action hints use.
class TutorialHandler : public CSingleton<TutorialHandler> {
public:
    void ProceedToNextStep(bool /*blockerStatus*/, const std::string& /*callerid*/) {}
    void MarkStepCompleted() {}
    void SetHighlighterPrefebSize(float /*size*/) {}

    int currentStepIndex = 0;
};
