/*
 * Drives one clip at a time through a Pose that all the clips share. Select binds the clips and
 * chooses an entry, Play and Scrub set the elapsed time, Advance moves it on, and Show turns it
 * into node values. m_IsPlaying is set only after a successful Select, so m_Current is non-null
 * whenever it is true.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/Log.h"

ClipPlayer& ClipPlayer::Add(Clip clip) {
    // A deque keeps its elements in place when it grows at the back, so m_Current survives later
    // calls.
    m_Clips.push_back({std::move(clip)});
    return *this;
}

bool ClipPlayer::Select(std::string_view name) {
    Entry* found = nullptr;
    for (Entry& entry : m_Clips) {
        // All are bound before the first one moves anything, so that they share one rest pose.
        if (entry.binding.empty()) entry.binding = m_Pose.Bind(entry.clip, GetNode());
        if (entry.clip.Name() == name) found = &entry;
    }
    if (found) {
        m_Current = found;
    } else {
        Log::Error("'{}' has no clip '{}'.", GetNode().Name(), name);
    }
    return found;
}

void ClipPlayer::Play(std::string_view name) {
    if (IsPlaying(name) || !Select(name)) return;
    m_IsPlaying = true;
    Wake();
    Rewind();
}

void ClipPlayer::Play() {
    if (!m_Clips.empty()) Play(m_Clips.front().clip.Name());
}

void ClipPlayer::Stop() {
    m_IsPlaying = false;
    Sleep();
}

void ClipPlayer::Rewind() {
    if (!m_Current) return;
    // With a negative speed the clip begins at its end: at -1, a 2 s clip runs from 2 down to 0.
    m_Elapsed = m_Speed < 0 ? m_Current->clip.Length() : 0;
    Show();
}

void ClipPlayer::Scrub(std::string_view name, float fraction) {
    if (!Select(name)) return;
    Stop();
    m_Elapsed = fraction * m_Current->clip.Length();
    Show();
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return m_IsPlaying && m_Current->clip.Name() == name; }

float ClipPlayer::Length(std::string_view name) const {
    for (const Entry& entry : m_Clips) {
        if (entry.clip.Name() == name) return entry.clip.Length();
    }
    return 0;
}

void ClipPlayer::Advance(float seconds) {
    const Clip& clip = m_Current->clip;
    const float before = std::exchange(m_Elapsed, m_Elapsed + seconds * m_Speed);
    if (!clip.IsLooping() && (m_Elapsed > clip.Length() || m_Elapsed < 0)) Stop();
    std::vector<std::string> events;
    if (m_OnEvent) clip.CollectEvents(before, m_Elapsed, events);
    Show();
    // Events go last and the names are copies, since a handler may call Play and switch m_Current.
    for (const std::string& event : events) m_OnEvent(event);
}

void ClipPlayer::Show() {
    m_Pose.Mix(m_Current->clip, m_Current->binding, m_Current->clip.TimeAfter(m_Elapsed));
    m_Pose.Write(m_Current->binding);
}

void ClipPlayer::WhenEnabled() {
    if (m_IsPlaying) {
        Wake();
    } else if (m_PlayOnEnable) {
        Play();
    }
}

void ClipPlayer::WhenDisabled() { Stop(); }
