// Writes every clip the game can play to a WAV file, to be heard and measured: sound-dump FOLDER [NAME...]

#include "art/sound/Sounds.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char(value >> (8 * i) & 0xFF));
}

// The very samples that the game gives the sound card, in a file that any player or sox reads.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    const std::vector<int16_t> samples = clip.RenderPcm16();
    const auto dataBytes = uint32_t(samples.size() * 2);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);
    Put(out, uint32_t(clip.channels), 2);
    Put(out, uint32_t(clip.sampleRate), 4);
    Put(out, uint32_t(clip.sampleRate * clip.channels * 2), 4);
    Put(out, uint32_t(clip.channels * 2), 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const int16_t sample : samples) Put(out, uint16_t(sample), 2);
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: sound-dump FOLDER [NAME...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    std::vector<std::string_view> names(argv + 2, argv + argc);
    if (names.empty()) {
        for (auto recipes : {art::EffectRecipes(), art::MusicRecipes()})
            for (const art::SoundRecipe& recipe : recipes) names.push_back(recipe.name);
    }
    int failures = 0;
    for (std::string_view name : names) {
        const std::optional<AudioClip> clip = art::MakeSound(name);
        const bool isWritten = clip && WriteWav(folder / (std::string(name) + ".wav"), *clip);
        if (!isWritten) std::cerr << name << ": " << (clip ? "not written" : "no such clip") << "\n";
        failures += !isWritten;
    }
    return failures == 0 ? 0 : 1;
}
