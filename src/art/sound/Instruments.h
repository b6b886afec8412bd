/*
 * Defines the instruments that the effects and the music hand to Track::Note. Each one lists its
 * partials as a multiple of the note's pitch, a level and a ringing time, followed by two values
 * for the note as a whole.
 */
#pragma once

#include "art/sound/Track.h"

namespace art::instruments {

inline const Instrument kMarimba{{{1, 1, 0.32f}, {4, 0.22f, 0.07f}, {9.9f, 0.05f, 0.02f}}, 0.002f, 0.25f};
inline const Instrument kVibes{
    {{1, 1, 1.1f}, {1.003f, 0.3f, 1.3f}, {4, 0.16f, 0.25f}, {10, 0.03f, 0.05f}}, 0.003f, 0.4f};
inline const Instrument kMusicBox{{{1, 1, 0.9f}, {2, 0.12f, 0.5f}, {5.4f, 0.07f, 0.1f}}, 0.002f, 0.8f};
inline const Instrument kElectricPiano{
    {{1, 1, 1.3f}, {2, 0.32f, 0.7f}, {3, 0.1f, 0.35f}, {7, 0.03f, 0.06f}}, 0.005f, 0.18f};
inline const Instrument kGuitar{
    {{1, 1, 0.8f}, {2, 0.5f, 0.45f}, {3, 0.24f, 0.25f}, {4, 0.1f, 0.15f}, {5, 0.05f, 0.08f}}, 0.004f, 0.35f};
inline const Instrument kBass{{{1, 1, 1.0f}, {2, 0.5f, 0.5f}, {3, 0.2f, 0.25f}, {4, 0.06f, 0.1f}}, 0.008f, 0.09f};
// The first two partials straddle the pitch and beat slowly against each other: for a 440 Hz note
// they lie at 439.12 and 440.88, about 1.8 beats a second.
inline const Instrument kPad{{{0.998f, 0.6f, 9}, {1.002f, 0.6f, 9}, {2.001f, 0.16f, 6}}, 0.9f, 1.2f};

inline const Instrument kChime{{{1, 1, 0.22f}, {2, 0.3f, 0.12f}, {3.01f, 0.12f, 0.06f}}, 0.001f, 0.2f};
inline const Instrument kTillBell{
    {{1, 1, 0.3f}, {1.006f, 0.6f, 0.34f}, {2.32f, 0.5f, 0.18f}, {4.25f, 0.25f, 0.08f}}, 0.0005f, 0.2f};
inline const Instrument kCoin{{{1, 1, 0.05f}, {1.47f, 0.7f, 0.04f}, {2.09f, 0.5f, 0.03f}}, 0.0003f, 0.03f};
// The long ringing time keeps the tone level over beeps of about a tenth of a second.
inline const Instrument kBeeper{{{1, 1, 9}, {3, 0.12f, 9}}, 0.003f, 0.012f};
inline const Instrument kWood{
    {{1, 1, 0.045f}, {1.83f, 0.7f, 0.03f}, {3.1f, 0.45f, 0.018f}, {5.7f, 0.2f, 0.008f}}, 0.0008f, 0.03f};
inline const Instrument kCardboard{{{1, 1, 0.03f}, {1.5f, 0.8f, 0.022f}, {2.3f, 0.6f, 0.014f}}, 0.002f, 0.03f};
inline const Instrument kPlastic{{{1, 1, 0.01f}, {2.4f, 0.5f, 0.005f}}, 0.0004f, 0.01f};

}  // namespace art::instruments
