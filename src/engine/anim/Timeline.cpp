/*
 * Runs marks and clips on one clock. Play rewinds and binds; Advance moves m_Time, poses the clips
 * and then fires the marks that are due; Stop hides the nodes given to Show. m_Marks stays sorted
 * by time, so the single index m_NextMark separates fired marks from waiting ones.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>

namespace {

// Taken by value, so a listener may register others while the list is walked.
void CallAll(std::vector<Timeline::Callback> listeners) {
    for (const Timeline::Callback& listener : listeners) listener();
}

}  // namespace

Timeline& Timeline::At(float time, Callback mark) {
    // upper_bound puts a mark after those with the same time, so they fire in the order they were
    // added.
    m_Marks.insert(std::ranges::upper_bound(m_Marks, time, {}, &Mark::time), {time, std::move(mark)});
    m_Duration = std::max(m_Duration, time);
    return *this;
}

Timeline& Timeline::Show(Node& node, float from, float to) {
    const Ref<Node> shown = m_Shown.emplace_back(node);
    const auto switchTo = [shown](bool isActive) {
        return [shown, isActive] {
            if (shown) shown->SetActive(isActive);
        };
    };
    return At(from, switchTo(true)).At(to, switchTo(false));
}

Timeline& Timeline::Animate(Node& root, Clip clip, float from) {
    m_Duration = std::max(m_Duration, from + clip.Length());
    m_Clips.push_back({root, std::move(clip), from});
    return *this;
}

Timeline& Timeline::OnPlayed(Callback listener) {
    m_OnPlayed.push_back(std::move(listener));
    return *this;
}

Timeline& Timeline::OnStopped(Callback listener) {
    m_OnStopped.push_back(std::move(listener));
    return *this;
}

void Timeline::Play() {
    m_Time = 0;
    m_NextMark = 0;
    for (ClipTrack& track : m_Clips) {
        if (track.root && track.binding.empty()) track.binding = m_Pose.Bind(track.clip, *track.root);
        track.isOver = false;
    }
    Wake();
    if (!std::exchange(m_IsPlaying, true)) CallAll(m_OnPlayed);
}

void Timeline::Stop() {
    // The flag drops first, so a nested Stop, such as one from WhenDisabled, returns here.
    if (!std::exchange(m_IsPlaying, false)) return;
    Sleep();
    for (Node* node : m_Shown) {
        if (node) node->SetActive(false);
    }
    CallAll(m_OnStopped);
}

void Timeline::SetTime(float time) { m_Time = Clamp(time, 0, m_Duration); }

void Timeline::Advance(float seconds) {
    SetTime(m_Time + seconds);
    PoseClips();
    while (m_IsPlaying && m_NextMark < m_Marks.size() && m_Marks[m_NextMark].time <= m_Time) {
        // Copied and counted before the call, since the mark may add marks, stop, or play from the
        // start.
        const Callback mark = m_Marks[m_NextMark++].callback;
        mark();
    }
    if (m_Time >= m_Duration) Stop();
}

void Timeline::PoseClips() {
    for (ClipTrack& track : m_Clips) {
        const float elapsed = m_Time - track.from;
        if (elapsed < 0 || track.isOver) continue;
        // A clip is posed once at its end and then lets go of its nodes: with from = 2 and length
        // 1, time 3.1 sets isOver and the next step skips it.
        track.isOver = !track.clip.IsLooping() && elapsed >= track.clip.Length();
        m_Pose.Mix(track.clip, track.binding, track.clip.TimeAfter(elapsed));
        m_Pose.Write(track.binding);
    }
}

void Timeline::WhenEnabled() {
    if (m_IsPlaying) {
        Wake();
    } else if (m_PlayOnEnable) {
        Play();
    }
}

void Timeline::WhenDisabled() { Stop(); }
