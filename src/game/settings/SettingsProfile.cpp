/*
 * Writes a settings profile as JSON, reads it back and compares the graphics of two profiles. One
 * list of names and fields drives both saving and loading, so the two cannot drift apart. Loading
 * starts from the constructor's values and replaces what the text supplies. Members that are
 * absent keep their defaults, whereas a single value of the wrong type rejects the whole text.
 */
#include "game/settings/SettingsProfile.h"

#include "engine/core/JsonNesting.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Works on const profiles for saving and on mutable ones for loading. A field missing here is
// neither saved nor loaded, and renaming a key makes older texts fall back to the default for it.
void ForEachField(auto& profile, auto visit) {
    visit("fpsIndex", profile.fpsIndex);
    visit("resolutionIndex", profile.resolutionIndex);
    visit("refreshRateIndex", profile.refreshRateIndex);
    visit("antiAliasingIndex", profile.antiAliasingIndex);
    visit("shadowModeIndex", profile.shadowModeIndex);
    visit("shadowDistanceIndex", profile.shadowDistanceIndex);
    visit("shadowResolutionIndex", profile.shadowResolutionIndex);
    visit("textureResolutionIndex", profile.textureResolutionIndex);
    visit("brightness", profile.brightness);
    visit("fullscreen", profile.fullscreen);
    visit("vsync", profile.vsync);
    visit("postProcessing", profile.postProcessing);
    visit("postProcessingEffect", profile.postProcessingEffect);
    visit("rendererFeatures", profile.rendererFeatures);
    visit("masterVolume", profile.masterVolume);
    visit("audioMixerVolume", profile.audioMixerVolume);
    visit("customBoolean", profile.customBoolean);
    visit("customFloat", profile.customFloat);
    visit("customInteger", profile.customInteger);
}

// Each reader answers whether the member was of its type.
bool Read(const Json& json, bool& value) {
    if (json.is_boolean()) value = json.get<bool>();
    return json.is_boolean();
}

// Serves int and float; a bool takes the overload above, as a non-template wins an equal match.
template <class Number>
bool Read(const Json& json, Number& value) {
    if (!json.is_number()) return false;
    using Limits = std::numeric_limits<Number>;
    // Limits the number first, since casting a double outside the target's range is undefined. For
    // an int, 1e12 becomes 2147483647 and 2.7 becomes 2.
    value = static_cast<Number>(std::clamp<double>(json.get<double>(), Limits::lowest(), Limits::max()));
    return true;
}

template <class T, size_t Length>
bool Read(const Json& json, std::array<T, Length>& values) {
    // Answers true without touching the values, so a change to an array's size costs only that
    // array and not the whole profile.
    if (!json.is_array() || json.size() != Length) return true;
    for (size_t i = 0; i < Length; ++i) {
        // In an array of the right length, one element of the wrong type makes the profile
        // unreadable.
        if (!Read(json[i], values[i])) return false;
    }
    return true;
}

}  // namespace

SettingsProfile::SettingsProfile() {
    // These three arrays have no initializer in the struct, so they would hold indeterminate
    // values without this.
    postProcessingEffect.fill(true);
    rendererFeatures.fill(true);
    audioMixerVolume.fill(1);
}

// Frame rate, resolution, brightness and the like are left out, so changing them does not turn a
// preset into "Custom".
bool SettingsProfile::CompareGraphicQuality(const SettingsProfile& other) const {
    return antiAliasingIndex == other.antiAliasingIndex && shadowModeIndex == other.shadowModeIndex &&
           shadowDistanceIndex == other.shadowDistanceIndex && shadowResolutionIndex == other.shadowResolutionIndex &&
           textureResolutionIndex == other.textureResolutionIndex && postProcessing == other.postProcessing &&
           postProcessingEffect == other.postProcessingEffect && rendererFeatures == other.rendererFeatures;
}

std::string SettingsProfile::ToJson() const {
    Json json;
    ForEachField(*this, [&json](const char* name, const auto& value) { json[name] = value; });
    return json.dump();
}

std::optional<SettingsProfile> SettingsProfile::FromJson(std::string_view text) {
    // Text that is nested too deep becomes a null value, and the false argument makes a syntax
    // error return a discarded value instead of throwing. Neither is an object, so both end at the
    // next line.
    const Json json = JsonNesting::IsTooDeep(text) ? Json() : Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    SettingsProfile profile;
    bool isReadable = true;
    ForEachField(profile, [&](const char* name, auto& value) {
        // An absent member is fine, but "vsync": 1 is a number where a bool belongs and clears the
        // flag for good.
        if (json.contains(name) && !Read(json[name], value)) isReadable = false;
    });
    if (!isReadable) return std::nullopt;
    return profile;
}
