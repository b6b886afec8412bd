/*
 * Builds this game's settings profiles and carries the applied one into the running game. The
 * shipped profile is the base of the quality presets, which differ from it only in graphics
 * fields, and a new player starts with one of these. ApplyCustomSettings reads the runner's
 * applied profile, copies its numbered slots into the game manager and the sound volumes, then
 * informs the input and the event queue. SettingsRunner::Instance and the game manager must exist
 * before it is called.
 */
#include "game/settings/GameSettings.h"

#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/player/InputManager.h"
#include "game/settings/SettingsRunner.h"

namespace GameSettings {
namespace {

constexpr float kSlowestLook = 0.2f;
constexpr float kFastestLook = 1.8f;

// Takes the profile by value, so the caller's stays as it was and fields not set here pass
// through.
SettingsProfile WithGraphics(SettingsProfile profile, AntiAliasing antiAliasing, SettingsProfile::ShadowMode shadows,
                             ShadowDistance distance, ShadowResolution resolution) {
    profile.antiAliasingIndex = static_cast<int>(antiAliasing);
    profile.shadowModeIndex = static_cast<int>(shadows);
    profile.shadowDistanceIndex = static_cast<int>(distance);
    profile.shadowResolutionIndex = static_cast<int>(resolution);
    // Post-processing is tied to soft shadows, so the two lower presets have it off and the two
    // upper ones on.
    profile.postProcessing = shadows == SettingsProfile::ShadowMode::SoftShadows;
    return profile;
}

// A loaded profile can hold any int here, so -1 or a number past MYR becomes USD before the cast.
// MYR has to stay the last enumerator, or currencies after it would be refused.
EMoneyCurrencyType ToCurrency(int value) {
    const bool isKnown = value >= 0 && value <= static_cast<int>(EMoneyCurrencyType::MYR);
    return isKnown ? static_cast<EMoneyCurrencyType>(value) : EMoneyCurrencyType::USD;
}

}  // namespace

// Slots not set here keep the constructor's false or 0.
SettingsProfile ShippedProfile() {
    constexpr int kSixtyFps = 1;
    SettingsProfile profile;
    profile.fpsIndex = kSixtyFps;
    profile.fullscreen = false;
    profile.customBoolean[kShowHints] = true;
    profile.customBoolean[kMarkNewCards] = true;
    profile.customFloat[kLookSensitivity] = 0.5f;
    profile.customFloat[kMusicVolume] = 1;
    profile.customFloat[kEffectVolume] = 1;
    profile.customFloat[kFieldOfView] = 0.5f;
    profile.customFloat[kCrosshairSize] = 0.3f;
    return WithGraphics(profile, AntiAliasing::Disabled, SettingsProfile::ShadowMode::HardShadows, ShadowDistance::Low,
                        ShadowResolution::Low);
}

std::vector<SettingsProfile> QualityPresets() {
    using enum SettingsProfile::ShadowMode;
    // The second preset is this profile unchanged, so untouched graphics match it in
    // CompareGraphicQuality. Texture resolution, effects and renderer features are equal in all
    // four.
    const SettingsProfile shipped = ShippedProfile();
    return {
        WithGraphics(shipped, AntiAliasing::Disabled, NoShadows, ShadowDistance::Low, ShadowResolution::Low),
        shipped,
        WithGraphics(shipped, AntiAliasing::MSAA_2x, SoftShadows, ShadowDistance::Medium, ShadowResolution::High),
        WithGraphics(shipped, AntiAliasing::MSAA_4x, SoftShadows, ShadowDistance::High, ShadowResolution::Ultra),
    };
}

SettingsProfile NewPlayerProfile(bool isSoftwareRenderer) {
    // Relies on the lowest preset being first in the list.
    return isSoftwareRenderer ? QualityPresets().front() : ShippedProfile();
}

void ApplyCustomSettings() {
    const SettingsProfile& profile = SettingsRunner::Instance->GetAppliedSettings();
    CGameManager& game = *CGameManager::Instance();
    game.m_EnableTooltip = profile.customBoolean[kShowHints];
    game.m_InvertedMouse = profile.customBoolean[kInvertedLook];
    game.m_CashierLockMovement = profile.customBoolean[kCounterLocksMovement];
    game.m_CenterDotHasOutline = profile.customBoolean[kCrosshairOutline];
    game.m_OpenPackShowNewCard = profile.customBoolean[kMarkNewCards];
    game.m_OpenPacAutoNextCard = profile.customBoolean[kAutoNextCard];
    game.m_DisableController = profile.customBoolean[kGamepadDisabled];
    game.m_KeyboardTypeIndex = profile.customInteger[kKeyboardType];
    game.m_QualitySettingIndex = profile.customInteger[kQualityLevel];
    game.m_CenterDotColorIndex = profile.customInteger[kCrosshairColor];
    game.m_CenterDotSpriteTypeIndex = profile.customInteger[kCrosshairShape];
    game.m_CurrencyType = ToCurrency(profile.customInteger[kCurrency]);
    game.m_MouseSensitivity = profile.customFloat[kLookSensitivity];
    game.m_MouseSensitivityLerp = Lerp(kSlowestLook, kFastestLook, game.m_MouseSensitivity);
    // Profile floats are not limited to a fraction when loaded, so 1.7 is cut to 1 here.
    game.m_CameraFOVSlider = Clamp01(profile.customFloat[kFieldOfView]);
    game.m_CenterDotSizeSlider = Clamp01(profile.customFloat[kCrosshairSize]);

    SoundManager::MusicVolume = Clamp01(profile.customFloat[kMusicVolume]);
    SoundManager::SFXVolume = Clamp01(profile.customFloat[kEffectVolume]);
    // The volumes are static and already stored, so without a sound manager only the re-evaluation
    // is skipped.
    if (SoundManager* sound = SoundManager::Find()) sound->EvaluateSoundVolume();
    InputManager::OnKeyboardTypeUpdated(game.m_KeyboardTypeIndex);
    InputManager::SetIsControllerDisabledSetting(game.m_DisableController);
    // Comes last, once the fields above hold their new values.
    CEventManager::QueueEvent(CEventPlayer_OnSettingUpdated());
}

}  // namespace GameSettings
