#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <type_traits>

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time. It runs without the handle being kept, also while
/// its owner is inactive, and ends silently when the owner is destroyed. An empty or finished
/// handle ignores every call. The ease is `OutQuad` unless set.
///
///     Tween::Scale(lid, 1, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ShowMenu(); });
///     Tween::To(panel, 0.f, 1.f, 0.3f, [group](float alpha) { group->SetAlpha(alpha); });
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;

    /// For a float, vector or colour.
    template <class T, class Setter>
    static Tween To(Node& owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
        return FromCurrent(
            owner, [from] { return from; }, to, seconds, std::move(set));
    }

    /// Starts from what `get` gives when the tween's turn comes, after its delay or in its sequence.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween FromCurrent(Node& owner, Getter get, std::type_identity_t<T> to, float seconds, Setter set) {
        auto from = std::make_shared<T>(to);
        return Make(
            owner, seconds, [from, get] { *from = get(); },
            [from, to, set](float t) mutable { set(t == 1 ? to : Between(*from, to, t)); });
    }

    static Tween Move(Node& node, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(Node& node, Vec3 localPosition, float seconds);
    /// To local Euler angles, the short way round.
    static Tween Rotate(Node& node, Vec3 localAngles, float seconds);
    /// By Euler angles about the node's own axes; may be a full turn or more.
    static Tween RotateBy(Node& node, Vec3 angles, float seconds);
    static Tween Scale(Node& node, Vec3 localScale, float seconds);
    static Tween Scale(Node& node, float localScale, float seconds);
    /// Swings the scale out by `amount` and lets it settle back.
    static Tween PunchScale(Node& node, Vec3 amount, float seconds);
    /// Rattles the local position by up to `strength` and ends where it began.
    static Tween Shake(Node& node, Vec3 strength, float seconds);

    /// An empty sequence, to be filled with the four calls below.
    static Tween Sequence(Node& owner);
    Tween Append(const Tween& step) const;
    /// Starts together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs in real time, so also while the game is paused.
    Tween SetUnscaled() const;
    /// Keeps the tween when it has finished, for `Restart` and `PlayBackwards`.
    Tween KeepAlive() const;
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsPlaying() const;
    Tween Pause() const;
    void Restart() const;
    void PlayBackwards() const;
    /// Jumps to the end, with the callbacks.
    void Complete() const;
    /// Stops where it is, without callbacks.
    void Kill() const;
    static void KillAll(const Node& owner);

    static void AdvanceAll(float gameSeconds, float realSeconds);

private:
    explicit Tween(std::weak_ptr<TweenState> state) : m_State(std::move(state)) {}

    static Tween Make(Node& owner, float seconds, Callback begin, std::function<void(float)> apply);
    template <class Change>
    Tween With(Change change) const;

    template <class T>
    static T Between(const T& from, const T& to, float t) {
        return from + (to - from) * t;  // Unclamped: some eases overshoot.
    }
    static Color Between(Color from, Color to, float t) { return Lerp(from, to, t); }

    std::weak_ptr<TweenState> m_State;
};
