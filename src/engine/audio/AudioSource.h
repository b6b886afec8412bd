#pragma once

#include <limits>
#include <memory>

#include "engine/scene/Component.h"

struct AudioClip;
class Voice;

// One fader for a group of sources.
struct AudioMixer {
    float decibels = 0;
};

// Plays one clip at a time. It ignores the time scale, and stops when it is disabled.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    bool loop = false;
    bool playWhenEnabled = false;
    float pitch = 1;
    std::shared_ptr<AudioMixer> mixer;

    const AudioClip* Clip() const { return m_Clip; }
    // Another clip stops what is playing.
    void SetClip(const AudioClip* clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    // From the start, or from where it was paused.
    void Play();
    // Times are read on Audio::Clock(). A scheduled source already counts as playing.
    void PlayScheduled(double startTime);
    void SetScheduledEndTime(double endTime) { m_EndTime = endTime; }
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_State == State::Playing || m_State == State::Scheduled; }

    // For Audio: moves every source on, and lets go of the sound card.
    static void AdvanceAll(double seconds);
    static void ReleaseVoices();

    void WhenEnabled() override;
    void WhenDisabled() override;

    // What the sound card was last told.
    struct VoiceSettings {
        float gain = 0;
        float pitch = 1;
        bool loop = false;
    };

private:
    enum class State { Stopped, Scheduled, Playing, Paused };
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void Begin();
    void Advance(double seconds);
    void UpdateVoice();
    void LetGoOfVoice();

    const AudioClip* m_Clip = nullptr;
    float m_Volume = 1;
    State m_State = State::Stopped;
    double m_Position = 0;
    double m_StartTime = 0;
    double m_EndTime = kNever;
    std::unique_ptr<Voice> m_Voice;
    VoiceSettings m_VoiceSettings;
};
