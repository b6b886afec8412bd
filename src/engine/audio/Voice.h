#pragma once

#include <memory>

struct AudioClip;

// A clip sounding on the sound card, for as long as this object lives. Only the audio code uses it.
class Voice {
public:
    static void OpenDevice();
    static void CloseDevice();

    // Has the clip's samples made; true once they are on the card.
    static bool Prepare(const AudioClip& clip);
    // Null without a card, or while the samples are still being made.
    static std::unique_ptr<Voice> Make(const AudioClip& clip);

    explicit Voice(unsigned source) : m_Source(source) {}
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Adjust(float gain, float pitch, bool loop);
    void PlayFrom(double seconds);

private:
    unsigned m_Source;
};
