#pragma once

#include "engine/anim/Clip.h"

#include <deque>

/// One thing that must hold for a transition.
struct When {
    enum class Test { Above, Below, Equals, Trigger, Finished };

    Test test;
    std::string parameter = {};
    float value = 0;

    static When Above(std::string name, float value) { return {Test::Above, std::move(name), value}; }
    static When Below(std::string name, float value) { return {Test::Below, std::move(name), value}; }
    static When Equals(std::string name, int value) { return {Test::Equals, std::move(name), float(value)}; }
    static When True(std::string name) { return Equals(std::move(name), 1); }
    static When False(std::string name) { return Equals(std::move(name), 0); }
    /// Taking the transition uses the trigger up.
    static When Trigger(std::string name) { return {Test::Trigger, std::move(name), 1}; }
    /// The state's clip has played through once.
    static When Finished() { return {Test::Finished}; }
};

/// States, named after their clips, and the ways between them. The first state is the default.
struct AnimatorLayer {
    /// As `from`: every state; the target itself only by a trigger.
    static constexpr const char* kAny = "";

    struct StateInfo {
        Clip clip;
        std::string speedParameter;
        float speedScale;
    };

    struct Transition {
        std::string from;
        std::string to;
        std::vector<When> conditions;
        float fadeSeconds;
    };

    /// With a `speedParameter` the clip runs at that parameter x `speedScale`, so feet keep pace.
    AnimatorLayer& State(Clip clip, std::string speedParameter = "", float speedScale = 1);
    /// Transitions are tried in the order added; all of the conditions must hold.
    AnimatorLayer& Go(std::string from, std::string to, std::vector<When> conditions, float fadeSeconds = 0.15f);

    std::vector<StateInfo> states;
    std::vector<Transition> transitions;
};

/// What an `Animator` does; one graph serves any number of them. A later layer overrides just the
/// tracks that its current clip has, so arms can carry while legs walk.
///
///     graph->AddLayer().State(idle).State(walk, "MoveSpeed")
///         .Go("Idle", "Walk", {When::Above("MoveSpeed", 0.1f)})
///         .Go("Walk", "Idle", {When::Below("MoveSpeed", 0.1f)});
///     graph->AddLayer().State(Clip("None")).State(grab)
///         .Go(AnimatorLayer::kAny, "Grab", {When::Trigger("GrabItem")})
///         .Go("Grab", "None", {When::Finished()});
struct AnimatorGraph {
    AnimatorLayer& AddLayer() { return layers.emplace_back(); }

    std::deque<AnimatorLayer> layers;
};
