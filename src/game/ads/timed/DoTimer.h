#pragma once

#include "game/ads/FirstInstance.h"

namespace AdKit {

/// Asks for an interstitial after each stretch of play, and then keeps other requests off for a while.
class DoTimer : public FirstInstance<DoTimer> {
public:
    void ResetTimer() { tempTime = TimeToEnd; }
    void StopTimer() { Stop = true; }
    void ResumeTimer() { Stop = false; }
    /// A period of 0 switches the timer off.
    void getTimeFromJson(float timee, float coolDownTime);
    void Debug() { DebugMode = !DebugMode; }

    /// Runs on the splash too.
    bool DebugMode = false;
    float TimeToEnd = 30;
    float CoolDownTime = 0.1f;
    bool Stop = false;
    /// Set by the dispatcher, and cleared when a network reloads.
    bool IsAdPlaying = false;
    bool IsInCoolDown = false;

private:
    void WhenCreated() override;
    void Update() override;
    bool IsCounting() const;
    Routine CoolDown();

    float tempTime = 0;
};

}  // namespace AdKit
