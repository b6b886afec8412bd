/*
 * Runs each source as a small state machine whose position is counted from the audio clock, while
 * its voice merely follows. Audio::Update calls AdvanceAll, which first fades the voices that were
 * let go, then starts sources that are due, moves playing ones on and stops finished ones. A
 * source without a voice keeps time all the same, and UpdateVoice tries again at each step.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"

namespace {

// With a pitch of zero or less the position would never reach the clip's end.
constexpr float kLowestPitch = 0.01f;
constexpr double kClockSlack = 1e-6;
// A voice cut off mid-wave clicks; one that is let go of fades out over this long instead.
constexpr double kFadeSeconds = 0.04;

struct FadingVoice {
    std::unique_ptr<Voice> voice;
    AudioSource::VoiceSettings settings;
    double left = kFadeSeconds;
};

// Never destroyed either, since a source's destructor can still hand its voice over here.
std::vector<FadingVoice>& FadingVoices() {
    static auto* voices = new std::vector<FadingVoice>;
    return *voices;
}

void AdvanceFading(double seconds) {
    std::vector<FadingVoice>& voices = FadingVoices();
    for (FadingVoice& fading : voices) {
        fading.left -= seconds;
        // After one step of 0.01 s, 0.03 of the 0.04 s is left and the gain is 0.75 of what it
        // was.
        const auto share = static_cast<float>(std::max(fading.left, 0.0) / kFadeSeconds);
        fading.voice->Adjust(fading.settings.gain * share, fading.settings.pitch, fading.settings.loop);
    }
    std::erase_if(voices, [](const FadingVoice& fading) { return fading.left <= 0; });
}

// Never destroyed, because sources that live to the end of the program still sign off here.
std::vector<AudioSource*>& AllSources() {
    static auto* sources = new std::vector<AudioSource*>;
    return *sources;
}

}  // namespace

AudioSource::AudioSource() { AllSources().push_back(this); }

AudioSource::~AudioSource() {
    LetGoOfVoice();
    std::erase(AllSources(), this);
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip != m_Clip) Stop();
    m_Clip = clip;
}

void AudioSource::SetVolume(float volume) { m_Volume = volume > 0 ? std::min(volume, 1.0f) : 0; }

void AudioSource::Play() {
    if (m_State == State::Paused) {
        m_State = State::Playing;
        return;
    }
    PlayScheduled(Audio::Clock());
}

void AudioSource::PlayScheduled(double startTime) {
    // This also clears the end time, so SetScheduledEndTime must be called after scheduling.
    Stop();
    if (!m_Clip || !IsActiveAndEnabled()) return;
    m_State = State::Scheduled;
    m_StartTime = startTime;
    // Rendering can begin now, ahead of the start time.
    Voice::Prepare(*m_Clip);
    if (startTime <= Audio::Clock()) Begin();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_State = State::Paused;
    LetGoOfVoice();
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    m_Position = 0;
    m_EndTime = kNever;
    LetGoOfVoice();
}

void AudioSource::AdvanceAll(double seconds) {
    AdvanceFading(seconds);
    // No source may be made or destroyed during this loop, as that changes the list it walks.
    for (AudioSource* source : AllSources()) source->Advance(seconds);
}

void AudioSource::ReleaseVoices() {
    // No fade here: the voices have to be gone before the device closes.
    FadingVoices().clear();
    for (AudioSource* source : AllSources()) source->m_Voice.reset();
}

void AudioSource::LetGoOfVoice() {
    if (m_Voice) FadingVoices().push_back({std::move(m_Voice), m_VoiceSettings});
}

void AudioSource::WhenEnabled() {
    if (playWhenEnabled) Play();
}

void AudioSource::WhenDisabled() { Stop(); }

void AudioSource::Begin() {
    m_State = State::Playing;
    Audio::NoteStarted(*m_Clip);
    UpdateVoice();
}

void AudioSource::Advance(double seconds) {
    if (m_State == State::Scheduled && Audio::Clock() >= m_StartTime) return Begin();
    if (m_State != State::Playing) return;

    // The step that a sound starts in had mostly gone by; counting it would cut the sound's end off.
    if (Audio::Clock() - seconds > m_StartTime + kClockSlack) m_Position += seconds * std::max(pitch, kLowestPitch);
    // The overshoot is kept: in a 2 s clip, 2.1 becomes 0.1. A looping source therefore ends here
    // only by its end time.
    if (loop) m_Position = std::fmod(m_Position, m_Clip->Length());
    if (m_Position >= m_Clip->Length() || Audio::Clock() >= m_EndTime) return Stop();
    UpdateVoice();
}

void AudioSource::UpdateVoice() {
    const bool isNew = !m_Voice;
    if (isNew) m_Voice = Voice::Make(*m_Clip);
    if (!m_Voice) return;
    // Decibels to a factor: 0 gives 1, and -20 gives 0.1.
    const float mixerGain = mixer ? std::pow(10.0f, mixer->decibels / 20) : 1;
    m_VoiceSettings = {m_Volume * mixerGain * Audio::MasterVolume(), std::max(pitch, kLowestPitch), loop};
    m_Voice->Adjust(m_VoiceSettings.gain, m_VoiceSettings.pitch, m_VoiceSettings.loop);
    // Only a new voice is placed, which lets one made late join at the right spot.
    if (isNew) m_Voice->PlayFrom(m_Position);
}
