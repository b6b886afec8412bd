/*
 * Renders the effects and the music and measures the raw samples. The checks cover loudness,
 * headroom and the ends of each clip, where a sudden jump would be heard as a click. A second test
 * covers the length of the music and the answer to an unknown name.
 */
#include "art/sound/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

std::vector<art::SoundRecipe> AllRecipes() {
    std::vector<art::SoundRecipe> all(art::EffectRecipes().begin(), art::EffectRecipes().end());
    all.insert(all.end(), art::MusicRecipes().begin(), art::MusicRecipes().end());
    return all;
}

// The largest step between neighbouring samples of the first channel.
float LargestStep(const std::vector<float>& samples, size_t from, size_t to, int channels) {
    float largest = 0;
    // Channels are interleaved, so a stride of one frame stays on one channel. Starting a frame
    // after from keeps the look back inside the range, and from must be the start of a frame.
    for (size_t i = from + channels; i < to; i += channels)
        largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
    return largest;
}

TEST(Sounds, NoClipIsSilentOrClipsOrClicksAtItsEnds) {
    for (const art::SoundRecipe& recipe : AllRecipes()) {
        SCOPED_TRACE(recipe.name);
        const AudioClip clip = art::MakeSound(recipe.name).value();
        const std::vector<float> samples = clip.render();
        ASSERT_EQ(samples.size(), size_t(clip.sampleCount) * clip.channels);

        double energy = 0;
        for (float sample : samples) energy += sample * sample;
        // The root mean square shows that a clip is loud enough overall, where a single peak would
        // not.
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.015);
        EXPECT_LT(std::ranges::max(samples), 0.9f);
        EXPECT_GT(std::ranges::min(samples), -0.9f);

        const float first = samples.front();
        // The first channel's sample in the last frame, to match samples.front().
        const float last = samples[samples.size() - clip.channels];
        if (recipe.isLoop) {
            // A loop runs from its last sample straight into its first, so that step may be no
            // larger than those in the last 2000 samples. The clip must have at least that many. A
            // clip that doesn't loop has to begin and end near zero instead.
            const float usualStep = LargestStep(samples, samples.size() - 2000, samples.size(), clip.channels);
            EXPECT_LE(std::abs(first - last), usualStep + 0.001f);
        } else {
            EXPECT_NEAR(first, 0, 0.002f);
            EXPECT_NEAR(last, 0, 0.002f);
        }
    }
}

TEST(Sounds, MusicLastsAMinuteAndUnknownNamesGiveNothing) {
    EXPECT_GE(art::MakeSound("BGM_DAY").value().Length(), 60);
    EXPECT_GE(art::MakeSound("BGM_NIGHT").value().Length(), 60);
    EXPECT_FALSE(art::MakeSound("SFX_Nothing"));
}

}  // namespace
