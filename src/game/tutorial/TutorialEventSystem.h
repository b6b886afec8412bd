#pragma once

#include "engine/core/Signal.h"

#include <string>

/// Named events; the one that bears the current step's name completes it.
struct TutorialEventSystem {
    static inline Signal<const std::string&> OnEventTriggered;

    static void Trigger(const std::string& eventName) { OnEventTriggered(eventName); }
};
