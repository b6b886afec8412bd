/*
 * Looks a sound up by exact name in the effect and music tables and wraps its recipe in a clip
 * that renders on demand.
 */
#include "art/sound/Sounds.h"

#include <cmath>

#include "art/sound/Track.h"

namespace art {
namespace {

AudioClip ToClip(const SoundRecipe& recipe) {
    const int sampleCount = static_cast<int>(std::lround(static_cast<double>(recipe.seconds) * kSampleRate));
    // Captures the recipe by value because the clip may call this long after ToClip has returned.
    auto render = [recipe, sampleCount] {
        Track track(sampleCount, recipe.channels, recipe.isLoop);
        recipe.compose(track);
        return track.Finish(recipe.peak);
    };
    return {std::string(recipe.name), kSampleRate, recipe.channels, sampleCount, render};
}

}  // namespace

std::optional<AudioClip> MakeSound(std::string_view name) {
    for (std::span<const SoundRecipe> recipes : {EffectRecipes(), MusicRecipes()}) {
        for (const SoundRecipe& recipe : recipes) {
            if (recipe.name == name) return ToClip(recipe);
        }
    }
    return std::nullopt;
}

}  // namespace art
