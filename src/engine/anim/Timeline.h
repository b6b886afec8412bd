#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/Pose.h"

/// A cutscene: marks and clips on one clock. Marks that a skip jumps over still fire, in order.
/// Deactivating the node stops it.
class Timeline : public Animated {
public:
    using Callback = std::function<void()>;

    explicit Timeline(float seconds = 0) : m_Duration(seconds) {}

    bool m_PlayOnEnable = false;

    /// The timeline grows to hold whatever is added.
    Timeline& At(float time, Callback mark);
    /// `node` is active from `from` to `to`, or until the timeline stops: a shot's camera, a caption.
    Timeline& Show(Node& node, float from, float to);
    /// Plays `clip` on the nodes below `root`.
    Timeline& Animate(Node& root, Clip clip, float from = 0);
    Timeline& OnPlayed(Callback listener);
    /// At the end, and on `Stop`.
    Timeline& OnStopped(Callback listener);

    /// From the start.
    void Play();
    /// Marks not yet reached do not fire.
    void Stop();
    /// Skips ahead; the marks in between fire in the next animation step.
    void SetTime(float time);

    bool IsPlaying() const { return m_IsPlaying; }
    float CurrentTime() const { return m_Time; }
    float Duration() const { return m_Duration; }

    void Advance(float seconds) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Mark {
        float time;
        Callback callback;
    };

    struct ClipTrack {
        Ref<Node> root;
        Clip clip;
        float from;
        Pose::Binding binding = {};
        bool isOver = false;
    };

    void PoseClips();

    std::vector<Mark> m_Marks;
    std::vector<ClipTrack> m_Clips;
    std::vector<Ref<Node>> m_Shown;
    std::vector<Callback> m_OnPlayed;
    std::vector<Callback> m_OnStopped;
    Pose m_Pose;
    float m_Duration;
    float m_Time = 0;
    size_t m_NextMark = 0;
    bool m_IsPlaying = false;
};
