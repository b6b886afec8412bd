/*
 * Turns a settings profile into engine state and keeps the two in step. SetSettings pushes a whole
 * profile through the _Internal setters, which write appliedSettings and viewSettings together;
 * the public single setters take the same path for one field, then save and raise onApplySettings.
 * Size, refresh rate and full screen are gathered in displayBuffer first, so those setters need
 * ClearDisplayBuffer before them and ApplyDisplayBuffer after them. WhenCreated loads the stored
 * profile, and the routine started by WhenEnabled then compares the window with the applied
 * profile about once a second.
 */
#include "game/settings/SettingsRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "game/settings/SettingsButton.h"
#include "game/settings/SettingsComponent.h"

namespace {

// Highest index of the four-step settings: anti-aliasing, shadow distance, shadow resolution and
// texture resolution. Indices are capped with it before the two four-entry tables below are read,
// so it must change together with them and with the dropdown lists.
constexpr int kLastStep = 3;
// Indexed by shadowModeIndex, so the order has to match GetDropdownShadowModeOptions.
constexpr ShadowMode kShadowModes[] = {ShadowMode::None, ShadowMode::Hard, ShadowMode::Soft};
constexpr float kShadowDistances[] = {10, 30, 75, 150};
constexpr int kShadowResolutions[] = {512, 1024, 2048, 4096};
constexpr int kFramesForDisplayToSettle = 5;

// Checks the id before reading: one outside the array gives T{}, that is false or 0, instead of an
// out-of-bounds read.
template <class T, size_t Length>
T SlotOf(const std::array<T, Length>& slots, int id) {
    return IsIndexOf(slots, id) ? slots[id] : T{};
}

}  // namespace

// Writing both profiles together keeps a setting that was just applied from looking like a pending
// edit, and leaves UndoSettings nothing to take back for it.
template <class T>
void SettingsRunner::Store(T SettingsProfile::*field, T value) {
    viewSettings.*field = appliedSettings.*field = value;
}

// Store for one element of an array field. The id is checked before either profile is touched, and
// a false result lets the caller skip the save and the callback.
template <class T, size_t Length>
bool SettingsRunner::StoreSlot(std::array<T, Length> SettingsProfile::*slots, int id, T value) {
    if (!IsIndexOf(appliedSettings.*slots, id)) return false;
    (viewSettings.*slots)[id] = (appliedSettings.*slots)[id] = value;
    return true;
}

void SettingsRunner::WhenCreated() {
    // A second runner, for example from a scene that is loaded again, removes itself and leaves
    // the first one and its state in charge.
    if (Instance) return DestroyComponent();
    Instance = this;
    GetNode().KeepAcrossScenes();

    if (!defaultSettings) {
        Log::Error("Default settings cannot be empty because it's used to set default values for all properties.");
        // ResetSettings and LoadPlayerSettings dereference this optional, so it has to hold a
        // value from here on.
        defaultSettings.emplace();
    }
    // SetSettings skips a setting that is switched off, so this copy is what gives such a field
    // its default value.
    appliedSettings = viewSettings = *defaultSettings;
    m_Resolutions = Window::Resolutions();
    // Built in the same order as m_Resolutions, because one resolution index is used for both
    // lists.
    for (Vec2i size : m_Resolutions) m_RefreshRates.push_back(Window::RefreshRates(size));
    // Must be read before SetSettings, which falls back to it when a refresh rate index has no
    // entry.
    supportedRefreshRateFallback = Window::RefreshRate();
    SetSettings(LoadPlayerSettings());
    m_Initialized = true;
}

// The old routine is stopped first, so enabling the component again cannot leave two loops
// running. A duplicate leaves WhenCreated before m_Initialized is set and therefore starts none.
void SettingsRunner::WhenEnabled() {
    m_Watch.Stop();
    if (m_Initialized) m_Watch = StartRoutine(UpdateSettings());
}

// Text that yields no profile gives the defaults. SetSettings then brings the indices into range
// where a setter does so; nothing is checked here.
SettingsProfile SettingsRunner::LoadPlayerSettings() const {
    return SettingsProfile::FromJson(Preferences::GetString(DefaultSaveKey)).value_or(*defaultSettings);
}

void SettingsRunner::SavePlayerSettings() const {
    // "One past the list" would name a real size on a display whose list is longer.
    SettingsProfile stored = appliedSettings;
    if (!IsIndexOf(m_Resolutions, stored.resolutionIndex)) stored.resolutionIndex = SettingsProfile::kLastOption;
    Preferences::SetString(DefaultSaveKey, stored.ToJson());
    Preferences::Save();
}

// Saves before the callback, so a listener that reads the preferences finds the new values.
void SettingsRunner::Commit() {
    SavePlayerSettings();
    CallApplySettingsCallback();
}

void SettingsRunner::RefreshAndCommit() {
    UpdateUI();
    Commit();
}

// Entries whose control is gone are dropped here, at the next registration, not when the control
// dies. The component gets its runner before the first update, which shows the viewed values.
void SettingsRunner::RegisterComponent(SettingsComponent& component) {
    std::erase(m_Components, nullptr);
    m_Components.push_back(component);
    component.Initialize(*this);
    component.UpdateComponent(viewSettings);
}

void SettingsRunner::RegisterButton(SettingsButton& button) {
    std::erase(m_Buttons, nullptr);
    m_Buttons.push_back(button);
    button.Initialize(*this);
    button.UpdateButton();
}

void SettingsRunner::UpdateUI() {
    // A control may have been destroyed since the last registration, so empty references are
    // skipped.
    for (SettingsComponent* component : m_Components) {
        if (component) component->UpdateComponent(viewSettings);
    }
    for (SettingsButton* button : m_Buttons) {
        if (button) button->UpdateButton();
    }
}

// To be called after an edit of the viewed profile. Changes reported before WhenCreated has
// finished are ignored, so setting up the controls does not mark the profile dirty.
void SettingsRunner::RegisterSettingsChange() {
    if (!m_Initialized) return;
    m_IsDirty = true;
    UpdateUI();
}

// The profile is taken by value because ApplySettings passes viewSettings, which the setters below
// overwrite while the profile is still being read.
void SettingsRunner::SetSettings(SettingsProfile profile) {
    ClearDisplayBuffer();
    SetBrightness_Internal(profile.brightness);
    // Goes before vsync: turning vsync on lifts the frame limit, and in the other order this call
    // would put the limit back.
    SetFps_Internal(profile.fpsIndex);
    SetFullscreen_Internal(profile.fullscreen);
    // Goes before the refresh rate, whose index is looked up in the list of the resolution that is
    // applied by then.
    SetResolution_Internal(profile.resolutionIndex);
    SetVsync_Internal(profile.vsync);
    SetRefreshRate_Internal(profile.refreshRateIndex);
    SetAntiAliasing_Internal(profile.antiAliasingIndex);
    // Goes before distance and resolution, since ApplyShadowDetail tests the applied mode before
    // it writes either.
    SetShadowMode_Internal(profile.shadowModeIndex);
    SetShadowDistance_Internal(profile.shadowDistanceIndex);
    SetShadowResolution_Internal(profile.shadowResolutionIndex);
    SetTextureResolution_Internal(profile.textureResolutionIndex);
    SetPostProcessing_Internal(profile.postProcessing, profile.postProcessingEffect);
    SetMasterVolume_Internal(profile.masterVolume);
    for (int id = 0; id < Count(profile.audioMixerVolume); ++id)
        SetAudioMixerVolume_Internal(id, profile.audioMixerVolume[id]);
    Store(&SettingsProfile::customFloat, profile.customFloat);
    Store(&SettingsProfile::customBoolean, profile.customBoolean);
    Store(&SettingsProfile::customInteger, profile.customInteger);
    // One request carries size, rate and full screen together, so the window changes mode once and
    // not three times.
    ApplyDisplayBuffer();

    // Cleared before the refresh, so whatever reads IsDirty during UpdateUI already sees a profile
    // without pending edits.
    m_IsDirty = false;
    RefreshAndCommit();
}

// The engine needs no call here, because pending edits have only reached viewSettings.
void SettingsRunner::UndoSettings() {
    viewSettings = appliedSettings;
    m_IsDirty = false;
    UpdateUI();
}

// One setting at a time.

void SettingsRunner::SetFps(int index) {
    // As in the other single setters, a setting that is switched off causes no refresh, save or
    // callback. m_IsDirty and the other viewed fields stay as they are, so edits still pending
    // survive.
    if (SetFps_Internal(index)) RefreshAndCommit();
}

void SettingsRunner::SetVsync(bool isOn) {
    if (SetVsync_Internal(isOn)) RefreshAndCommit();
}

void SettingsRunner::SetAntiAliasing(int index) {
    if (SetAntiAliasing_Internal(index)) RefreshAndCommit();
}

void SettingsRunner::SetShadowMode(int index) {
    if (SetShadowMode_Internal(index)) RefreshAndCommit();
}

void SettingsRunner::SetShadowDistance(int index) {
    if (SetShadowDistance_Internal(index)) RefreshAndCommit();
}

void SettingsRunner::SetShadowResolution(int index) {
    if (SetShadowResolution_Internal(index)) RefreshAndCommit();
}

void SettingsRunner::SetTextureResolution(int index) {
    if (SetTextureResolution_Internal(index)) RefreshAndCommit();
}

void SettingsRunner::SetResolution(int index) {
    // Starts from the current mode, so changing the size keeps the present refresh rate and full
    // screen state. SetRefreshRate and SetFullscreen rely on this in the same way.
    ClearDisplayBuffer();
    if (!SetResolution_Internal(index)) return;
    ApplyDisplayBuffer();
    RefreshAndCommit();
}

void SettingsRunner::SetRefreshRate(int index) {
    ClearDisplayBuffer();
    if (!SetRefreshRate_Internal(index)) return;
    ApplyDisplayBuffer();
    RefreshAndCommit();
}

void SettingsRunner::SetFullscreen(bool isOn) {
    ClearDisplayBuffer();
    if (!SetFullscreen_Internal(isOn)) return;
    ApplyDisplayBuffer();
    RefreshAndCommit();
}

void SettingsRunner::SetPostProcessing(bool isOn) {
    // The effect flags come from the viewed profile, so pending edits to them are applied along
    // with the main switch.
    if (SetPostProcessing_Internal(isOn, viewSettings.postProcessingEffect)) RefreshAndCommit();
}

void SettingsRunner::SetPostProcessingEffect(PostProcessingEffect effect, bool isOn) {
    if (SetPostProcessingEffect_Internal(effect, isOn)) RefreshAndCommit();
}

void SettingsRunner::SetCustomBoolean(int id, bool value) {
    if (StoreSlot(&SettingsProfile::customBoolean, id, value)) RefreshAndCommit();
}

void SettingsRunner::SetCustomInteger(int id, int value) {
    if (StoreSlot(&SettingsProfile::customInteger, id, value)) RefreshAndCommit();
}

// These four follow a slider, which is not to be refreshed under the player's finger.

void SettingsRunner::SetCustomFloat(int id, float value) {
    if (StoreSlot(&SettingsProfile::customFloat, id, value)) Commit();
}

void SettingsRunner::SetBrightness(float value) {
    if (SetBrightness_Internal(value)) Commit();
}

void SettingsRunner::SetMasterVolume(float value) {
    if (SetMasterVolume_Internal(value)) Commit();
}

void SettingsRunner::SetAudioMixerVolume(int id, float value) {
    if (SetAudioMixerVolume_Internal(id, value)) Commit();
}

// What each setting does to the engine.

bool SettingsRunner::SetFps_Internal(int index) {
    if (!enableFps) return false;
    Store(&SettingsProfile::fpsIndex, index);
    ApplyFrameRate();
    return true;
}

// An index past the end uses the last option: with the five default options, 9 becomes 4, which is
// kNoLimit. A negative index, or an empty list, where the cap itself is -1, means no limit too.
void SettingsRunner::ApplyFrameRate() const {
    const int index = std::min(appliedSettings.fpsIndex, Count(fpsOptions) - 1);
    Application::SetTargetFrameRate(index < 0 ? kNoLimit : fpsOptions[index]);
}

bool SettingsRunner::SetVsync_Internal(bool isOn) {
    if (!enableVsync) return false;
    Store(&SettingsProfile::vsync, isOn);
    Window::SetVerticalSync(isOn);
    // With vsync on the display sets the pace, so the frame limit is lifted; turning it off brings
    // back the limit of the stored fpsIndex.
    if (isOn) {
        Application::SetTargetFrameRate(kNoLimit);
    } else if (enableFps) {
        ApplyFrameRate();
    }
    return true;
}

bool SettingsRunner::SetFullscreen_Internal(bool isOn) {
    if (!enableFullscreen) return false;
    Store(&SettingsProfile::fullscreen, isOn);
    displayBuffer.isFullScreen = isOn;
    return true;
}

bool SettingsRunner::SetResolution_Internal(int index) {
    if (!enableResolution) return false;
    // A negative index is stored as one past the list, which stands for a size that is not listed:
    // with 8 sizes, -1 becomes 8. The buffer then keeps the current size.
    Store(&SettingsProfile::resolutionIndex, index < 0 ? Count(m_Resolutions) : index);
    if (IsIndexOf(m_Resolutions, index)) displayBuffer.size = m_Resolutions[index];
    return true;
}

bool SettingsRunner::SetRefreshRate_Internal(int index) {
    if (!enableRefreshRate) return false;
    Store(&SettingsProfile::refreshRateIndex, index < 0 ? SettingsProfile::kLastOption : index);
    const std::vector<int> rates = RefreshRatesOf(appliedSettings.resolutionIndex);
    // The rates run from lowest to highest but index 0 means the highest, hence the reverse
    // iterator: for 60, 120 and 144, index 0 gives 144 and index 2 gives 60.
    displayBuffer.refreshRate = IsIndexOf(rates, index) ? rates.rbegin()[index] : supportedRefreshRateFallback;
    return true;
}

// A resolution outside the list has no rates of its own and gets a list with just the fallback, so
// the result has an entry to show or pick.
std::vector<int> SettingsRunner::RefreshRatesOf(int resolutionIndex) const {
    if (!IsIndexOf(m_RefreshRates, resolutionIndex)) return {supportedRefreshRateFallback};
    return m_RefreshRates[resolutionIndex];
}

bool SettingsRunner::SetAntiAliasing_Internal(int index) {
    if (!enableAntiAliasing) return false;
    Store(&SettingsProfile::antiAliasingIndex, std::min(index, kLastStep));
    // The sample count doubles with each step: 0 gives 1, 2 gives 4 and 3 gives 8. The clamp also
    // keeps a negative index from becoming a negative shift, which is undefined.
    Renderer::Quality().samples = 1 << ClampInt(index, 0, kLastStep);
    return true;
}

bool SettingsRunner::SetShadowMode_Internal(int index) {
    if (!enableShadow) return false;
    index = std::min(index, Count(kShadowModes) - 1);
    Store(&SettingsProfile::shadowModeIndex, index);
    if (index >= 0) Renderer::Quality().shadows = kShadowModes[index];
    // Distance and resolution set while shadows were off have only been stored, so they are sent
    // to the renderer now.
    ApplyShadowDetail();
    return true;
}

bool SettingsRunner::SetShadowDistance_Internal(int index) {
    if (!enableShadowDistance) return false;
    Store(&SettingsProfile::shadowDistanceIndex, std::min(index, kLastStep));
    ApplyShadowDetail();
    return true;
}

bool SettingsRunner::SetShadowResolution_Internal(int index) {
    if (!enableShadowResolution) return false;
    Store(&SettingsProfile::shadowResolutionIndex, std::min(index, kLastStep));
    ApplyShadowDetail();
    return true;
}

// Writes nothing while shadows are off; the next change of mode calls it again. With distance
// index 2 stored, switching to hard shadows sets the distance to 75. A negative index leaves the
// renderer's value alone.
void SettingsRunner::ApplyShadowDetail() const {
    if (appliedSettings.shadowModeIndex == static_cast<int>(SettingsProfile::ShadowMode::NoShadows)) return;
    // Capped here as well, because at startup the mode is set while the applied profile still
    // holds the raw defaults, before the distance and resolution setters have capped them.
    const int distance = std::min(appliedSettings.shadowDistanceIndex, kLastStep);
    const int resolution = std::min(appliedSettings.shadowResolutionIndex, kLastStep);
    if (enableShadowDistance && distance >= 0) Renderer::Quality().shadowDistance = kShadowDistances[distance];
    if (enableShadowResolution && resolution >= 0)
        Renderer::Quality().shadowResolution = kShadowResolutions[resolution];
}

bool SettingsRunner::SetTextureResolution_Internal(int index) {
    if (!enableTextureResolution) return false;
    Store(&SettingsProfile::textureResolutionIndex, ClampInt(index, 0, kLastStep));
    // Each mip level skipped halves the width and height, so index 2 means quarter resolution.
    Renderer::Quality().mipLimit = appliedSettings.textureResolutionIndex;
    return true;
}

bool SettingsRunner::SetBrightness_Internal(float value) {
    constexpr float kStopsEitherWay = 2;
    if (!enableBrightness) return false;
    Store(&SettingsProfile::brightness, value);
    // Maps the slider evenly around zero: 0 gives -2, 0.5 gives 0 and 0.75 gives 1.
    Renderer::Quality().brightness = Lerp(-kStopsEitherWay, kStopsEitherWay, value);
    return true;
}

bool SettingsRunner::SetPostProcessing_Internal(bool isOn, std::array<bool, SettingsProfile::kEffectCount> effects) {
    if (!enablePostProcessing) return false;
    // Stored before the loop, because the vignette is combined with this switch when its own flag
    // is set.
    Store(&SettingsProfile::postProcessing, isOn);
    for (int i = 0; i < Count(effects); ++i)
        SetPostProcessingEffect_Internal(static_cast<PostProcessingEffect>(i), effects[i]);
    return true;
}

// The vignette is the one effect that the renderer has; the others are only remembered.
bool SettingsRunner::SetPostProcessingEffect_Internal(PostProcessingEffect effect, bool isOn) {
    if (!enablePostProcessing || !StoreSlot(&SettingsProfile::postProcessingEffect, static_cast<int>(effect), isOn))
        return false;
    // The flag is stored as given even while post-processing is off, so a chosen vignette returns
    // when the main switch is turned on.
    if (effect == PostProcessingEffect::Vignette) Renderer::Quality().vignette = appliedSettings.postProcessing && isOn;
    return true;
}

bool SettingsRunner::SetMasterVolume_Internal(float value) {
    if (!enableMasterVolume) return false;
    Store(&SettingsProfile::masterVolume, Clamp01(value));
    Audio::SetMasterVolume(appliedSettings.masterVolume);
    return true;
}

bool SettingsRunner::SetAudioMixerVolume_Internal(int id, float value) {
    constexpr float kSilence = 0.0001f;
    if (!enableAudioMixerVolume || !IsIndexOf(audioMixerConfigs, id)) return false;
    if (!StoreSlot(&SettingsProfile::audioMixerVolume, id, Clamp01(value))) return false;
    // Loudness is logarithmic, so the 0 to 1 volume becomes decibels: 0.5 gives about -6 and 1
    // about 0. The small offset keeps log10 away from zero and makes silence -80. An empty mixer
    // entry still has its volume stored.
    if (audioMixerConfigs[id]) audioMixerConfigs[id]->decibels = 20 * std::log10(Clamp01(value) + kSilence);
    return true;
}

// The display.

void SettingsRunner::ClearDisplayBuffer() {
    displayBuffer = {Screen::Size(), Window::RefreshRate(), Window::IsFullScreen()};
}

void SettingsRunner::ApplyDisplayBuffer() {
    Window::SetMode(displayBuffer.size, displayBuffer.isFullScreen, displayBuffer.refreshRate);
    // Tells UpdateSettings to wait before it looks at the window again.
    updatingDisplay = true;
}

Routine SettingsRunner::UpdateSettings() {
    while (true) {
        // Until the new mode has settled the window can still report the old one, and
        // FixExternalChanges would take that for an outside change and undo the player's choice.
        if (updatingDisplay) co_await Frames(kFramesForDisplayToSettle);
        updatingDisplay = false;
        if (FixExternalChanges()) {
            // An adopted change is saved and shown but does not raise onApplySettings.
            SavePlayerSettings();
            UpdateUI();
        }
        co_await Seconds(1);
    }
}

bool SettingsRunner::FixExternalChanges() {
    ClearDisplayBuffer();
    const int listed = IndexOf(m_Resolutions, Screen::Size());
    // An unlisted size maps to one past the list, the same value SetResolution_Internal stores, so
    // a freely sized window counts as a change once and not at each check.
    const int index = listed < 0 ? Count(m_Resolutions) : listed;
    // The setter's answer counts too: with the resolution switched off it returns false, and a
    // difference in size leads to no mode request or save.
    bool hasChanged = index != appliedSettings.resolutionIndex && SetResolution_Internal(index);
    if (Window::IsFullScreen() != appliedSettings.fullscreen)
        hasChanged |= SetFullscreen_Internal(Window::IsFullScreen());
    if (hasChanged) ApplyDisplayBuffer();
    return hasChanged;
}

// Reading.

bool SettingsRunner::GetPostProcessingEffect(PostProcessingEffect effect) const {
    return SlotOf(appliedSettings.postProcessingEffect, static_cast<int>(effect));
}
bool SettingsRunner::GetRendererFeature(int index) const { return SlotOf(appliedSettings.rendererFeatures, index); }
float SettingsRunner::GetAudioMixerVolume(int id) const { return SlotOf(appliedSettings.audioMixerVolume, id); }
float SettingsRunner::GetCustomFloat(int id) const { return SlotOf(appliedSettings.customFloat, id); }
bool SettingsRunner::GetCustomBoolean(int id) const { return SlotOf(appliedSettings.customBoolean, id); }
int SettingsRunner::GetCustomInteger(int id) const { return SlotOf(appliedSettings.customInteger, id); }

SettingsRunner::Options SettingsRunner::GetDropdownFpsOptions() const {
    Options options;
    // The position of a text is the index that SetFps expects, so no option may be skipped here.
    for (int fps : fpsOptions) options.push_back(fps == kNoLimit ? "Unlimited FPS" : fmt::format("{} FPS", fps));
    return options;
}

SettingsRunner::Options SettingsRunner::GetDropdownResolutionOptions() const {
    Options options;
    for (Vec2i size : m_Resolutions) options.push_back(fmt::format("{}x{}", size.x, size.y));
    return options;
}

SettingsRunner::Options SettingsRunner::GetDropdownRefreshRateOptions(int resolutionIndex,
                                                                      FullScreenMode fullScreenMode) const {
    const bool isWindowed = fullScreenMode == FullScreenMode::Windowed;
    Options options;
    // A window shares the desktop's rate, so it offers just the fallback. In full screen the rows
    // run opposite to the refresh rate index: with three rates, row 2 is index 0.
    for (int rate : isWindowed ? std::vector{supportedRefreshRateFallback} : RefreshRatesOf(resolutionIndex)) {
        options.push_back(fmt::format("{} Hz", rate));
    }
    return options;
}

SettingsRunner::Options SettingsRunner::GetDropdownAntiAliasingOptions() {
    // Row order follows the shift in SetAntiAliasing_Internal: row 3 is 1 << 3, or 8 samples.
    return {"Disabled", "2x MSAA", "4x MSAA", "8x MSAA"};
}

SettingsRunner::Options SettingsRunner::GetDropdownShadowModeOptions() {
    return {"No shadows", "Hard shadows", "Soft shadows"};
}

SettingsRunner::Options SettingsRunner::GetDropdownShadowDistanceOptions() {
    return {"Low", "Medium", "High", "Ultra"};
}

SettingsRunner::Options SettingsRunner::GetDropdownShadowResolutionOptions() {
    // The same four labels fit both tables: Low is a distance of 10 or a map of 512, Ultra is 150
    // or 4096.
    return GetDropdownShadowDistanceOptions();
}

SettingsRunner::Options SettingsRunner::GetDropdownTextureResolutionOptions() {
    return {"Full Resolution", "Half Resolution", "Quarter Resolution", "Eighth Resolution"};
}
