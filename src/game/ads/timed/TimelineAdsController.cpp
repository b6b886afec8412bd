/*
 * Runs the skip panel over a timeline, with a clock and a jump close to the end. Each call of
 * `IsTimelineBeingPlayed` also runs the hint check: the first one ever shows the hint, and the
 * next, even if it reports the end of the same cutscene, hides it and sets `MissCount` to 1. Until
 * then a skip asks for no ad.
 */
#include "game/ads/timed/TimelineAdsController.h"

#include "engine/anim/Timeline.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/Adds.h"
#include "game/ads/AdsManager.h"

#include <fmt/core.h>

namespace AdKit {
namespace {

// A saved key: under another spelling the hint would count as unseen again.
constexpr char kHintSeen[] = "T_Toturial";
constexpr float kSecondsLeftAfterSkip = 0.1f;

// 75.9 seconds give 01:15, and the minutes run on past 59.
std::string Clock(float seconds) { return fmt::format("{:02}:{:02}", int(seconds) / 60, int(seconds) % 60); }

}  // namespace

void TimelineAdsController::WhenCreated() {
    Register();
    for (Button* button : {SkipBtn, SkipBigBtn}) button->OnClick(*this, &TimelineAdsController::SkipCutscene);
}

void TimelineAdsController::IsTimelineBeingPlayed(Timeline& Director, bool IsPlaying) {
    playableDirector = Director;
    IsTimelinePlaying = IsPlaying;
    timelinePanel->SetActive(IsPlaying);
    checkForToturial();
}

void TimelineAdsController::LateUpdate() {
    if (!IsTimelinePlaying || !playableDirector) return;
    DurationTxt->SetText(Clock(playableDirector->CurrentTime()) + " / " + Clock(playableDirector->Duration()));
}

void TimelineAdsController::checkForToturial() {
    const bool isFirst = Preferences::GetInt(kHintSeen) == 0;
    MissCount = isFirst ? 0 : 1;
    Toturial->SetActive(isFirst);
    BgImage->SetActive(isFirst);
    Preferences::SetInt(kHintSeen, 1);
}

void TimelineAdsController::SkipCutscene() {
    timelinePanel->SetActive(false);
    if (!playableDirector) return;
    // A 60 second cutscene jumps to 59.9 and still has its last moment to play.
    playableDirector->SetTime(playableDirector->Duration() - kSecondsLeftAfterSkip);
    if (!CanPlayAd || MissCount == 0 || Adds::Instance->Ads != Adds::AdsPercentage::P100) return;
    AdsManager::Interstitial_Ad();
    AdsManager::Analytics("Timeline_Skipped");
}

}  // namespace AdKit
