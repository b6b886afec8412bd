/*
 * Connects each widget to its setting through small overrides: the option texts, a reference to
 * the edited value, and the runner's setter for it. The base classes write the widget's value
 * through that reference, then either call the setter at once or register a change. Classes whose
 * widget depends on other fields override UpdateComponent as well. Those for numbered slots carry
 * a public id, which is checked by at() and throws std::out_of_range when it is outside the array.
 */
#pragma once

// One class for each field of the profile that a widget can edit.

#include "game/settings/SettingsComponent.h"

// The presets store AntiAliasing values in this field, so the runner's options have to follow that
// enum's order, with MSAA_4x at 2.
class AntiAliasingController : public SettingsComponentDropdown {
    void Setup() override { CreateOptions(settingsRunner->GetDropdownAntiAliasingOptions()); }
    int& SettingsValue() override { return Viewed().antiAliasingIndex; }
    void AutoApply() override { settingsRunner->SetAntiAliasing(SettingsValue()); }
};

// Its list is disabled while vsync is on.
class FpsController : public SettingsComponentDropdown {
    void Setup() override { CreateOptions(settingsRunner->GetDropdownFpsOptions()); }
    int& SettingsValue() override { return Viewed().fpsIndex; }
    void AutoApply() override { settingsRunner->SetFps(SettingsValue()); }
    void UpdateComponent(const SettingsProfile& settings) override;
};

// Shows "Custom" while the viewed index lies past the supported resolutions.
class ResolutionController : public SettingsComponentDropdown {
    void Setup() override { CreateOptions(settingsRunner->GetDropdownResolutionOptions()); }
    int& SettingsValue() override { return Viewed().resolutionIndex; }
    void AutoApply() override { settingsRunner->SetResolution(SettingsValue()); }
    void UpdateComponent(const SettingsProfile& settings) override;
};

class RefreshRateController : public SettingsComponentDropdown {
    // The profile counts rates from the highest, so with three rates index 0 shows the last entry,
    // 2. Options are not created here because UpdateComponent fetches them for the viewed
    // resolution and window mode.
    void Setup() override { invertedIndex = true; }
    int& SettingsValue() override { return Viewed().refreshRateIndex; }
    void AutoApply() override { settingsRunner->SetRefreshRate(SettingsValue()); }
    void UpdateComponent(const SettingsProfile& settings) override;
};

// Index 0, no shadows, also disables the shadow distance and shadow resolution lists at their next
// update.
class ShadowModeController : public SettingsComponentDropdown {
    void Setup() override { CreateOptions(settingsRunner->GetDropdownShadowModeOptions()); }
    int& SettingsValue() override { return Viewed().shadowModeIndex; }
    void AutoApply() override { settingsRunner->SetShadowMode(SettingsValue()); }
};

// Keeps its index while shadows are off, so the earlier choice is shown again when they return.
class ShadowDistanceController : public SettingsComponentDropdown {
    void Setup() override { CreateOptions(settingsRunner->GetDropdownShadowDistanceOptions()); }
    int& SettingsValue() override { return Viewed().shadowDistanceIndex; }
    void AutoApply() override { settingsRunner->SetShadowDistance(SettingsValue()); }
    void UpdateComponent(const SettingsProfile& settings) override;
};

// Disabled without shadows, in the same way as the distance.
class ShadowResolutionController : public SettingsComponentDropdown {
    void Setup() override { CreateOptions(settingsRunner->GetDropdownShadowResolutionOptions()); }
    int& SettingsValue() override { return Viewed().shadowResolutionIndex; }
    void AutoApply() override { settingsRunner->SetShadowResolution(SettingsValue()); }
    void UpdateComponent(const SettingsProfile& settings) override;
};

// Part of the quality comparison, although all of the game's presets share one value.
class TextureResolutionController : public SettingsComponentDropdown {
    void Setup() override { CreateOptions(settingsRunner->GetDropdownTextureResolutionOptions()); }
    int& SettingsValue() override { return Viewed().textureResolutionIndex; }
    void AutoApply() override { settingsRunner->SetTextureResolution(SettingsValue()); }
};

class CustomIntegerController : public SettingsComponentDropdown {
public:
    // Slot to edit, from 0 to 9. GameSettings names those in use by IntegerSlot, such as 5 for the
    // currency.
    int customIntegerId = 0;
    // Must be filled before Initialize, because Setup reads it only then. The position of an entry
    // is the number stored in the slot.
    SettingsRunner::Options options;

private:
    void Setup() override { CreateOptions(options); }
    int& SettingsValue() override { return Viewed().customInteger.at(customIntegerId); }
    void AutoApply() override { settingsRunner->SetCustomInteger(customIntegerId, SettingsValue()); }
};

/// Shows the preset that the viewed graphics match. A choice never applies by itself.
class QualitySettingsController : public SettingsComponentDropdown {
public:
    /// In the order of the runner's presets.
    SettingsRunner::Options presetNames;

private:
    void Setup() override { CreateOptions(presetNames); }
    // Refers to a member instead of a profile field, as the preset is not stored but found by
    // comparing graphics.
    int& SettingsValue() override { return index; }
    // Never reached from ApplyOrRegisterChange, since AutoApplyValue is false.
    void AutoApply() override {}
    // Overrides the autoApply flag: a preset changes several fields at once, and they wait
    // together as a registered change.
    bool AutoApplyValue() const override { return false; }
    void UpdateComponent(const SettingsProfile& settings) override;
    void OnValueChanged(int value) override;

    // Recomputed on each UpdateComponent, and equal to the number of presets when none matches.
    int index = 0;
};

// A fraction, so the default of 0.5 shows as 50.
class BrightnessController : public SettingsComponentSlider {
    float& SettingsValue() override { return Viewed().brightness; }
    void AutoApply() override { settingsRunner->SetBrightness(SettingsValue()); }
};

// The default of 1 shows as 100.
class MasterVolumeController : public SettingsComponentSlider {
    float& SettingsValue() override { return Viewed().masterVolume; }
    void AutoApply() override { settingsRunner->SetMasterVolume(SettingsValue()); }
};

class AudioMixerVolumeController : public SettingsComponentSlider {
public:
    // Index into audioMixerVolume, from 0 to 9, where each volume starts at 1.
    int audioMixerConfigId = 0;

private:
    float& SettingsValue() override { return Viewed().audioMixerVolume.at(audioMixerConfigId); }
    void AutoApply() override { settingsRunner->SetAudioMixerVolume(audioMixerConfigId, SettingsValue()); }
};

class CustomFloatController : public SettingsComponentSlider {
public:
    // Slot from 0 to 9, named by GameSettings::FloatSlot. The slider writes fractions only, so a
    // setting with another range has to be scaled by its reader, as the look sensitivity is.
    int customFloatId = 0;

private:
    float& SettingsValue() override { return Viewed().customFloat.at(customFloatId); }
    void AutoApply() override { settingsRunner->SetCustomFloat(customFloatId, SettingsValue()); }
};

// The same flag decides the window mode for which the refresh rates are listed.
class FullscreenController : public SettingsComponentToggle {
    bool& SettingsValue() override { return Viewed().fullscreen; }
    void AutoApply() override { settingsRunner->SetFullscreen(SettingsValue()); }
};

// Switches which of the frame rate and refresh rate lists can be used.
class VsyncController : public SettingsComponentToggle {
    bool& SettingsValue() override { return Viewed().vsync; }
    void AutoApply() override { settingsRunner->SetVsync(SettingsValue()); }
};

// While this is off, the toggles of the single effects are disabled but keep their values.
class PostProcessingController : public SettingsComponentToggle {
    bool& SettingsValue() override { return Viewed().postProcessing; }
    void AutoApply() override { settingsRunner->SetPostProcessing(SettingsValue()); }
};

class PostProcessingEffectController : public SettingsComponentToggle {
public:
    // The enumerator is the array index, Bloom being 0 and AmbientOcclusion 10. The array is sized
    // from the last enumerator, so a new effect has to go before it or kEffectCount must change.
    PostProcessingEffect postProcessingEffect = PostProcessingEffect::Bloom;

private:
    bool& SettingsValue() override { return Viewed().postProcessingEffect.at(size_t(postProcessingEffect)); }
    void AutoApply() override { settingsRunner->SetPostProcessingEffect(postProcessingEffect, SettingsValue()); }
    void UpdateComponent(const SettingsProfile& settings) override;
};

class CustomBooleanController : public SettingsComponentToggle {
public:
    // Slot from 0 to 9, named by GameSettings::BooleanSlot, such as 1 for the inverted look.
    int customBooleanId = 0;

private:
    bool& SettingsValue() override { return Viewed().customBoolean.at(customBooleanId); }
    void AutoApply() override { settingsRunner->SetCustomBoolean(customBooleanId, SettingsValue()); }
};

class RendererFeatureController : public SettingsComponentToggle {
public:
    // Index into rendererFeatures, from 0 to 29. The features start switched on, and changing one
    // counts as a change of graphics quality.
    int renderFeatureId = 0;

private:
    bool& SettingsValue() override { return Viewed().rendererFeatures.at(renderFeatureId); }
    void AutoApply() override { settingsRunner->SetRendererFeature(renderFeatureId, SettingsValue()); }
};
