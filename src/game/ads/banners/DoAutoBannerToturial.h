#pragma once

#include "engine/scene/Component.h"

/// Starts the banner tutorial a while after a scene other than the splash has loaded, at most once a run.
class DoAutoBannerToturial : public Component {
public:
    float Delay = 0;

private:
    void WhenCreated() override;
    void OnSceneLoaded();
    void StartTutorial();
};
