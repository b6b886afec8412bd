/*
 * Plays effects, music and loops for callers that know a clip only by name. An effect takes the
 * first pool source without a clip, and Update takes the clip away again once the source has
 * ended, so the clip doubles as the busy mark. Music has two sources that trade places through
 * m_IsMusic02: BlendToMusic starts the incoming one, and Update shifts the weights until the
 * outgoing one is silent. Clips are cached by name, which lets the code compare pointers to see
 * whether a track or effect is already on a source.
 */
#include "game/frame/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"

namespace {

constexpr float kMusicLoudness = 0.3f;
constexpr float kEffectLoudness = 2;
constexpr float kSilentMusicWeight = 0.05f;

void PlayEffect(AudioSource& source, const AudioClip* clip, float volume, float pitch) {
    source.SetClip(clip);
    source.pitch = pitch;
    // The setting is squared, so half of it gives a quarter of the loudness. A light tap with
    // volume 0.4 gets 2 * 0.5 * 0.5 * 0.4 = 0.2, against 0.8 at the full setting.
    source.SetVolume(kEffectLoudness * SoundManager::SFXVolume * SoundManager::SFXVolume * volume);
    source.Play();
}

}  // namespace

void SoundManager::WhenCreated() {
    // Only an instance that is kept subscribes, so the loops are stopped by one manager.
    if (KeepAsOnlyInstance()) Scenes::Loaded().Add(this, [this](const std::string&) { StopLoops(); });
}

// Whoever started a loop has gone with the last scene.
void SoundManager::StopLoops() {
    for (AudioSource* loop :
         {m_ExpIncrease, m_CoinIncrease, m_GemIncrease, m_TPIncrease, m_LevelUpExpLoop, m_SprayLoop}) {
        // Disabled, not just stopped: SetLoopEnabled returns early for a source that is already
        // enabled, and the next scene could not start the loop.
        if (loop) loop->SetEnabled(false);
    }
}

void SoundManager::WhenEnabled() { CEventManager::AddListener(this, &SoundManager::CPlayer_OnVolumeChanged); }

void SoundManager::WhenDisabled() { CEventManager::RemoveListener(this, &SoundManager::CPlayer_OnVolumeChanged); }

void SoundManager::Update() {
    FreeFinishedSource();
    EvaluateFrame();
    if (m_IsBlendingMusic) StepMusicBlend();
}

// One source is looked at in each frame, in turn.
void SoundManager::FreeFinishedSource() {
    // Also covers an empty pool, where index 0 is already out of range.
    if (m_CheckFrameIndex >= m_AudioSrcList.size()) return;
    AudioSource& source = *m_AudioSrcList[m_CheckFrameIndex];
    // An ended source stays taken until its turn comes, so in a pool of 10 it can be unavailable
    // for about ten frames.
    if (!source.IsPlaying()) source.SetClip(nullptr);
}

void SoundManager::EvaluateFrame() {
    if (++m_CheckFrameIndex >= m_AudioSrcList.size()) m_CheckFrameIndex = 0;
}

const AudioClip* SoundManager::GetAudioClip(std::string_view name) {
    auto known = m_LoadedAudioClip.find(name);
    // Whatever LoadClip returns is kept, even null, so a name is loaded at most once.
    if (known == m_LoadedAudioClip.end()) known = m_LoadedAudioClip.emplace(name, Audio::LoadClip(name)).first;
    return known->second;
}

void SoundManager::PlayAudio(std::string_view audioName, float volume, float pitch) {
    SoundManager* manager = Find();
    if (!manager || !GameInstance::m_HasFinishHideLoadingScreen) return;
    for (AudioSource* source : manager->m_AudioSrcList) {
        if (!source->Clip()) return PlayEffect(*source, manager->GetAudioClip(audioName), volume, pitch);
    }
}

void SoundManager::PlayAudioDelayed(std::string_view audioName, float delayTime, float volume, float pitch) {
    if (SoundManager* manager = Find())
        manager->StartRoutine(manager->PlayLater(std::string(audioName), delayTime, volume, pitch));
}

// The name is held as a string of its own, because the caller's text may be gone when the delay
// ends. PlayAudio makes its checks only then, not when the delay starts.
Routine SoundManager::PlayLater(std::string audioName, float delayTime, float volume, float pitch) {
    co_await Seconds(delayTime);
    PlayAudio(audioName, volume, pitch);
}

void SoundManager::PlayAudioForceChannel(std::string_view audioName, float volume, float pitch, int channel) {
    SoundManager* manager = Find();
    if (!manager || !GameInstance::m_HasFinishHideLoadingScreen || !IsIndexOf(manager->m_AudioSrcList, channel)) return;
    AudioSource& source = *manager->m_AudioSrcList[channel];
    const AudioClip* clip = manager->GetAudioClip(audioName);
    // Repeating the same clip does not restart it, and it is refused until FreeFinishedSource has
    // cleared the channel. A different clip replaces what is playing there.
    if (source.Clip() != clip) PlayEffect(source, clip, volume, pitch);
}

void SoundManager::GenericLightTap(float, float pitch) { PlayAudio("SFX_ButtonLightTap", 0.4f, pitch); }
void SoundManager::GenericPop(float volume, float pitch) { PlayAudio("SFX_Popup_Low", volume, pitch); }
// Confirming, cancelling and opening a menu share one clip at one volume; only the lower pitch of
// 0.4 sets cancelling apart.
void SoundManager::GenericConfirm(float, float) { PlayAudio("SFX_Popup2", 0.6f, 0.5f); }
void SoundManager::GenericCancel(float, float) { PlayAudio("SFX_Popup2", 0.6f, 0.4f); }
void SoundManager::GenericMenuOpen(float, float) { PlayAudio("SFX_Popup2", 0.6f, 0.5f); }
void SoundManager::GenericMenuClose(float, float) { PlayAudio("SFX_Close", 0.6f, 0.4f); }
void SoundManager::GenericPurchase(float volume, float pitch) { PlayAudio("SFX_CustomerBuy", volume, pitch); }

// A scene without music sources simply has no music.
SoundManager* SoundManager::WithMusic() {
    SoundManager* manager = Find();
    // Both sources are required, because ActiveMusic and InactiveMusic dereference them unchecked.
    return manager && manager->m_MusicSrc01 && manager->m_MusicSrc02 ? manager : nullptr;
}

AudioSource& SoundManager::ActiveMusic() const { return m_IsMusic02 ? *m_MusicSrc02 : *m_MusicSrc01; }

AudioSource& SoundManager::InactiveMusic() const { return m_IsMusic02 ? *m_MusicSrc01 : *m_MusicSrc02; }

void SoundManager::BlendToMusic(std::string_view audioName, float blendSpeed, bool isLinearBlend) {
    SoundManager* manager = WithMusic();
    if (!manager) return;
    const AudioClip* clip = manager->GetAudioClip(audioName);
    if (manager->ActiveMusic().Clip() == clip) return;

    // A queue left standing would make StepMusicBlend hold both weights at 1 and keep the outgoing
    // clip.
    manager->m_QueuedMusic = nullptr;
    manager->m_MusicBlendSpeed = blendSpeed;
    manager->m_IsLinearBlend = isLinearBlend;
    // Takes the second source if it is free, otherwise the first. From a fresh start the first
    // track goes to source 2; when its blend ends source 1 is cleared, and the next track finds
    // source 2 taken and goes to source 1.
    manager->m_IsMusic02 = !manager->m_MusicSrc02->Clip();
    manager->m_IsBlendingMusic = true;
    manager->ApplyMusicVolume();
    manager->ActiveMusic().SetClip(clip);
    manager->ActiveMusic().Play();
}

void SoundManager::StepMusicBlend() {
    float& in = m_IsMusic02 ? m_MusicVolume02 : m_MusicVolume01;
    float& out = m_IsMusic02 ? m_MusicVolume01 : m_MusicVolume02;
    const float step = Time::Delta() * m_MusicBlendSpeed;
    // At speed 1 the linear blend ends after about 0.95 seconds, when the outgoing weight falls
    // below 0.05. The other kind closes a share of the remaining gap in each frame, slowing as it
    // goes, and needs about three seconds. Without the threshold it would approach silence but not
    // arrive.
    if (m_IsLinearBlend) {
        m_LinearBlendAmount += step;
        in = Clamp01(m_LinearBlendAmount);
        out = 1 - in;
    } else {
        in = Lerp(in, 1, step);
        out = Lerp(out, 0, step);
    }

    if (out < kSilentMusicWeight) {
        // The next linear blend has to count from 0 again.
        m_LinearBlendAmount = 0;
        m_IsBlendingMusic = false;
        in = 1;
        out = 0;
        // Clearing the clip frees the source for a later blend, but a queued track is waiting on
        // it and must stay.
        if (!m_QueuedMusic) InactiveMusic().SetClip(nullptr);
    }
    if (m_QueuedMusic) in = out = 1;
    ApplyMusicVolume();
}

void SoundManager::ApplyMusicVolume() {
    // The sources are checked here because EvaluateSoundVolume calls this without going through
    // WithMusic. With MusicVolume at 0.5 and a weight of 1, a source gets 0.3 * 0.5 = 0.15.
    if (m_MusicSrc01) m_MusicSrc01->SetVolume(kMusicLoudness * MusicVolume * m_MusicVolume01);
    if (m_MusicSrc02) m_MusicSrc02->SetVolume(kMusicLoudness * MusicVolume * m_MusicVolume02);
}

void SoundManager::QueueMusic(std::string_view startAudioName, std::string_view audioName, float) {
    SoundManager* manager = WithMusic();
    const AudioClip* intro = manager ? manager->GetAudioClip(startAudioName) : nullptr;
    // Catches a missing manager as well, since intro is null then too.
    if (!intro) return;
    const float offset = Time::Delta();
    Log::Info("timeOffset {}", offset);
    // The intro is not started here; it is taken to begin on the active source about now. With the
    // clock at 100, an intro of 8 seconds and a frame of 0.02, the change comes at 108.02.
    const double changeTime = Audio::Clock() + intro->Length() + offset;

    manager->m_QueuedMusic = manager->GetAudioClip(audioName);
    AudioSource& next = manager->InactiveMusic();
    // The waiting source may have been faded to 0, so it takes over the volume of the one it
    // follows.
    next.SetVolume(manager->ActiveMusic().Volume());
    next.SetClip(manager->m_QueuedMusic);
    next.PlayScheduled(changeTime);
    // The same moment ends one source and starts the other, so the tracks neither overlap nor
    // leave a gap.
    manager->ActiveMusic().SetScheduledEndTime(changeTime);
}

void SoundManager::StopQueueMusic() {
    SoundManager* manager = WithMusic();
    if (!manager) return;
    manager->m_QueuedMusic = nullptr;
    manager->InactiveMusic().SetClip(nullptr);
}

void SoundManager::SetAndPlayMusic(std::string_view audioName, int index) {
    SoundManager* manager = WithMusic();
    if (!manager) return;
    // An index other than 0 means the second source. Neither the weights nor m_IsMusic02 change,
    // so the track plays at whatever volume that source has.
    AudioSource& source = index == 0 ? *manager->m_MusicSrc01 : *manager->m_MusicSrc02;
    source.SetClip(manager->GetAudioClip(audioName));
    source.Play();
}

void SoundManager::PlayMusic() {
    if (SoundManager* manager = WithMusic()) manager->ActiveMusic().Play();
}

void SoundManager::PauseMusic() {
    SoundManager* manager = WithMusic();
    if (!manager) return;
    // During a blend both sources are playing, so both are paused. PlayMusic starts only the
    // active one.
    manager->m_MusicSrc01->Pause();
    manager->m_MusicSrc02->Pause();
}

void SoundManager::StopMusic() {
    SoundManager* manager = WithMusic();
    if (!manager) return;
    manager->m_MusicSrc01->Stop();
    manager->m_MusicSrc02->Stop();
}

// The loop comes as a pointer to member, so that the wrappers below need only name their source.
void SoundManager::SetLoopEnabled(Ref<AudioSource> SoundManager::*loop, bool isEnable) {
    SoundManager* manager = Find();
    AudioSource* source = manager ? (manager->*loop).Get() : nullptr;
    if (!source) return;
    if (SFXVolume == 0) return source->Stop();
    // Asking again for the current state changes nothing, so a caller may repeat the call without
    // restarting the loop.
    if (source->IsEnabled() == isEnable) return;
    source->SetEnabled(isEnable);
    if (!isEnable) return;
    source->SetVolume(SFXVolume);
    source->Play();
}

void SoundManager::SetEnableSound_ExpIncrease(bool isEnable) { SetLoopEnabled(&SoundManager::m_ExpIncrease, isEnable); }
void SoundManager::SetEnableSound_CoinIncrease(bool isEnable) {
    SetLoopEnabled(&SoundManager::m_CoinIncrease, isEnable);
}
void SoundManager::SetEnableSound_GemIncrease(bool isEnable) { SetLoopEnabled(&SoundManager::m_GemIncrease, isEnable); }
void SoundManager::SetEnableSound_TamerPointIncrease(bool isEnable) {
    SetLoopEnabled(&SoundManager::m_TPIncrease, isEnable);
}
void SoundManager::SetEnableSound_LevelupExpLoop(bool isEnable) {
    SetLoopEnabled(&SoundManager::m_LevelUpExpLoop, isEnable);
}
void SoundManager::SetEnableSound_SprayLoop(bool isEnable) { SetLoopEnabled(&SoundManager::m_SprayLoop, isEnable); }

void SoundManager::MuteAllSound() {
    m_IsMute = true;
    if (SoundManager* manager = Find()) manager->EvaluateSoundVolume();
}

void SoundManager::UnMuteAllSound() {
    m_IsMute = false;
    if (SoundManager* manager = Find()) manager->EvaluateSoundVolume();
}

void SoundManager::EvaluateSoundVolume() {
    const float volume = m_IsMute ? 0 : SFXVolume;
    for (AudioSource* source : m_AudioSrcList) source->SetVolume(volume);
    for (AudioSource* loop : {m_ExpIncrease, m_CoinIncrease, m_GemIncrease, m_TPIncrease}) {
        if (loop) loop->SetVolume(volume);
    }
    ApplyMusicVolume();
}

Routine SoundManager::DelayLoadData() {
    MusicVolume = 0;
    SFXVolume = 0;
    co_await Seconds(0.1f);
    // Applies whatever the two settings hold by now. They are still 0 unless something else has
    // set them during the wait.
    EvaluateSoundVolume();
}
