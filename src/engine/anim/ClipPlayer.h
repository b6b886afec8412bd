#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/Pose.h"

#include <deque>
#include <string_view>

/// Plays one named clip at a time on the nodes below it. A finished clip leaves its last pose.
/// Deactivating the node stops it; a clip started on a hidden node is posed, and runs once shown.
class ClipPlayer : public Animated {
public:
    float m_Speed = 1;
    /// Plays the first clip whenever the component comes on.
    bool m_PlayOnEnable = false;
    std::function<void(const std::string& name)> m_OnEvent;

    ClipPlayer& Add(Clip clip);

    /// Plays from the start and poses at once; a clip that is already playing just goes on.
    void Play(std::string_view name);
    /// The first clip.
    void Play();
    /// Leaves the pose as it is.
    void Stop();
    /// Back to the start of the clip played last.
    void Rewind();
    /// Stops, and poses the clip at `fraction` of its length.
    void Scrub(std::string_view name, float fraction);

    bool IsPlaying() const { return m_IsPlaying; }
    bool IsPlaying(std::string_view name) const;
    float Length(std::string_view name) const;

    void Advance(float seconds) override;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    struct Entry {
        Clip clip;
        Pose::Binding binding = {};
    };

    bool Select(std::string_view name);
    void Show();

    std::deque<Entry> m_Clips;
    Entry* m_Current = nullptr;
    Pose m_Pose;
    float m_Elapsed = 0;
    bool m_IsPlaying = false;
};
