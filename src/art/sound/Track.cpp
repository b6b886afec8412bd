/*
 * Synthesises sounds into one interleaved float buffer. Note, Glide and Noise each build a mono
 * voice, shape its loudness over time and pass it to Mix, which adds it to the buffer with gain
 * and pan; Crackle is a run of short Noise calls. Reverb works on what has been mixed so far, so
 * voices added after it stay dry. Finish scales the result and moves the buffer out, so it has to
 * come last.
 */
#include "art/sound/Track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Below half the sample rate, 22050 Hz, beyond which an overtone would fold back as a false lower
// tone.
constexpr float kHighestHz = 16000;
// By then a sine is down to e^-8, about 0.0003 of its gain.
constexpr float kInaudibleAfterDecays = 8;
constexpr float kFadeOutSeconds = 0.02f;

int ToFrames(float seconds) { return static_cast<int>(seconds * kSampleRate); }

// The slope is zero at both ends, so fades built on it start and stop without a corner: 0.25 gives
// 0.0625 * 2.5 = 0.156.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Rises over the first `swell` of 0..1 and falls to exactly nothing at its end.
float Envelope(float t, float swell) {
    if (t < swell) return Smooth(t / swell);
    // Is 1 at t = swell, where the rise ends, so the two halves meet. With swell 0.05, t = 0.525
    // leaves 0.5 and returns 0.25.
    const float left = (1 - t) / (1 - swell);
    return left * left;
}

// A two-pole resonator gives a dying sine for two multiplications a sample.
void AddDampedSine(std::vector<float>& voice, float hertz, float gain, float decay) {
    // The recurrence yields gain * damping^n * sin(n * step), seeded with its values for n = 0 and
    // n = 1. It runs in double because each sample is computed from the two before it, so rounding
    // errors accumulate.
    const double step = 2 * std::numbers::pi * hertz / kSampleRate;
    const double damping = std::exp(-1.0 / (decay * kSampleRate));
    const double first = 2 * damping * std::cos(step);
    const double second = damping * damping;
    double current = 0;
    double next = gain * damping * std::sin(step);
    const int count = std::min(static_cast<int>(voice.size()), ToFrames(decay * kInaudibleAfterDecays));
    float* out = voice.data();
    for (int i = 0; i < count; ++i) {
        out[i] += static_cast<float>(current);
        const double following = first * next - second * current;
        current = next;
        next = following;
    }
}

// An echo that feeds back into itself, a little duller each time.
class Echo {
public:
    explicit Echo(int delay) : m_Line(delay) {}

    // The slot is read before it is overwritten, so the output is the input of one full lap ago.
    // An impulse of 1 comes back as 1, then as 0.55 * 0.8 = 0.44 a lap later; feedback below 1
    // makes it die out.
    float Process(float input) {
        constexpr float kFeedback = 0.8f;
        constexpr float kBrightness = 0.55f;
        const float output = m_Line[m_Position];
        m_Dulled += (output - m_Dulled) * kBrightness;
        m_Line[m_Position] = input + m_Dulled * kFeedback;
        if (++m_Position == m_Line.size()) m_Position = 0;
        return output;
    }

private:
    std::vector<float> m_Line;
    size_t m_Position = 0;
    float m_Dulled = 0;
};

}  // namespace

// The index in kScale is the semitone above C, with blanks for the black keys. "Bb3" is 11 + 36 -
// 1 = 46, 11 below A4, so about 233 Hz. Expects a capital letter, an optional sign and a single
// octave digit.
float Pitch(std::string_view note) {
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kSemitonesToA4 = 57;
    int semitone = static_cast<int>(kScale.find(note.front())) + 12 * (note.back() - '0');
    if (note[1] == '#') ++semitone;
    if (note[1] == 'b') --semitone;
    return 440 * std::exp2(static_cast<float>(semitone - kSemitonesToA4) / 12);
}

// The sample count is per channel. Mix has gains for two channels, so channels must be 1 or 2.
Track::Track(int sampleCount, int channels, bool isLoop)
    : m_Samples(static_cast<size_t>(sampleCount) * channels), m_Channels(channels), m_IsLoop(isLoop) {}

void Track::Note(const Instrument& instrument, float start, float length, float hertz, float gain, float pan) {
    // The release is added after the length, so with a length of zero or more the release loop
    // below stays inside the voice.
    std::vector<float> voice(ToFrames(length + instrument.release));
    for (const Overtone& overtone : instrument.overtones) {
        if (hertz * overtone.ratio < kHighestHz)
            AddDampedSine(voice, hertz * overtone.ratio, overtone.gain, overtone.decay);
    }
    const int count = static_cast<int>(voice.size());
    const int attack = std::min(count, ToFrames(instrument.attack));
    const int release = ToFrames(instrument.release);
    for (int i = 0; i < attack; ++i) voice[i] *= Smooth(static_cast<float>(i) / attack);
    // Runs backwards from the last sample, which becomes exactly zero.
    for (int i = 0; i < release; ++i) voice[count - 1 - i] *= Smooth(static_cast<float>(i) / release);
    Mix(voice, start, gain, pan);
}

// Phase is summed step by step because the frequency changes; multiplying the current frequency by
// the elapsed time would bend the pitch. The glide is even in pitch: 200 to 800 Hz passes 400
// halfway, so both ends must be above zero.
void Track::Glide(float start, float length, float fromHz, float toHz, float gain) {
    std::vector<float> voice(ToFrames(length));
    float phase = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
        const float t = static_cast<float>(i) / voice.size();
        voice[i] = std::sin(phase) * Envelope(t, 0.04f);
        phase += 2 * kPi * fromHz * std::pow(toHz / fromHz, t) / kSampleRate;
    }
    Mix(voice, start, gain, 0);
}

void Track::Noise(float start, float length, const Hiss& hiss, float gain, float pan) {
    std::vector<float> voice(ToFrames(length));
    const float damping = 1 / hiss.sharpness;
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
        const float t = static_cast<float>(i) / voice.size();
        // A state-variable band-pass, in the form that stays stable while its frequency moves.
        const float tuning = std::tan(kPi * std::lerp(hiss.fromHz, hiss.toHz, t) / kSampleRate);
        // Solved from this sample's input and both old states, so it must precede their updates.
        const float band = (bandState + tuning * (Vary(-1, 1) - lowState)) / (1 + tuning * (tuning + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        // Narrow and low bands hold less of the noise, so they are raised to the same loudness.
        voice[i] = band * std::sqrt(damping / tuning) * Envelope(t, hiss.swell);
    }
    Mix(voice, start, gain, pan);
}

void Track::Crackle(float start, float length, int snaps, float fromHz, float toHz, float gain) {
    for (int i = 0; i < snaps; ++i) {
        // One draw sets both time and pitch, so snaps drift from fromHz to toHz. Halfway from 2000
        // to 4000 Hz, one lands between 2100 and 3900.
        const float t = Vary(0, 1);
        const float hertz = std::lerp(fromHz, toHz, t) * Vary(0.7f, 1.3f);
        const float snapLength = Vary(0.004f, 0.014f);
        Noise(start + t * length, snapLength, {hertz, hertz, 2.5f, 0.1f}, gain * Vary(0.25f, 1));
    }
}

void Track::Reverb(float amount) {
    constexpr std::array kDelays = {1301, 1709, 2053, 2459, 2903};
    // Makes the second channel's echoes 61 frames longer, so even a centred sound differs between
    // the sides.
    constexpr int kStereoSpread = 61;
    constexpr float kTailSeconds = 4;
    const int frames = FrameCount();
    // A loop's room already rings with the loop's end when it starts.
    const int warmUp = m_IsLoop ? std::min(frames, ToFrames(kTailSeconds)) : 0;
    for (int channel = 0; channel < m_Channels; ++channel) {
        std::vector<Echo> echoes;
        for (int delay : kDelays) echoes.emplace_back(delay + channel * kStereoSpread);
        for (int i = -warmUp; i < frames; ++i) {
            // Negative frames read the end of the loop, -1 being the last frame. They only fill
            // the echoes and are not written, so the main pass still finds those samples dry.
            float& sample = m_Samples[(i < 0 ? i + frames : i) * m_Channels + channel];
            float room = 0;
            for (Echo& echo : echoes) room += echo.Process(sample);
            if (i >= 0) sample += room * amount / kDelays.size();
        }
    }
}

// All draws share one sequence, and Noise takes one per sample, so changing an earlier sound
// alters the later ones.
float Track::Vary(float low, float high) { return m_Random.Float(low, high); }

float Track::Length() const { return static_cast<float>(FrameCount()) / kSampleRate; }

std::vector<float> Track::Finish(float peak) {
    if (!m_IsLoop) FadeOut();
    // The floor keeps a silent track from dividing by zero.
    float loudest = 1e-6f;
    for (float sample : m_Samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : m_Samples) sample *= peak / loudest;
    // A member is not moved by a plain return; without the move the whole buffer would be copied.
    return std::move(m_Samples);
}

int Track::FrameCount() const { return static_cast<int>(m_Samples.size()) / m_Channels; }

void Track::Mix(std::span<const float> voice, float start, float gain, float pan) {
    // Panning only turns down the far side: 0.5 gives half the gain left and full gain right. A
    // mono track uses just the first entry, so panning right makes it quieter.
    const std::array gains = {gain * std::min(1.0f, 1 - pan), gain * std::min(1.0f, 1 + pan)};
    const int frames = FrameCount();
    int frame = ToFrames(start);
    for (float sample : voice) {
        if (frame >= frames) {
            if (!m_IsLoop) return;
            frame %= frames;
        }
        for (int channel = 0; channel < m_Channels; ++channel)
            m_Samples[frame * m_Channels + channel] += sample * gains[channel];
        ++frame;
    }
}

void Track::FadeOut() {
    // Limited to the buffer's size for tracks shorter than the fade.
    const size_t count = std::min(m_Samples.size(), static_cast<size_t>(ToFrames(kFadeOutSeconds) * m_Channels));
    for (size_t i = 0; i < count; ++i) m_Samples[m_Samples.size() - 1 - i] *= Smooth(static_cast<float>(i) / count);
}

}  // namespace art
