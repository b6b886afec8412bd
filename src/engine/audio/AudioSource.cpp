#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/Voice.h"

namespace {

constexpr float kLowestPitch = 0.01f;
constexpr double kClockSlack = 1e-6;

// Never destroyed, because sources that live to the end of the program still sign off here.
std::vector<AudioSource*>& AllSources() {
    static auto* sources = new std::vector<AudioSource*>;
    return *sources;
}

}  // namespace

AudioSource::AudioSource() { AllSources().push_back(this); }

AudioSource::~AudioSource() { std::erase(AllSources(), this); }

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
    Stop();
    if (!m_Clip || !IsActiveAndEnabled()) return;
    m_State = State::Scheduled;
    m_StartTime = startTime;
    Voice::Prepare(*m_Clip);
    if (startTime <= Audio::Clock()) Begin();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_State = State::Paused;
    m_Voice.reset();
}

void AudioSource::Stop() {
    m_State = State::Stopped;
    m_Position = 0;
    m_EndTime = kNever;
    m_Voice.reset();
}

void AudioSource::AdvanceAll(double seconds) {
    for (AudioSource* source : AllSources()) source->Advance(seconds);
}

void AudioSource::ReleaseVoices() {
    for (AudioSource* source : AllSources()) source->m_Voice.reset();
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
    if (loop) m_Position = std::fmod(m_Position, m_Clip->Length());
    if (m_Position >= m_Clip->Length() || Audio::Clock() >= m_EndTime) return Stop();
    UpdateVoice();
}

void AudioSource::UpdateVoice() {
    const bool isNew = !m_Voice;
    if (isNew) m_Voice = Voice::Make(*m_Clip);
    if (!m_Voice) return;
    const float mixerGain = mixer ? std::pow(10.0f, mixer->decibels / 20) : 1;
    m_Voice->Adjust(m_Volume * mixerGain * Audio::MasterVolume(), std::max(pitch, kLowestPitch), loop);
    if (isNew) m_Voice->PlayFrom(m_Position);
}
