/*
 * Passes the start and stop of the Timeline on its node to the TimelineAdsController panel, if
 * there is one.
 */
#include "game/ads/DoPlayable.h"

#include "engine/anim/Timeline.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/ads/timed/TimelineAdsController.h"

void DoPlayable::WhenCreated() {
    playableDirector = GetNode().Get<Timeline>();
    if (!playableDirector) return;
    // Holds a Ref to itself, so a timeline that outlives this component calls back harmlessly.
    const auto report = [self = Ref(this)](bool isPlaying) {
        return [self, isPlaying] {
            if (self) self->Report(isPlaying);
        };
    };
    playableDirector->OnPlayed(report(true)).OnStopped(report(false));
}

void DoPlayable::WhenStarted() {
    // Playing waits until here, after WhenCreated has attached the callbacks.
    if (PlayOnAwake) playCutscene();
}

void DoPlayable::playCutscene() {
    if (playableDirector) playableDirector->Play();
}

void DoPlayable::Report(bool isPlaying) {
    if (AdKit::TimelineAdsController* panel = AdKit::TimelineAdsController::Instance) {
        // Set before the panel hears of the start, so it judges by this cutscene's value.
        if (isPlaying) panel->CanPlayAd = CanPlayAd;
        panel->IsTimelineBeingPlayed(*playableDirector, isPlaying);
    }
    Log::Info("Cutscene {}!", isPlaying ? "started" : "ended");
}
