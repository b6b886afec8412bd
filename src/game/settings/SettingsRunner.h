/*
 * Keeps two copies of one SettingsProfile and defines how a value moves between them. Controls
 * edit the copy from GetNotAppliedSettings and report it with RegisterSettingsChange;
 * ApplySettings then sends the edits to the engine, and UndoSettings drops them. The single
 * setters skip that stage and write both copies. The value getters read the applied copy, so a
 * pending edit does not show through them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/settings/SettingsProfile.h"

class SettingsButton;
class SettingsComponent;
struct AudioMixer;

// Applies the player's settings to the engine and stores them. The controls edit the viewed profile; the applied one
// is in force. It also adopts display changes that were made outside the game.
class SettingsRunner : public Component {
public:
    // Preferences key of the player's profile, which is stored as one JSON text. Changing it makes
    // existing saves unreachable.
    static constexpr char DefaultSaveKey[] = "Settings:Player";
    // Serves both as an entry of fpsOptions and as the value passed to Application for no frame
    // limit.
    static constexpr int kNoLimit = -1;
    // Set by the first runner that is created; later ones see it and destroy themselves.
    static inline Ref<SettingsRunner> Instance;

    // Used when nothing can be loaded and by ResetSettings. WhenCreated fills an empty one with a
    // default profile, so ResetSettings must not be called before that.
    std::optional<SettingsProfile> defaultSettings;
    std::vector<SettingsProfile> qualitySettings;
    // Stored profiles keep an index into this list, not a rate, so reordering it changes what a
    // saved choice means.
    std::vector<int> fpsOptions = {30, 60, 120, 240, kNoLimit};
    // The position is the id for SetAudioMixerVolume. An id needs an entry here and a slot in the
    // profile; the entry itself may be null.
    std::vector<std::shared_ptr<AudioMixer>> audioMixerConfigs;

    // A setting that is switched off here is neither stored nor applied.
    bool enableBrightness = true;
    // Also decides whether turning vsync off brings the frame limit back.
    bool enableFps = true;
    bool enableFullscreen = true;
    // When off, a size changed outside the game is not adopted either.
    bool enableResolution = true;
    bool enableRefreshRate = true;
    bool enableVsync = true;
    bool enableAntiAliasing = true;
    // Covers the shadow mode alone; distance and resolution have their own switches.
    bool enableShadow = true;
    bool enableShadowDistance = true;
    bool enableShadowResolution = true;
    bool enableTextureResolution = true;
    bool enablePostProcessing = true;
    bool enableMasterVolume = true;
    bool enableAudioMixerVolume = true;

    // Raised after the profile has been saved, by SetSettings and by the single setters.
    // WhenCreated raises it too, while Initialized is still false.
    Signal<> onApplySettings;

    bool Initialized() const { return m_Initialized; }
    // The viewed profile holds changes that are not applied yet.
    bool IsDirty() const { return m_IsDirty; }
    const std::vector<Vec2i>& SupportedScreenResolution() const { return m_Resolutions; }
    // A list for each resolution, lowest first.
    const std::vector<std::vector<int>>& SupportedRefreshRate() const { return m_RefreshRates; }

    // Applies, saves and announces a whole profile, and clears the dirty flag. Settings that are
    // switched off keep their present values.
    void SetSettings(SettingsProfile profile);
    void ApplySettings() { SetSettings(viewSettings); }
    void ResetSettings() { SetSettings(*defaultSettings); }
    // Copies the applied profile back over the viewed one and refreshes the controls.
    void UndoSettings();
    void RegisterSettingsChange();
    // Takes a reference without owning the control, and brings it up to date at once.
    void RegisterComponent(SettingsComponent& component);
    void RegisterButton(SettingsButton& button);
    // Refreshes every control and button from the viewed profile.
    void UpdateUI();
    void CallApplySettingsCallback() { onApplySettings(); }
    void UpdateRendererFeatureAssetsList() {}

    // Each of these applies and stores one setting at once.
    void SetFps(int index);
    void SetVsync(bool isOn);
    void SetAntiAliasing(int index);
    void SetShadowMode(int index);
    void SetShadowDistance(int index);
    void SetShadowResolution(int index);
    void SetTextureResolution(int index);
    void SetPostProcessing(bool isOn);
    void SetPostProcessingEffect(PostProcessingEffect effect, bool isOn);
    void SetResolution(int index);
    void SetRefreshRate(int index);
    void SetFullscreen(bool isOn);
    void SetBrightness(float value);
    void SetMasterVolume(float value);
    void SetAudioMixerVolume(int id, float value);
    void SetCustomBoolean(int id, bool value);
    void SetCustomInteger(int id, int value);
    void SetCustomFloat(int id, float value);
    void SetRendererFeature(int /*index*/, bool /*value*/) {}

    // The applied values. An id that has no slot reads as zero.
    int GetFps() const { return appliedSettings.fpsIndex; }
    // Equals the length of SupportedScreenResolution, one past its end, when the window has a size
    // that is not listed, so check it before indexing.
    int GetResolution() const { return appliedSettings.resolutionIndex; }
    // Counts from the highest rate down, while the lists of SupportedRefreshRate run upwards.
    int GetRefreshRate() const { return appliedSettings.refreshRateIndex; }
    bool GetVsync() const { return appliedSettings.vsync; }
    bool GetFullscreen() const { return appliedSettings.fullscreen; }
    float GetBrightness() const { return appliedSettings.brightness; }
    int GetAntiAliasing() const { return appliedSettings.antiAliasingIndex; }
    int GetShadowMode() const { return appliedSettings.shadowModeIndex; }
    int GetShadowDistance() const { return appliedSettings.shadowDistanceIndex; }
    int GetShadowResolution() const { return appliedSettings.shadowResolutionIndex; }
    int GetTextureResolution() const { return appliedSettings.textureResolutionIndex; }
    bool GetPostProcessing() const { return appliedSettings.postProcessing; }
    bool GetPostProcessingEffect(PostProcessingEffect effect) const;
    bool GetRendererFeature(int index) const;
    float GetMasterVolume() const { return appliedSettings.masterVolume; }
    float GetAudioMixerVolume(int id) const;
    float GetCustomFloat(int id) const;
    bool GetCustomBoolean(int id) const;
    int GetCustomInteger(int id) const;

    const SettingsProfile& GetAppliedSettings() const { return appliedSettings; }
    // Writable on purpose: controls change fields here and then call RegisterSettingsChange,
    // without which the dirty flag and the other controls do not follow.
    SettingsProfile& GetNotAppliedSettings() { return viewSettings; }
    const std::vector<SettingsProfile>& GetQualitySettings() const { return qualitySettings; }

    using Options = std::vector<std::string>;
    Options GetDropdownFpsOptions() const;
    Options GetDropdownResolutionOptions() const;
    // Lowest first, against the order of the indices.
    Options GetDropdownRefreshRateOptions(int resolutionIndex, FullScreenMode fullScreenMode) const;
    static Options GetDropdownAntiAliasingOptions();
    static Options GetDropdownShadowModeOptions();
    static Options GetDropdownShadowDistanceOptions();
    static Options GetDropdownShadowResolutionOptions();
    static Options GetDropdownTextureResolutionOptions();

private:
    // Gathered before one request to the window.
    struct DisplayBuffer {
        Vec2i size;
        int refreshRate = 0;
        bool isFullScreen = false;
    };

    void WhenCreated() override;
    void WhenEnabled() override;

    SettingsProfile LoadPlayerSettings() const;
    void SavePlayerSettings() const;
    void Commit();
    void RefreshAndCommit();
    Routine UpdateSettings();
    // Returns true only if a difference was found and its setting accepted it, which tells the
    // caller to save and refresh.
    bool FixExternalChanges();
    void ClearDisplayBuffer();
    void ApplyDisplayBuffer();

    // These write both profiles and the engine, and answer whether the setting was taken.
    bool SetFps_Internal(int index);
    bool SetVsync_Internal(bool isOn);
    // This setter and the next two fill displayBuffer only; the window changes when
    // ApplyDisplayBuffer is called.
    bool SetFullscreen_Internal(bool isOn);
    bool SetResolution_Internal(int index);
    bool SetRefreshRate_Internal(int index);
    bool SetAntiAliasing_Internal(int index);
    bool SetShadowMode_Internal(int index);
    bool SetShadowDistance_Internal(int index);
    bool SetShadowResolution_Internal(int index);
    bool SetTextureResolution_Internal(int index);
    bool SetBrightness_Internal(float value);
    bool SetPostProcessing_Internal(bool isOn, std::array<bool, SettingsProfile::kEffectCount> effects);
    bool SetPostProcessingEffect_Internal(PostProcessingEffect effect, bool isOn);
    bool SetMasterVolume_Internal(float value);
    bool SetAudioMixerVolume_Internal(int id, float value);
    std::vector<int> RefreshRatesOf(int resolutionIndex) const;
    void ApplyFrameRate() const;
    void ApplyShadowDetail() const;

    // Both templates are defined in the .cpp file, so calls to them have to stay there.
    template <class T>
    void Store(T SettingsProfile::*field, T value);
    template <class T, size_t Length>
    bool StoreSlot(std::array<T, Length> SettingsProfile::*slots, int id, T value);

    // What the engine was last given, and what is saved.
    SettingsProfile appliedSettings;
    SettingsProfile viewSettings;
    // Not owned. Entries may become null when a scene unloads, so test them before use.
    std::vector<Ref<SettingsComponent>> m_Components;
    std::vector<Ref<SettingsButton>> m_Buttons;
    std::vector<Vec2i> m_Resolutions;
    // Parallel to m_Resolutions: entry i holds the rates of resolution i.
    std::vector<std::vector<int>> m_RefreshRates;
    int supportedRefreshRateFallback = 60;
    DisplayBuffer displayBuffer;
    // Set with each mode request and cleared by the watching routine once it has waited for the
    // display.
    bool updatingDisplay = false;
    // Becomes true at the end of WhenCreated; until then reported edits are ignored and no watch
    // starts.
    bool m_Initialized = false;
    bool m_IsDirty = false;
    RoutineHandle m_Watch;
};
