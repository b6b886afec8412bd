#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <future>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

// A longer clip would stall a frame while it is rendered.
constexpr double kLongestRenderedAtOnce = 5;

using Samples = std::vector<int16_t>;

struct Buffer {
    std::future<Samples> pending;
    ALuint id = 0;
};

ALCdevice* g_Device = nullptr;
ALCcontext* g_Context = nullptr;
std::map<const AudioClip*, Buffer> g_Buffers;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// The sound libraries print a line of their own for every device they try and fail to open, ten of them on a machine
/// without a sound card; the game says in one line of its own what came of it. A player who wants their lines can set
/// ALSOFT_LOGLEVEL. The ALSA library stays loaded, and its handler with it, for as long as the game runs.
void QuietSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace

void Voice::OpenDevice() {
    if (g_Device) return;
    QuietSoundLibraries();
    g_Device = alcOpenDevice(nullptr);
    // The limiter keeps many effects at once from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (g_Device) g_Context = alcCreateContext(g_Device, attributes);
    if (g_Context && alcMakeContextCurrent(g_Context)) return;
    Log::Info("No sound card found; playing without sound");
    CloseDevice();
}

void Voice::CloseDevice() {
    for (const auto& [clip, buffer] : g_Buffers) alDeleteBuffers(1, &buffer.id);
    g_Buffers.clear();
    if (g_Context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(g_Context);
    }
    if (g_Device) alcCloseDevice(g_Device);
    g_Context = nullptr;
    g_Device = nullptr;
}

bool Voice::Prepare(const AudioClip& clip) {
    if (!g_Context) return false;
    Buffer& buffer = g_Buffers[&clip];
    if (buffer.id) return true;
    if (!buffer.pending.valid()) {
        const auto policy = clip.Length() > kLongestRenderedAtOnce ? std::launch::async : std::launch::deferred;
        buffer.pending = std::async(policy, &AudioClip::RenderPcm16, clip);
    }
    if (buffer.pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;

    const Samples samples = buffer.pending.get();
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.sampleRate);
    return buffer.id != 0;
}

std::unique_ptr<Voice> Voice::Make(const AudioClip& clip) {
    if (!Prepare(clip)) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (!source) return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(g_Buffers[&clip].id));
    return std::make_unique<Voice>(source);
}

Voice::~Voice() {
    alSourceStop(m_Source);
    alDeleteSources(1, &m_Source);
}

void Voice::Adjust(float gain, float pitch, bool loop) {
    alSourcef(m_Source, AL_GAIN, gain);
    alSourcef(m_Source, AL_PITCH, pitch);
    alSourcei(m_Source, AL_LOOPING, loop);
}

void Voice::PlayFrom(double seconds) {
    alSourcef(m_Source, AL_SEC_OFFSET, static_cast<float>(seconds));
    alSourcePlay(m_Source);
}
