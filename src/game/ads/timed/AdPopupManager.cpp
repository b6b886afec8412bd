/*
 * Shows the reward button on a timer, pulses it while it is up and fades it out again. `Update`
 * runs one clock from hiding to hiding: with the defaults the button comes at 20 seconds and goes
 * at 30, and `HideRewardButton` sets the clock back to 0. A click takes the same way out, so the
 * next wait starts from the click.
 */
#include "game/ads/timed/AdPopupManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/WidgetGroup.h"

namespace {

constexpr float kAppearSeconds = 0.5f;
constexpr float kVanishSeconds = 0.3f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kPulseScale = 1.1f;

}  // namespace

void AdPopupManager::WhenStarted() {
    if (!rewardButton) return Log::Warning("Reward Button not assigned!");
    canvasGroup = rewardButton->GetOrAdd<WidgetGroup>();
    canvasGroup->opacity = 0;
    rewardButton->SetActive(false);
}

void AdPopupManager::Update() {
    if (!rewardButton) return;
    timer += Time::Delta();
    if (!isButtonVisible && timer >= interval) ShowRewardButton();
    if (isButtonVisible && timer >= interval + visibleDuration) HideRewardButton();
}

void AdPopupManager::ShowRewardButton() {
    Node& button = *rewardButton;
    // A fade-out still under way would otherwise switch the button off at its end.
    Tween::KillAll(button);
    button.SetActive(true);
    FadeTo(1, kAppearSeconds);
    button.SetLocalScale(0);
    Tween::Scale(button, 1, kAppearSeconds).SetEase(Ease::OutBack).OnComplete([&button] {
        Tween::Scale(button, kPulseScale, kPulseSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    });
    isButtonVisible = true;
    Log::Info("2x Reward button shown!");
}

void AdPopupManager::HideRewardButton() {
    Node& button = *rewardButton;
    // The pulse has no end of its own.
    Tween::KillAll(button);
    FadeTo(0, kVanishSeconds).OnComplete([&button] { button.SetActive(false); });
    button.SetLocalScale(1);
    isButtonVisible = false;
    timer = 0;
    Log::Info("2x Reward button hidden.");
}

void AdPopupManager::OnDoubleRewardClicked() {
    Log::Info("2x Reward Collected!");
    HideRewardButton();
}

Tween AdPopupManager::FadeTo(float opacity, float seconds) {
    // Starting from the present opacity lets a button hidden halfway through its appearance fade
    // without a jump.
    return Tween::To(*rewardButton, canvasGroup->opacity, opacity, seconds,
                     [group = canvasGroup](float value) { group->opacity = value; });
}
