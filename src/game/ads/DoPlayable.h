#pragma once

#include "engine/scene/Component.h"

class Timeline;

/// Beside a `Timeline`: gives that cutscene the skip panel. The timeline must not play by itself.
class DoPlayable : public Component {
public:
    void playCutscene();

    bool PlayOnAwake = false;
    /// Skipping it may cost an advert.
    bool CanPlayAd = true;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void Report(bool isPlaying);

    Ref<Timeline> playableDirector;
};
