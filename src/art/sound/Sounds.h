#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace art {

class Track;

struct SoundRecipe {
    std::string_view name;
    float seconds;
    float peak;
    void (*compose)(Track&);
    bool isLoop = false;
    int channels = 1;
};

std::span<const SoundRecipe> EffectRecipes();
std::span<const SoundRecipe> MusicRecipes();

// The game's clip provider. It costs next to nothing: the clip is synthesised when it is first heard.
std::optional<AudioClip> MakeSound(std::string_view name);

}  // namespace art
