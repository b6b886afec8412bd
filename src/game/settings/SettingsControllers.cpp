/*
 * Refreshes the widgets whose options or usability depend on other fields of the profile. Each
 * override first prepares its widget from the given settings and then lets the base class show the
 * value. The quality dropdown also works the other way: a chosen preset is copied into the viewed
 * profile, and later updates find the preset again by comparison.
 */
#include "game/settings/SettingsControllers.h"

#include "engine/core/Lists.h"

void FpsController::UpdateComponent(const SettingsProfile& settings) {
    // The frame rate list works only without vsync, and the refresh rate list only with it.
    SetDropdownActive(!settings.vsync);
    SettingsComponentDropdown::UpdateComponent(settings);
}

void ResolutionController::UpdateComponent(const SettingsProfile& settings) {
    // Has to precede the base call, which limits the shown index to the entries that exist.
    UpdateCustomOption(Count(settingsRunner->SupportedScreenResolution()));
    SettingsComponentDropdown::UpdateComponent(settings);
}

void RefreshRateController::UpdateComponent(const SettingsProfile& settings) {
    SetDropdownActive(settings.vsync);
    // The rates depend on resolution and window mode, so they are fetched on every update. They
    // must be in place before the base call, as the inverted index counts from the end of the
    // list.
    CreateOptions(
        settingsRunner->GetDropdownRefreshRateOptions(settings.resolutionIndex, settings.GetFullScreenMode()));
    SettingsComponentDropdown::UpdateComponent(settings);
}

void ShadowDistanceController::UpdateComponent(const SettingsProfile& settings) {
    // Index 0 is NoShadows, which leaves no distance to choose.
    SetDropdownActive(settings.shadowModeIndex > 0);
    SettingsComponentDropdown::UpdateComponent(settings);
}

void ShadowResolutionController::UpdateComponent(const SettingsProfile& settings) {
    SetDropdownActive(settings.shadowModeIndex > 0);
    SettingsComponentDropdown::UpdateComponent(settings);
}

void PostProcessingEffectController::UpdateComponent(const SettingsProfile& settings) {
    SetToggleActive(settings.postProcessing);
    SettingsComponentToggle::UpdateComponent(settings);
}

void QualitySettingsController::UpdateComponent(const SettingsProfile& settings) {
    const std::vector<SettingsProfile>& presets = settingsRunner->GetQualitySettings();
    const auto matches = [&](const SettingsProfile& preset) { return preset.CompareGraphicQuality(settings); };
    // Without a match this is the number of presets. With four presets and four names that is 4,
    // the entry where "Custom" is added.
    index = int(std::ranges::find_if(presets, matches) - presets.begin());
    UpdateCustomOption(Count(presetNames));
    SettingsComponentDropdown::UpdateComponent(settings);
}

void QualitySettingsController::OnValueChanged(int value) {
    // "Custom" lies past the presets, so choosing it copies nothing.
    if (IsIndexOf(settingsRunner->GetQualitySettings(), value)) {
        const SettingsProfile& preset = settingsRunner->GetQualitySettings()[value];
        SettingsProfile& viewed = Viewed();
        // These are the same fields that CompareGraphicQuality compares. One left out here could
        // make the chosen preset show as "Custom".
        viewed.antiAliasingIndex = preset.antiAliasingIndex;
        viewed.shadowModeIndex = preset.shadowModeIndex;
        viewed.shadowDistanceIndex = preset.shadowDistanceIndex;
        viewed.shadowResolutionIndex = preset.shadowResolutionIndex;
        viewed.textureResolutionIndex = preset.textureResolutionIndex;
        viewed.postProcessing = preset.postProcessing;
        viewed.postProcessingEffect = preset.postProcessingEffect;
        viewed.rendererFeatures = preset.rendererFeatures;
    }
    SettingsComponentDropdown::OnValueChanged(value);
}
