/*
 * Appends states and transitions to a layer and returns the layer, so calls can be chained. State
 * names in transitions are not checked here; an unknown target shows only when an Animator takes
 * it.
 */
#include "engine/anim/AnimatorGraph.h"

AnimatorLayer& AnimatorLayer::State(Clip clip, std::string speedParameter, float speedScale) {
    states.push_back({std::move(clip), std::move(speedParameter), speedScale});
    return *this;
}

AnimatorLayer& AnimatorLayer::Go(std::string from, std::string to, std::vector<When> conditions, float fadeSeconds) {
    transitions.push_back({std::move(from), std::move(to), std::move(conditions), fadeSeconds});
    return *this;
}
