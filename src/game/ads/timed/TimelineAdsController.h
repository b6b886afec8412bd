#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ads/FirstInstance.h"

class Timeline;

namespace AdKit {

/// The skip panel over cutscenes. A skip costs an interstitial, except in the first cutscene ever.
class TimelineAdsController : public FirstInstance<TimelineAdsController> {
public:
    void IsTimelineBeingPlayed(Timeline& Director, bool IsPlaying);
    void SkipCutscene();
    void checkForToturial();

    Ref<Node> timelinePanel;
    Ref<Label> DurationTxt;
    Ref<Button> SkipBtn;
    Ref<Button> SkipBigBtn;
    /// The hint of the first cutscene, and its backdrop.
    Ref<Node> Toturial;
    Ref<Image> BgImage;
    bool CanPlayAd = true;

private:
    void WhenCreated() override;
    void LateUpdate() override;

    Ref<Timeline> playableDirector;
    bool IsTimelinePlaying = false;
    /// 0 during the first cutscene ever.
    int MissCount = 1;
};

}  // namespace AdKit
