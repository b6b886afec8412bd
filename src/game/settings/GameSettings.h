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

SettingsProfile ShippedProfile();
// From low to ultra.
std::vector<SettingsProfile> QualityPresets();

// Copies the applied slots into the game manager, the sound and the input, and announces it on the bus.
void ApplyCustomSettings();

}  // namespace GameSettings
