/*
 * Creates tweens and steps them. The factories go through Make, which files a TweenState in a
 * global list; a Tween is a weak handle to it, and its setters reach the state through With, which
 * ignores dead ones. AdvanceAll drives the listed tweens except steps, which their sequence holds
 * and seeks instead. Finished or killed states are only flagged, and erased after the loop, so
 * callbacks may kill tweens while the list is walked.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenState.h"
#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

/// A swing that dies away, from 0 to 0.
float Wobble(float t, float swings) { return std::sin(t * swings * 2 * kPi) * (1 - t); }

/// Holds the state, since its callbacks may drop every other hold on it.
void AdvanceOne(const std::shared_ptr<TweenState> state, float seconds) {
    try {
        state->Advance(seconds);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& failure) {
        Log::Error("A tween on '{}' failed: {}", state->owner->Name(), failure.what());
        state->isKilled = true;
    }
    // Looked at after the callbacks, so an onComplete that calls Restart clears isComplete and
    // keeps the tween alive.
    if (state->isComplete && !state->isKept) state->isKilled = true;
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = m_State.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::Make(Node& owner, float seconds, Callback begin, std::function<void(float)> apply) {
    // Nothing runs yet: begin waits for the first Seek that reaches the end of the delay, so calls
    // chained on the handle still count.
    const auto& state = tweens.emplace_back(std::make_shared<TweenState>());
    state->owner = owner;
    state->duration = std::max(seconds, 0.f);
    state->begin = std::move(begin);
    state->apply = std::move(apply);
    return Tween(state);
}

Tween Tween::Move(Node& node, Vec3 worldPosition, float seconds) {
    // The lambdas hold a bare reference; as node is also the owner, the state calls them only
    // while it is alive.
    return FromCurrent(
        node, [&node] { return node.Position(); }, worldPosition, seconds, [&node](Vec3 v) { node.SetPosition(v); });
}

Tween Tween::MoveLocal(Node& node, Vec3 localPosition, float seconds) {
    return FromCurrent(
        node, [&node] { return node.LocalPosition(); }, localPosition, seconds,
        [&node](Vec3 v) { node.SetLocalPosition(v); });
}

Tween Tween::Scale(Node& node, Vec3 localScale, float seconds) {
    return FromCurrent(
        node, [&node] { return node.LocalScale(); }, localScale, seconds, [&node](Vec3 v) { node.SetLocalScale(v); });
}

Tween Tween::Scale(Node& node, float localScale, float seconds) { return Scale(node, Vec3(localScale), seconds); }

Tween Tween::Rotate(Node& node, Vec3 localAngles, float seconds) {
    const auto from = std::make_shared<Quat>();
    return Make(
        node, seconds, [&node, from] { *from = node.LocalRotation(); },
        [&node, from, to = Euler(localAngles)](float t) {
            // Eased returns exactly 1 at the end, so the target itself is set, free of rounding.
            node.SetLocalRotation(t == 1 ? to : glm::normalize(glm::slerp(*from, to, t)));
        });
}

Tween Tween::RotateBy(Node& node, Vec3 angles, float seconds) {
    const auto from = std::make_shared<Quat>();
    return Make(
        node, seconds, [&node, from] { *from = node.LocalRotation(); },
        [&node, from, angles](float t) { node.SetLocalRotation(*from * Euler(angles * t)); });
}

Tween Tween::PunchScale(Node& node, Vec3 amount, float seconds) {
    const auto rest = std::make_shared<Vec3>();
    // Two swings, the first near its height at t = 0.125 with 0.875 of amount. The default OutQuad
    // would squeeze the early ones, hence the linear ease.
    const auto show = [&node, rest, amount](float t) { node.SetLocalScale(*rest + amount * Wobble(t, 2)); };
    return Make(
               node, seconds, [&node, rest] { *rest = node.LocalScale(); }, show)
        .SetEase(Ease::Linear);
}

Tween Tween::Shake(Node& node, Vec3 strength, float seconds) {
    const auto rest = std::make_shared<Vec3>();
    const auto show = [&node, rest, strength, seconds](float t) {
        // The counts scale with seconds to keep the pace: 0.5 s gives 5.5, 7 and 4.5 swings.
        // Wobble's fade brings even a half swing back to 0.
        const Vec3 sway(Wobble(t, 11 * seconds), Wobble(t, 14 * seconds), Wobble(t, 9 * seconds));
        node.SetLocalPosition(*rest + strength * sway);
    };
    return Make(
               node, seconds, [&node, rest] { *rest = node.LocalPosition(); }, show)
        .SetEase(Ease::Linear);
}

Tween Tween::Sequence(Node& owner) { return Make(owner, 0, nullptr, nullptr); }

Tween Tween::Append(const Tween& step) const {
    // The step's total time is read now, so its delay and loops must be set before. A 0.5 s step
    // after a 0.3 s one starts at 0.3 and makes the sequence 0.8 s long.
    return With([&](TweenState& s) { s.AddStep(s.duration, step.m_State.lock()); });
}

Tween Tween::Join(const Tween& step) const {
    // The duration is a maximum, so a later Append waits for the longest of the joined steps.
    return With([&](TweenState& s) { s.AddStep(s.steps.empty() ? 0 : s.steps.back().start, step.m_State.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& s) { Append(Make(*s.owner, seconds, nullptr, nullptr)); });
}

Tween Tween::AppendCallback(Callback callback) const {
    // An empty sequence has no length, so it completes as soon as the clock reaches it.
    return With([&](TweenState& s) { Append(Sequence(*s.owner).OnComplete(std::move(callback))); });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& s) { s.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& s) { s.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& s) {
        s.loops = count;
        s.loopType = type;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](TweenState& s) { s.isUnscaled = true; });
}

Tween Tween::KeepAlive() const {
    return With([](TweenState& s) { s.isKept = true; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](TweenState& s) { s.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](TweenState& s) { s.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](TweenState& s) { s.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
    const auto state = m_State.lock();
    return state && state->IsAlive() && !state->isPaused && (state->isBackwards || !state->isComplete);
}

Tween Tween::Pause() const {
    return With([](TweenState& s) { s.isPaused = true; });
}

void Tween::Restart() const {
    With([](TweenState& s) {
        s.isPaused = s.isBackwards = false;
        s.Seek(TweenState::kBeforeStart);
        // A start value already captured is kept, as begin runs once. A tween of no length waits
        // for the next AdvanceAll: Seek(0) would complete it here, and an onComplete that restarts
        // would recurse.
        if (s.TotalSeconds() > 0) s.Seek(0);
    });
}

void Tween::PlayBackwards() const {
    With([](TweenState& s) {
        s.isPaused = false;
        s.isBackwards = true;
    });
}

void Tween::Complete() const {
    With([this](TweenState& s) {
        if (s.loops < 0) return;
        s.isBackwards = false;
        // Adding the full length reaches the end from wherever the clock stands, and AdvanceOne
        // brings the error handling and clean-up.
        AdvanceOne(m_State.lock(), s.TotalSeconds());
    });
}

void Tween::Kill() const {
    With([](TweenState& s) { s.isKilled = true; });
}

void Tween::KillAll(const Node& owner) {
    for (const auto& state : tweens) {
        if (state->owner == &owner) state->isKilled = true;
    }
}

void Tween::AdvanceAll(float gameSeconds, float realSeconds) {
    // The index and the fixed count let callbacks add tweens: the list may move, and the new ones
    // wait for the next call.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        const TweenState& state = *tweens[i];
        if (!state.IsAlive() || state.isPaused || state.isStep) continue;
        AdvanceOne(tweens[i], state.isUnscaled ? realSeconds : gameSeconds);
    }
    std::erase_if(tweens, [](const auto& state) { return !state->IsAlive() || state->isStep; });
}
