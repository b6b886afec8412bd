#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/CSingleton.h"

class AudioSource;
struct AudioClip;
struct CEventPlayer_VolumeChanged;

// Effects by name on a fixed pool of sources, cross-faded music, and the loops that run while numbers count up.
class SoundManager : public CSingleton<SoundManager> {
public:
    Ref<AudioSource> m_MusicSrc01;
    Ref<AudioSource> m_MusicSrc02;
    std::vector<Ref<AudioSource>> m_AudioSrcList;  // a source without a clip is free
    Ref<AudioSource> m_ExpIncrease;
    Ref<AudioSource> m_CoinIncrease;
    Ref<AudioSource> m_GemIncrease;
    Ref<AudioSource> m_TPIncrease;
    Ref<AudioSource> m_LevelUpExpLoop;
    Ref<AudioSource> m_SprayLoop;

    // 0..1. Sources that already play follow at the next EvaluateSoundVolume.
    static inline float MusicVolume = 1;
    static inline float SFXVolume = 1;

    // Dropped while the first loading screen is up or the whole pool is busy.
    static void PlayAudio(std::string_view audioName, float volume = 1, float pitch = 1);
    static void PlayAudioDelayed(std::string_view audioName, float delayTime, float volume = 1, float pitch = 1);
    static void PlayAudioForceChannel(std::string_view audioName, float volume, float pitch, int channel);

    // Most of these have a volume and pitch of their own, and ignore the arguments.
    static void GenericLightTap(float volume = 1, float pitch = 1);
    static void GenericPop(float volume = 1, float pitch = 1);
    static void GenericConfirm(float volume = 1, float pitch = 1);
    static void GenericCancel(float volume = 1, float pitch = 1);
    static void GenericMenuOpen(float volume = 1, float pitch = 1);
    static void GenericMenuClose(float volume = 1, float pitch = 1);
    static void GenericPurchase(float volume = 1, float pitch = 1);

    static void BlendToMusic(std::string_view audioName, float blendSpeed, bool isLinearBlend);
    static void QueueMusic(std::string_view startAudioName, std::string_view audioName, float blendSpeed);
    static void StopQueueMusic();
    static void SetAndPlayMusic(std::string_view audioName, int index);
    static void PlayMusic();
    static void PauseMusic();
    static void StopMusic();

    static void SetEnableSound_ExpIncrease(bool isEnable);
    static void SetEnableSound_CoinIncrease(bool isEnable);
    static void SetEnableSound_GemIncrease(bool isEnable);
    static void SetEnableSound_TamerPointIncrease(bool isEnable);
    static void SetEnableSound_LevelupExpLoop(bool isEnable);
    static void SetEnableSound_SprayLoop(bool isEnable);

    // Silences the effects that are playing; the music goes on.
    static void MuteAllSound();
    static void UnMuteAllSound();
    static bool IsMuted() { return m_IsMute; }
    void EvaluateSoundVolume();

    void LoadData() { EvaluateSoundVolume(); }
    static void SaveData() {}
    Routine DelayLoadData();
    void EvaluateFrame();
    void EvaluateMusicEnding() {}

    void WhenCreated() override;
    void WhenEnabled() override;
    void Update() override;
    void WhenDisabled() override;

private:
    static SoundManager* WithMusic();
    static void SetLoopEnabled(Ref<AudioSource> SoundManager::*loop, bool isEnable);
    const AudioClip* GetAudioClip(std::string_view name);
    Routine PlayLater(std::string audioName, float delayTime, float volume, float pitch);
    AudioSource& ActiveMusic() const;
    AudioSource& InactiveMusic() const;
    void StopLoops();
    void FreeFinishedSource();
    void StepMusicBlend();
    void ApplyMusicVolume();
    void CPlayer_OnVolumeChanged(const CEventPlayer_VolumeChanged&) {}

    static inline bool m_IsMute = false;
    size_t m_CheckFrameIndex = 0;
    float m_MusicVolume01 = 1;
    float m_MusicVolume02 = 0;
    float m_MusicBlendSpeed = 1;
    float m_LinearBlendAmount = 0;
    bool m_IsMusic02 = false;
    bool m_IsBlendingMusic = false;
    bool m_IsLinearBlend = false;
    const AudioClip* m_QueuedMusic = nullptr;
    std::map<std::string, const AudioClip*, std::less<>> m_LoadedAudioClip;
};
