#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace art {

inline constexpr int kSampleRate = 44100;

// One overtone of a struck or plucked body.
struct Overtone {
    float ratio;  // of the note's frequency
    float gain;
    float decay;  // seconds to fall to about a third
};

struct Instrument {
    std::vector<Overtone> overtones;
    float attack = 0.003f;
    float release = 0.08f;  // how long the damper takes once the note's length is over
};

// Filtered noise, whose band glides from one frequency to another while it swells and dies away.
struct Hiss {
    float fromHz;
    float toHz;
    float sharpness = 1;  // 0.5 is a wash, 10 nearly a whistle
    float swell = 0.05f;  // the part of its length that it spends rising
};

// The frequency of a note written like "C4", "F#5" or "Bb3".
float Pitch(std::string_view note);

// A small synthesiser's tape. Times are seconds; on a loop, what runs over the end comes in at the start.
class Track {
public:
    Track(int sampleCount, int channels, bool isLoop);

    void Note(const Instrument& instrument, float start, float length, float hertz, float gain, float pan = 0);
    void Glide(float start, float length, float fromHz, float toHz, float gain);
    void Noise(float start, float length, const Hiss& hiss, float gain, float pan = 0);
    // Scattered tiny snaps: foil, paper, tape.
    void Crackle(float start, float length, int snaps, float fromHz, float toHz, float gain);
    void Reverb(float amount);

    // A repeatable draw that leaves the game's own random source alone.
    float Vary(float low, float high);
    float Length() const;

    // Scales to the given peak and hands the interleaved samples over.
    std::vector<float> Finish(float peak);

private:
    int FrameCount() const;
    void Mix(std::span<const float> voice, float start, float gain, float pan);
    void FadeOut();

    std::vector<float> m_Samples;
    int m_Channels;
    bool m_IsLoop;
    RandomSource m_Random;
};

}  // namespace art
