#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"

#include <vector>

/// The insides of a tween. Its whole look follows from one time, so playing forwards, backwards,
/// in a loop or in a sequence are all just `Seek`.
struct TweenState {
    static constexpr float kBeforeStart = -1;

    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !isKilled && owner; }
    /// With the delay and all loops.
    float TotalSeconds() const;
    void Seek(float newTime);
    void Advance(float seconds);
    void AddStep(float start, const std::shared_ptr<TweenState>& step);

    Ref<Node> owner;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Tween::Callback begin, onStart, onUpdate, onComplete;
    std::function<void(float)> apply;
    std::vector<Step> steps;

    float time = kBeforeStart;
    int cycle = 0;
    bool hasBegun = false;
    bool isComplete = false;
    bool isUnscaled = false;
    bool isKept = false;
    bool isPaused = false;
    bool isBackwards = false;
    bool isStep = false;
    bool isKilled = false;

private:
    bool IsOnWayBack() const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }
    void Show(float position);
};
