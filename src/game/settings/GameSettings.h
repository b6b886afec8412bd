#pragma once

#include <vector>

#include "game/settings/SettingsProfile.h"

// What this game makes of a profile's custom slots.
namespace GameSettings {

enum BooleanSlot {
    kShowHints,
    kInvertedLook,
    kCounterLocksMovement,
    kCrosshairOutline,
    kMarkNewCards,
    kAutoNextCard,
    kGamepadDisabled
};
enum IntegerSlot { kKeyboardType = 1, kQualityLevel, kCrosshairColor, kCrosshairShape, kCurrency };
enum FloatSlot { kLookSensitivity, kMusicVolume, kEffectVolume, kFieldOfView, kCrosshairSize };

// What a graphics card draws well: hard shadows from the sun.
SettingsProfile ShippedProfile();
// From low to ultra.
std::vector<SettingsProfile> QualityPresets();
// What a player starts with until they choose. A software renderer pays for the sun's shadows in every frame, so
// there it is the lowest preset, in which furniture and people still stand on their contact shadows.
SettingsProfile NewPlayerProfile(bool isSoftwareRenderer);

// Copies the applied slots into the game manager, the sound and the input, and announces it on the bus.
void ApplyCustomSettings();

}  // namespace GameSettings
