/*
 * Derives a tween's whole look from one clock. Advance moves it either way, Seek turns it into a
 * cycle and a position and fires the callbacks, and Show applies the eased value or seeks the
 * steps in turn. IsAlive is checked again along the way, since a callback may kill the tween or
 * its owner.
 */
#include "engine/anim/TweenState.h"

#include "engine/scene/Node.h"

#include <ranges>

float TweenState::TotalSeconds() const { return loops < 0 ? INFINITY : delay + duration * float(loops); }

void TweenState::AddStep(float start, const std::shared_ptr<TweenState>& step) {
    if (!step) return;
    step->isStep = true;
    // An endless step would make the sequence infinitely long and keep later appended ones from
    // starting.
    if (step->loops < 0) step->loops = 1;
    steps.push_back({start, step});
    duration = std::max(duration, start + step->TotalSeconds());
}

void TweenState::Advance(float seconds) {
    if (isBackwards) {
        isPaused = time - seconds <= delay;
        Seek(isPaused ? kBeforeStart : time - seconds);
    } else {
        if (loops < 0 && cycle >= 2) {  // An endless tween's clock stays small, and so exact.
            // Two at a time keeps the yoyo direction, which hangs on the parity of cycle: with 1 s
            // rounds and no delay, cycle 2 at 2.3 becomes cycle 0 at 0.3.
            cycle -= 2;
            time -= 2 * duration;
        }
        Seek(std::min(std::max(time, 0.f) + seconds, TotalSeconds()));
        isPaused |= isComplete && !isBackwards;
    }
}

void TweenState::Seek(float newTime) {
    const bool wasShown = time >= delay;
    time = newTime;
    if (!IsAlive()) return;
    if (time < delay) {
        isComplete = false;
        cycle = 0;
        if (wasShown) Show(kBeforeStart);
        return;
    }
    if (!std::exchange(hasBegun, true) && begin) begin();
    if (!wasShown && onStart) onStart();

    const bool isAtEnd = time >= TotalSeconds();
    // The end belongs to the last round: 3 rounds of 1 s at time 3 give cycle 2 at position 1, not
    // cycle 3 at 0.
    const int newCycle = isAtEnd ? std::max(loops - 1, 0) : duration > 0 ? int((time - delay) / duration) : 0;
    if (newCycle > cycle && !steps.empty()) {
        // Steps left in the old round are played out first; the direction depends on the old
        // cycle, so this precedes its update.
        Show(IsOnWayBack() ? kBeforeStart : duration);
        if (loopType == LoopType::Restart) Show(kBeforeStart);
    }
    cycle = newCycle;
    const float position = isAtEnd ? duration : Clamp(time - delay - float(cycle) * duration, 0, duration);
    Show(IsOnWayBack() ? duration - position : position);

    if (IsAlive() && onUpdate) onUpdate();
    const bool wasComplete = std::exchange(isComplete, isAtEnd);
    if (IsAlive() && isAtEnd && !wasComplete && onComplete) onComplete();
}

void TweenState::Show(float position) {
    if (!IsAlive()) return;
    if (apply) return apply(Eased(ease, duration > 0 ? position / duration : position < 0 ? 0 : 1));

    const auto timeOf = [&](const Step& step) {
        const float total = step.tween->TotalSeconds();
        return position < step.start ? kBeforeStart : position >= step.start + total ? total : position - step.start;
    };
    // Steps going back run last first, so the earliest one's start value is left standing; those
    // going forward run in order, so each begins from what the ones before left.
    for (const Step& step : steps | std::views::reverse) {
        if (timeOf(step) < step.tween->time) step.tween->Seek(timeOf(step));
    }
    for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        if (timeOf(steps[i]) > steps[i].tween->time) steps[i].tween->Seek(timeOf(steps[i]));
    }
}
