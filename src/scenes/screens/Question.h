#pragma once

#include "engine/ui/Kit.h"

namespace scenes {

struct Answer {
    std::string term;
    std::string_view icon;
    std::function<void()> handler;
};

/// A hidden window with a warning and two answers, ready for the pad. Closing it answers no. Returns its root.
Node& AddQuestion(Node& parent, std::string titleTerm, std::string textTerm, const Answer& no, const Answer& yes);

}  // namespace scenes
