/*
 * Composes the two background tunes from tables of bars, each bar holding a chord and a line of
 * melody as text. For each bar a Pulse turns eighth-note steps into seconds, and the melody,
 * chords, bass and rhythm are all placed through it, so they stay together. The clip lengths are
 * computed from the same tables and bar durations. Both tunes are two-channel loops.
 */
#include "art/sound/Instruments.h"
#include "art/sound/Sounds.h"

namespace art {
namespace {

using namespace instruments;

constexpr int kEighthsInBar = 8;

struct Chord {
    std::string_view root;
    std::string_view fifth;
    // Note names separated by spaces, lowest first. Strum takes any number of them, but the night
    // tune's picking pattern indexes up to 3, so a chord used there needs at least four.
    std::string_view voicing;
};

// The melody is eight eighths: a note, "-" to hold it, or "." to rest.
struct Bar {
    Chord chord;
    // Must split into at least eight words, because PlayMelody indexes all eight steps unchecked.
    // A hold cannot cross into the next bar: a "-" in first place is simply skipped.
    std::string_view melody;
};

constexpr Chord kC{"C2", "G2", "E3 G3 B3 E4"};
constexpr Chord kC7{"C2", "G2", "E3 G3 Bb3 D4"};
constexpr Chord kDm{"D2", "A2", "F3 A3 C4 E4"};
constexpr Chord kEm{"E2", "B2", "G3 B3 D4 E4"};
constexpr Chord kF{"F2", "C3", "F3 A3 C4 E4"};
constexpr Chord kFm{"F2", "C3", "F3 Ab3 C4 D4"};
constexpr Chord kG{"G2", "D2", "F3 G3 B3 D4"};
constexpr Chord kGm{"G2", "D2", "F3 Bb3 D4 F4"};
constexpr Chord kAm{"A2", "E2", "E3 G3 C4 E4"};
constexpr Chord kA7{"A2", "E2", "E3 G3 C#4 E4"};
constexpr Chord kBb{"Bb1", "F2", "F3 A3 D4 F4"};

// clang-format off
constexpr Bar kDayTune[] = {
    {kC,  "E5 -  G5 E5 -  D5 C5 - "}, {kAm, "E5 -  -  -  .  A4 C5 D5"},
    {kDm, "F5 -  A5 F5 -  E5 D5 - "}, {kG,  "D5 -  -  -  .  G4 B4 D5"},
    {kEm, "G5 -  B5 G5 -  E5 D5 - "}, {kA7, "E5 -  C#5 - A4 -  G5 - "},
    {kDm, "F5 -  E5 D5 -  A4 C5 - "}, {kG,  "B4 -  D5 -  -  -  .  . "},

    {kC,  "E5 -  G5 E5 -  D5 C5 - "}, {kC7, "G5 -  -  -  .  E5 G5 Bb5"},
    {kF,  "A5 -  C6 A5 -  G5 F5 - "}, {kFm, "Ab5 - -  G5 F5 -  D5 - "},
    {kEm, "G5 -  E5 -  .  B4 D5 E5"}, {kAm, "C5 -  E5 -  A5 -  G5 - "},
    {kG,  "F5 -  D5 -  B4 -  D5 - "}, {kC,  "C5 -  -  -  -  -  .  . "},

    {kF,  ".  .  A4 C5 E5 -  -  - "}, {kG,  "D5 -  -  B4 G4 -  -  - "},
    {kEm, ".  .  B4 D5 G5 -  -  - "}, {kAm, "E5 -  -  C5 A4 -  -  - "},
    {kDm, ".  .  D5 F5 A5 -  G5 F5"}, {kEm, "G5 -  -  E5 B4 -  D5 - "},
    {kF,  "C5 -  F5 -  A5 -  C6 - "}, {kG,  "B5 -  -  -  G5 -  F5 - "},

    {kC,  "E5 -  G5 E5 -  D5 C5 - "}, {kAm, "E5 -  -  G5 A5 -  G5 E5"},
    {kF,  "A5 -  -  F5 C5 -  E5 - "}, {kFm, "D5 -  -  -  .  C5 D5 F5"},
    {kEm, "E5 -  G5 -  B5 -  G5 - "}, {kDm, "A5 -  F5 -  E5 -  D5 - "},
    {kC,  "C5 -  -  -  -  -  .  . "}, {kG,  ".  .  .  .  .  G4 B4 D5"},
};

constexpr Bar kNightTune[] = {
    {kF,  "A5 -  -  -  C6 -  A5 - "}, {kAm, "G5 -  -  -  E5 -  -  - "},
    {kBb, "F5 -  -  G5 A5 -  D5 - "}, {kC7, "E5 -  -  -  -  -  .  . "},
    {kDm, "F5 -  -  -  A5 -  F5 - "}, {kAm, "E5 -  -  -  C5 -  -  - "},
    {kGm, "D5 -  -  F5 Bb5 - A5 - "}, {kC7, "G5 -  -  -  -  -  .  . "},

    {kBb, "D6 -  -  -  C6 -  A5 - "}, {kAm, "C6 -  -  -  G5 -  -  - "},
    {kGm, "Bb5 - -  A5 G5 -  D5 - "}, {kF,  "A5 -  -  -  -  -  .  . "},
    {kBb, ".  .  F5 A5 D6 -  -  - "}, {kDm, "C6 -  A5 -  F5 -  -  - "},
    {kGm, "G5 -  -  -  D5 -  F5 - "}, {kC7, "E5 -  -  -  G5 -  -  - "},

    {kF,  "A5 -  -  -  C6 -  A5 - "}, {kAm, "G5 -  -  -  E5 -  C5 - "},
    {kBb, "D5 -  -  F5 A5 -  -  - "}, {kDm, "F5 -  -  -  E5 -  D5 - "},
    {kGm, "D5 -  -  -  Bb5 - A5 - "}, {kC7, "G5 -  -  -  E5 -  -  - "},
    {kF,  "F5 -  -  -  -  -  -  - "}, {kC7, ".  .  .  .  .  .  .  . "},
};
// clang-format on

constexpr float kDayBar = 2.5f;
constexpr float kNightBar = 3.5f;

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(' '); start != text.npos;) {
        const size_t end = text.find(' ', start);
        // For the last word `end` is npos; substr then takes the rest of the text, and the next
        // search returns npos and ends the loop. The views point into the caller's text, which
        // must outlive them.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

// Where the eighths of one bar fall; swing holds every second one back.
struct Pulse {
    float start;
    float eighth;
    float swing;

    // Odd steps come late by `swing` of an eighth. With the day tune's 0.3125 s eighth and 0.22
    // swing, step 1 falls at 0.381 s instead of 0.3125, while step 2 stays at 0.625. Step 8 is
    // even, so it lands exactly on the next bar.
    float At(int step) const { return start + (step + (step % 2) * swing) * eighth; }
};

void PlayMelody(Track& track, const Pulse& pulse, std::string_view melody, const Instrument& instrument, float gain) {
    const std::vector<std::string_view> steps = Words(melody);
    for (int step = 0; step < kEighthsInBar; ++step) {
        if (steps[step] == "-" || steps[step] == ".") continue;
        // Finds the step after the last hold. "E5 - - - . A4 C5 D5" gives end = 4 for the E5, so
        // it lasts four eighths; the rest stops it.
        int end = step + 1;
        while (end < kEighthsInBar && steps[end] == "-") ++end;
        track.Note(instrument, pulse.At(step), pulse.At(end) - pulse.At(step), Pitch(steps[step]),
                   gain * track.Vary(0.85f, 1), 0.15f);
    }
}

void Strum(Track& track, const Instrument& instrument, const Chord& chord, float start, float length, float gain) {
    constexpr float kStringGap = 0.012f;
    for (std::string_view note : Words(chord.voicing)) {
        track.Note(instrument, start, length, Pitch(note), gain, -0.3f);
        // Each note starts a little after the one before, like a hand crossing strings; the fourth
        // comes 0.036 s late.
        start += kStringGap;
    }
}

void PlayBrushes(Track& track, const Pulse& pulse) {
    for (int step = 0; step < kEighthsInBar; ++step) {
        track.Noise(pulse.At(step), 0.07f, {7500, 8500, 1.5f, 0.25f}, step % 2 ? 0.028f : 0.045f, 0.45f);
    }
    for (int step : {0, 4}) track.Glide(pulse.At(step), 0.13f, 105, 48, 0.3f);
    for (int step : {2, 6}) track.Note(kWood, pulse.At(step), 0.08f, 620, 0.045f, -0.2f);
}

void ComposeDay(Track& track) {
    constexpr int kBarsInVerse = 8;
    constexpr int kBridge = 2;
    int index = 0;
    for (const Bar& bar : kDayTune) {
        const Pulse pulse{index * kDayBar, kDayBar / kEighthsInBar, 0.22f};
        // Index 2 counts from zero, so the bridge is bars 16 to 23, the third block of the table.
        // The increment has to come after `pulse` has used the index.
        const bool isBridge = index++ / kBarsInVerse == kBridge;
        PlayMelody(track, pulse, bar.melody, isBridge ? kVibes : kMarimba, isBridge ? 0.36f : 0.55f);
        Strum(track, kElectricPiano, bar.chord, pulse.At(0), pulse.eighth * 2.4f, 0.13f);
        // Step 3 swings to 3.22 eighths, after the first chord's 2.4 have run out, and this one
        // ends at 6.72, inside the bar.
        Strum(track, kElectricPiano, bar.chord, pulse.At(3), pulse.eighth * 3.5f, 0.1f);
        track.Note(kBass, pulse.At(0), pulse.eighth * 2.7f, Pitch(bar.chord.root), 0.36f);
        track.Note(kBass, pulse.At(4), pulse.eighth * 2.2f, Pitch(bar.chord.fifth), 0.3f);
        track.Note(kBass, pulse.At(7), pulse.eighth * 0.5f, Pitch(bar.chord.root), 0.22f);
        PlayBrushes(track, pulse);
    }
    track.Reverb(0.3f);
}

void ComposeNight(Track& track) {
    // Indexes into the chord's voicing: up through its four notes and back, one for each eighth.
    // Each note lasts 1.3 eighths and so rings into the next.
    constexpr int kPicking[kEighthsInBar] = {0, 1, 2, 3, 2, 1, 2, 1};
    int index = 0;
    for (const Bar& bar : kNightTune) {
        const Pulse pulse{index++ * kNightBar, kNightBar / kEighthsInBar, 0};
        const std::vector<std::string_view> strings = Words(bar.chord.voicing);
        PlayMelody(track, pulse, bar.melody, kMusicBox, 0.36f);
        Strum(track, kPad, bar.chord, pulse.start, kNightBar - 0.5f, 0.045f);
        for (int step = 0; step < kEighthsInBar; ++step) {
            track.Note(kGuitar, pulse.At(step), pulse.eighth * 1.3f, Pitch(strings[kPicking[step]]),
                       track.Vary(0.1f, 0.14f), 0.35f);
        }
        track.Note(kBass, pulse.At(0), pulse.eighth * 5.5f, Pitch(bar.chord.root), 0.32f);
        track.Note(kBass, pulse.At(6), pulse.eighth * 1.7f, Pitch(bar.chord.fifth), 0.2f);
    }
    track.Reverb(0.55f);
}

// Lengths follow the tables: 32 bars of 2.5 s make 80 s, and 24 of 3.5 s make 84 s. Adding a bar
// lengthens its clip without a change here.
constexpr SoundRecipe kMusic[] = {
    {"BGM_DAY", std::size(kDayTune) * kDayBar, 0.85f, ComposeDay, true, 2},
    {"BGM_NIGHT", std::size(kNightTune) * kNightBar, 0.7f, ComposeNight, true, 2},
};

}  // namespace

std::span<const SoundRecipe> MusicRecipes() { return kMusic; }

}  // namespace art
