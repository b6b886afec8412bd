/*
 * Builds the game's short sound effects by layering notes, noise, glides and crackles on a Track.
 * Each effect is a function that places its layers by start time and length in seconds, and a few
 * helpers supply patterns that several effects share. The table at the end ties each function to a
 * clip name, duration and peak level, and marks the ones that loop. The functions keep no state of
 * their own; what they produce goes into the Track they are handed.
 */
#include <initializer_list>

#include "art/sound/Instruments.h"
#include "art/sound/Sounds.h"

namespace art {
namespace {

using namespace instruments;

void Arpeggio(Track& track, const Instrument& instrument, float start, float step,
              std::initializer_list<std::string_view> notes, float gain = 1) {
    for (std::string_view note : notes) {
        track.Note(instrument, start, 0.5f, Pitch(note), gain);
        start += step;
    }
}

void Coins(Track& track, float start, float length, int count, float gain) {
    for (int i = 0; i < count; ++i) {
        // Each coin has its own slot and lands somewhere in the first 0.7 of it, so the coins are
        // uneven yet never bunch up. With 7 coins in 0.22 s a slot is about 0.031 s, and the last
        // starts by 0.211 s.
        const float at = start + length * (i + track.Vary(0, 0.7f)) / count;
        const float hertz = track.Vary(3300, 5200);
        track.Note(kCoin, at, 0.2f, hertz, gain * track.Vary(0.5f, 1));
    }
}

void Sparkle(Track& track, float start, float length, int count, float gain) {
    constexpr std::string_view kNotes[] = {"C7", "G7", "E7", "A7", "D7", "C8", "G7"};
    for (int i = 0; i < count; ++i) {
        // The cast matters: integer division would give 0 for each note and put them all at the
        // start. The gain falls as t grows, so with 7 notes the last has t = 6/7 and 0.4 of the
        // first one's gain.
        const float t = static_cast<float>(i) / count;
        track.Note(kChime, start + t * length, 0.2f, Pitch(kNotes[i % std::size(kNotes)]), gain * (1 - 0.7f * t));
    }
}

void CardboardThump(Track& track, float start, float hertz, float gain) {
    track.Note(kCardboard, start, 0.15f, hertz, gain);
    track.Noise(start, 0.07f, {900, 450, 0.8f}, gain * 0.55f);
}

// All the frequencies derive from hertz, so one argument shifts the whole sound: 2200 puts the
// closing click at 550 Hz and 3300 puts it at 825. The last layer ends at 0.14 s, which the 0.18 s
// recipes have to cover.
void CardSlide(Track& track, float hertz) {
    track.Noise(0, 0.12f, {hertz, hertz * 2, 1.2f, 0.6f}, 0.5f);
    track.Noise(0.1f, 0.03f, {hertz * 0.8f, hertz * 0.6f, 1.5f}, 1);
    track.Note(kPlastic, 0.1f, 0.04f, hertz * 0.25f, 0.6f);
}

void ButtonLightTap(Track& track) {
    track.Note(kWood, 0, 0.07f, 880, 1);
    track.Noise(0, 0.012f, {3500, 2500}, 0.25f);
}

// The menus play this one and the next at about half their pitch.
void Popup(Track& track) {
    track.Glide(0, 0.05f, 900, 1800, 1);
    track.Note(kChime, 0.025f, 0.02f, Pitch("G6"), 0.45f);
}

void Close(Track& track) {
    track.Glide(0, 0.07f, 1700, 750, 1);
    track.Noise(0, 0.05f, {5000, 2000, 1, 0.2f}, 0.12f);
}

void PopupLow(Track& track) {
    track.Glide(0, 0.11f, 230, 620, 1);
    track.Note(kPlastic, 0, 0.03f, 520, 0.3f);
}

void AlbumFlip(Track& track) {
    track.Noise(0, 0.26f, {1400, 3800, 0.8f, 0.55f}, 0.5f);
    track.Crackle(0.02f, 0.2f, 14, 3000, 5000, 0.45f);
    track.Noise(0.23f, 0.09f, {900, 500, 0.9f}, 0.8f);
}

void AlbumOpen(Track& track) {
    track.Crackle(0, 0.16f, 22, 700, 1300, 0.5f);
    track.Noise(0.05f, 0.27f, {600, 2000, 0.8f, 0.6f}, 0.35f);
    CardboardThump(track, 0.3f, 130, 1.3f);
}

void BoxOpen(Track& track) {
    track.Crackle(0, 0.2f, 90, 1300, 2800, 0.55f);  // the tape
    track.Noise(0.14f, 0.2f, {500, 1100, 1.2f, 0.4f}, 0.45f);
    CardboardThump(track, 0.27f, 190, 0.9f);
    CardboardThump(track, 0.36f, 160, 1);
}

void BoxClose(Track& track) {
    track.Noise(0, 0.16f, {1200, 550, 1.2f, 0.6f}, 0.35f);
    CardboardThump(track, 0.12f, 170, 0.8f);
    CardboardThump(track, 0.22f, 120, 1.2f);
}

void OpenCardBox(Track& track) {
    track.Crackle(0, 0.25f, 50, 4000, 6000, 0.4f);  // the shrink wrap
    track.Noise(0.2f, 0.22f, {800, 1800, 1.5f, 0.7f}, 0.4f);
    CardboardThump(track, 0.41f, 280, 0.9f);
    track.Glide(0.41f, 0.06f, 300, 600, 0.5f);
}

void FoilCrinkle(Track& track) { track.Crackle(0, 0.1f, 36, 3200, 6000, 0.6f); }

// The layers overlap so that the tear has no gap: the noise enters at 0.13 s and the dense crackle
// at 0.14, before the first crackle stops at 0.16.
void OpenPack(Track& track) {
    track.Crackle(0, 0.16f, 20, 5000, 6500, 0.5f);
    track.Noise(0.13f, 0.4f, {2200, 6500, 1.4f, 0.65f}, 0.4f);
    track.Crackle(0.14f, 0.35f, 190, 2800, 7500, 0.7f);
    track.Crackle(0.5f, 0.15f, 10, 6500, 5000, 0.35f);
}

void NewCardReveal(Track& track) {
    CardSlide(track, 2600);
    Arpeggio(track, kChime, 0.08f, 0.06f, {"G5", "C6", "E6", "G6", "C7"}, 0.6f);
    Sparkle(track, 0.4f, 0.4f, 7, 0.22f);
    track.Reverb(0.5f);
}

void FinalizeCard(Track& track) {
    track.Noise(0, 0.3f, {900, 6000, 1.5f, 0.85f}, 0.35f);
    // Five notes 0.015 s apart all start within 0.06 s, from 0.25 to 0.31, while the rising noise
    // is still fading out.
    Arpeggio(track, kVibes, 0.25f, 0.015f, {"C4", "G4", "E5", "B5", "D6"}, 0.5f);
    Sparkle(track, 0.3f, 0.7f, 12, 0.28f);
    track.Reverb(0.5f);
}

void CardPress(Track& track) {
    track.Note(kPlastic, 0, 0.03f, 1300, 0.8f);
    track.Note(kBeeper, 0.005f, 0.055f, Pitch("E6"), 0.6f);
}

void CheckoutScan(Track& track) { track.Note(kBeeper, 0, 0.11f, Pitch("C7"), 1); }

// Calls need not follow time order, since each gives its own start: the bell at 0.05 s comes last
// here. The knock and the coins share 0.28 s, just as the slide from 0.03 s runs out at 0.29.
void RegisterOpen(Track& track) {
    track.Note(kPlastic, 0, 0.04f, 900, 1);
    track.Noise(0.03f, 0.26f, {450, 900, 2, 0.7f}, 0.35f);
    track.Crackle(0.04f, 0.22f, 24, 1200, 1700, 0.3f);  // the runners
    track.Note(kWood, 0.28f, 0.15f, 170, 1);
    Coins(track, 0.28f, 0.2f, 6, 0.25f);
    track.Note(kTillBell, 0.05f, 0.6f, Pitch("A6"), 0.3f);
}

void CheckoutDone(Track& track) {
    track.Note(kWood, 0, 0.12f, 210, 1);
    track.Crackle(0, 0.09f, 12, 1800, 2600, 0.8f);
    Coins(track, 0.02f, 0.14f, 4, 0.3f);
    track.Note(kTillBell, 0.12f, 0.95f, Pitch("C7"), 0.8f);
}

void CustomerBuy(Track& track) {
    Coins(track, 0, 0.22f, 7, 0.4f);
    Arpeggio(track, kTillBell, 0.03f, 0.1f, {"G6", "C7"}, 0.55f);
}

void Dispose(Track& track) {
    track.Crackle(0, 0.22f, 60, 2500, 1200, 0.5f);
    track.Glide(0.18f, 0.2f, 150, 65, 1);
    track.Note(kWood, 0.18f, 0.2f, 140, 0.7f);
    track.Note(kWood, 0.34f, 0.12f, 310, 0.3f);  // the lid swings back
}

void Gift(Track& track) {
    Arpeggio(track, kMarimba, 0, 0.09f, {"C5", "E5", "G5", "C6"});
    Arpeggio(track, kChime, 0.4f, 0.01f, {"E6", "G6", "C7"}, 0.55f);
    Sparkle(track, 0.5f, 0.4f, 6, 0.2f);
    track.Reverb(0.4f);
}

void StarJingle(Track& track) {
    Arpeggio(track, kChime, 0, 0.055f, {"E6", "G6", "A6", "C7", "E7", "G7"});
    track.Noise(0, 0.6f, {8000, 10000, 2, 0.3f}, 0.08f);
    track.Reverb(0.6f);
}

void PlaceShelf(Track& track) {
    track.Glide(0, 0.16f, 130, 60, 1);
    track.Note(kWood, 0, 0.2f, 150, 1);
    track.Note(kWood, 0.075f, 0.15f, 205, 0.5f);
    track.Noise(0, 0.06f, {900, 400}, 0.3f);
}

// The two noises overlap from 0.1 to 0.16 s and meet at 1300, where the first ends its rise and
// the second begins its fall, so they pass as one movement. Change that value in both.
void Throw(Track& track) {
    track.Noise(0, 0.16f, {350, 1300, 1.8f, 0.8f}, 1);
    track.Noise(0.1f, 0.24f, {1300, 400, 1.8f, 0.15f}, 1);
}

void WhipSoft(Track& track) { track.Noise(0, 0.16f, {900, 3600, 2, 0.55f}, 1); }

// The step comes from the track's length, so the notes divide a loop evenly and the rhythm holds
// across the repeat. Four notes in 0.28 s start 0.07 s apart and last 0.035 s each. A longer
// recipe therefore slows the ticks down.
void Ticks(Track& track, const Instrument& instrument, std::initializer_list<std::string_view> notes) {
    const float step = track.Length() / notes.size();
    float start = 0;
    for (std::string_view note : notes) {
        track.Note(instrument, start, step * 0.5f, Pitch(note), 1);
        start += step;
    }
}

// Many overlapping puffs make one even hiss with no seam.
void Spray(Track& track) {
    constexpr int kPuffs = 16;
    // In the 1 s loop a puff starts every 0.0625 s and lasts 0.5 s, so about eight sound together.
    // Those from i = 9 on run past the end, so the even join depends on how a looping Track treats
    // the overrun.
    for (int i = 0; i < kPuffs; ++i) track.Noise(track.Length() * i / kPuffs, 0.5f, {6500, 6500, 1.1f, 0.4f}, 1);
}

// Each row gives name, seconds, peak, function, then loop flag and channels if they differ from
// the defaults. The seconds must cover the latest layer: Dispose has a knock from 0.34 to 0.46 s
// and a length of 0.52. Lambdas fit the plain function pointer as long as they capture nothing,
// which is why the pitches are written inside them.
constexpr SoundRecipe kEffects[] = {
    {"SFX_AlbumFlip", 0.35f, 0.4f, AlbumFlip},
    {"SFX_AlbumOpen", 0.5f, 0.5f, AlbumOpen},
    {"SFX_BoxClose", 0.42f, 0.55f, BoxClose},
    {"SFX_BoxOpen", 0.56f, 0.55f, BoxOpen},
    {"SFX_ButtonLightTap", 0.11f, 0.35f, ButtonLightTap},
    {"SFX_CardReveal0", 1.4f, 0.45f, NewCardReveal},
    {"SFX_CardReveal1", 0.18f, 0.4f, [](Track& track) { CardSlide(track, 2200); }},
    {"SFX_CardReveal2", 0.18f, 0.4f, [](Track& track) { CardSlide(track, 2700); }},
    {"SFX_CardReveal3", 0.18f, 0.4f, [](Track& track) { CardSlide(track, 3300); }},
    {"SFX_CheckoutCardPress", 0.1f, 0.25f, CardPress},
    {"SFX_CheckoutDone", 1.3f, 0.5f, CheckoutDone},
    {"SFX_CheckoutRegisterOpen", 0.9f, 0.5f, RegisterOpen},
    {"SFX_CheckoutScan", 0.15f, 0.2f, CheckoutScan},
    {"SFX_Close", 0.09f, 0.3f, Close},
    {"SFX_CustomerBuy", 0.86f, 0.4f, CustomerBuy},
    {"SFX_Dispose", 0.52f, 0.55f, Dispose},
    {"SFX_FinalizeCard", 1.7f, 0.5f, FinalizeCard},
    {"SFX_Gift", 1.5f, 0.45f, Gift},
    {"SFX_OpenCardBox", 0.62f, 0.5f, OpenCardBox},
    {"SFX_FoilCrinkle", 0.15f, 0.4f, FoilCrinkle},
    {"SFX_OpenPack", 0.7f, 0.55f, OpenPack},
    {"SFX_PercStarJingle3", 1.3f, 0.35f, StarJingle},
    {"SFX_PlaceShelf", 0.3f, 0.65f, PlaceShelf},
    {"SFX_Popup2", 0.26f, 0.3f, Popup},
    {"SFX_Popup_Low", 0.13f, 0.4f, PopupLow},
    {"SFX_Throw", 0.36f, 0.45f, Throw},
    {"SFX_WhipSoft", 0.18f, 0.35f, WhipSoft},
    {"SFX_CoinLoop", 0.9f, 0.14f, [](Track& track) { Coins(track, 0, track.Length(), 13, 1); }, true},
    {"SFX_ExpLoop", 0.28f, 0.12f,
     [](Track& track) {
         Ticks(track, kBeeper, {"C6", "E6", "G6", "E6"});
     },
     true},
    {"SFX_GemLoop", 0.4f, 0.14f,
     [](Track& track) {
         Ticks(track, kChime, {"E7", "G7", "C7", "A7"});
     },
     true},
    {"SFX_PointLoop", 0.32f, 0.16f,
     [](Track& track) {
         Ticks(track, kWood, {"G5", "C6", "G5", "D6"});
     },
     true},
    {"SFX_LevelUpLoop", 0.48f, 0.16f,
     [](Track& track) {
         Ticks(track, kMarimba, {"C5", "E5", "G5", "C6", "E6", "G6"});
     },
     true},
    {"SFX_SprayLoop", 1, 0.2f, Spray, true},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const SoundRecipe> EffectRecipes() { return kEffects; }

}  // namespace art
