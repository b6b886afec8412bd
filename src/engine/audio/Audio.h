#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

// What plays, and for how long, is decided by the audio clock alone, so the game behaves the same with or without a
// sound card; the card only follows.
namespace Audio {

using ClipProvider = std::function<std::optional<AudioClip>(std::string_view name)>;

// Without this call, or when it finds no sound card, the game runs silent and no clip is ever rendered.
void OpenDevice();
void CloseDevice();

// Once a frame, with the real time that has passed.
void Update(double seconds);
double Clock();
// Silences everything and stops the audio clock; each sound goes on from where it was.
void SetPaused(bool isPaused);

void SetClipProvider(ClipProvider provider);
// The clip lives for the rest of the run. A name that the provider doesn't know is an error, and gives null.
const AudioClip* LoadClip(std::string_view name);

void SetMasterVolume(float volume);
float MasterVolume();

void NoteStarted(const AudioClip& clip);
// The names of the clips started since the last call (the latest few hundred at most).
std::vector<std::string> TakeStartedClips();

}  // namespace Audio
