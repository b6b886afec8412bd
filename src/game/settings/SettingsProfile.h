#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class AntiAliasing { Disabled, MSAA_2x, MSAA_4x, MSAA_8x };
enum class ShadowDistance { Low, Medium, High, Ultra };
enum class ShadowResolution { Low, Medium, High, Ultra };
enum class TextureResolution { Full, Half, Quarter, Eighth };
enum class FullScreenMode { ExclusiveFullScreen = 0, Windowed = 3 };

enum class PostProcessingEffect {
    Bloom,
    ChromaticAberration,
    DepthOfField,
    FilmGrain,
    LensDistortion,
    MotionBlur,
    PaniniProjection,
    Vignette,
    AutoExposure,
    ScreenSpaceReflections,
    AmbientOcclusion,
};

// Every setting of the player: graphics choices as indices into option lists, and numbered slots for the game's own.
struct SettingsProfile {
    // In a scope of its own, as the renderer's lights have a ShadowMode too.
    enum class ShadowMode { NoShadows, HardShadows, SoftShadows };

    static constexpr int kLastOption = 9999;
    static constexpr int kEffectCount = static_cast<int>(PostProcessingEffect::AmbientOcclusion) + 1;
    static constexpr int MAX_RENDERER_FEATURES = 30;
    static constexpr int MAX_AUDIO_MIXERS = 10;
    static constexpr int MAX_CUSTOM_BOOLEAN = 10;
    static constexpr int MAX_CUSTOM_FLOAT = 10;
    static constexpr int MAX_CUSTOM_INTEGER = 10;

    SettingsProfile();

    int fpsIndex = kLastOption;
    int resolutionIndex = kLastOption;
    int refreshRateIndex = 0;  // counted from the highest
    int antiAliasingIndex = kLastOption;
    int shadowModeIndex = kLastOption;
    int shadowDistanceIndex = kLastOption;
    int shadowResolutionIndex = kLastOption;
    int textureResolutionIndex = 0;
    float brightness = 0.5f;
    bool fullscreen = true;
    bool vsync = false;
    bool postProcessing = true;
    std::array<bool, kEffectCount> postProcessingEffect;
    std::array<bool, MAX_RENDERER_FEATURES> rendererFeatures;
    float masterVolume = 1;
    std::array<float, MAX_AUDIO_MIXERS> audioMixerVolume;
    std::array<bool, MAX_CUSTOM_BOOLEAN> customBoolean{};
    std::array<float, MAX_CUSTOM_FLOAT> customFloat{};
    std::array<int, MAX_CUSTOM_INTEGER> customInteger{};

    // Whether both look the same, which is how a profile is matched with a quality preset.
    bool CompareGraphicQuality(const SettingsProfile& other) const;
    FullScreenMode GetFullScreenMode() const {
        return fullscreen ? FullScreenMode::ExclusiveFullScreen : FullScreenMode::Windowed;
    }

    std::string ToJson() const;
    // Missing members, and arrays of the wrong length, keep the constructor's values. Unreadable text gives nothing.
    static std::optional<SettingsProfile> FromJson(std::string_view text);

    bool operator==(const SettingsProfile&) const = default;
};
