/*
 * Counts play time down and, at zero, asks for an ad and starts a cool-down that resets the count.
 * While `IsCounting` says no, the countdown stands still and keeps its value. `IsInCoolDown` stops
 * `Update` from asking again each frame while `tempTime` is still at or below 0.
 */
#include "game/ads/timed/DoTimer.h"

#include "engine/platform/Window.h"
#include "engine/scene/Time.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsManager.h"

namespace AdKit {
namespace {

constexpr float kPromptSeconds = 3;
constexpr float kSecondsPastPrompt = 3.1f;

}  // namespace

void DoTimer::WhenCreated() {
    Register();
    ResetTimer();
}

void DoTimer::getTimeFromJson(float timee, float coolDownTime) {
    // The old period stays in place. A later period other than 0 restarts the count but does not
    // clear `Stop`.
    if (timee == 0) return StopTimer();
    CoolDownTime = coolDownTime;
    tempTime = TimeToEnd = timee;
}

bool DoTimer::IsCounting() const {
    if (Stop || !Adds::AreOn() || Adds::Instance->Ads == Adds::AdsPercentage::P50) return false;
    if (!DebugMode && AddsCalling::IsInFirstScene()) return false;
    return !IsInCoolDown && !IsAdPlaying && Window::HasFocus();
}

void DoTimer::Update() {
    if (!IsCounting()) return;
    tempTime -= Time::Delta();
    if (tempTime > 0) return;
    // Before the cool-down, which would refuse it.
    AddsCalling::Instance->ShowAdsWithADLoading(kPromptSeconds, false);
    AdsManager::Analytics("Timer_Ad");
    StartRoutine(CoolDown());
}

Routine DoTimer::CoolDown() {
    IsInCoolDown = true;
    // After the 3 second prompt this leaves 0.1 seconds for `IsAdPlaying` to be set before the
    // loop looks at it.
    co_await Seconds(kSecondsPastPrompt);
    while (IsAdPlaying) co_await NextFrame();
    co_await Seconds(CoolDownTime);
    IsInCoolDown = false;
    ResetTimer();
}

}  // namespace AdKit
