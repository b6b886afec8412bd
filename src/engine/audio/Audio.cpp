/*
 * Keeps the audio clock, the clip cache and the master volume, and drives sources and voices. Each
 * unpaused Update moves the clock before the sources, so they compare their start and end times
 * with the new time.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace Audio {
namespace {

constexpr size_t kRememberedStarts = 512;

ClipProvider g_Provider;
std::map<std::string, AudioClip, std::less<>> g_Clips;
std::deque<std::string> g_Started;
double g_Clock = 0;
float g_MasterVolume = 1;
bool g_IsPaused = false;

}  // namespace

void OpenDevice() { Voice::OpenDevice(); }

void CloseDevice() {
    // Voices go first, because they belong to the context that Voice::CloseDevice destroys.
    AudioSource::ReleaseVoices();
    Voice::CloseDevice();
}

void Update(double seconds) {
    // The clock and the positions stand still, so UpdateVoice can later make new voices that go on
    // from there.
    if (g_IsPaused) return AudioSource::ReleaseVoices();
    g_Clock += seconds;
    AudioSource::AdvanceAll(seconds);
}

double Clock() { return g_Clock; }

void SetPaused(bool isPaused) { g_IsPaused = isPaused; }

void SetClipProvider(ClipProvider provider) { g_Provider = std::move(provider); }

const AudioClip* LoadClip(std::string_view name) {
    if (auto known = g_Clips.find(name); known != g_Clips.end()) return &known->second;
    if (!g_Provider) return nullptr;
    std::optional<AudioClip> clip = g_Provider(name);
    if (!clip) {
        Log::Error("Missing sound clip {}", name);
        return nullptr;
    }
    // Map entries never move, so the pointer outlasts later insertions. A failed name isn't stored
    // and is asked for again.
    return &g_Clips.emplace(name, std::move(*clip)).first->second;
}

void SetMasterVolume(float volume) { g_MasterVolume = std::clamp(volume, 0.0f, 1.0f); }

float MasterVolume() { return g_MasterVolume; }

void NoteStarted(const AudioClip& clip) {
    if (g_Started.size() == kRememberedStarts) g_Started.pop_front();
    g_Started.push_back(clip.name);
}

std::vector<std::string> TakeStartedClips() {
    std::vector<std::string> names(g_Started.begin(), g_Started.end());
    g_Started.clear();
    return names;
}

}  // namespace Audio
