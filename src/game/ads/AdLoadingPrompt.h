#pragma once

#include "engine/scene/Node.h"
#include "game/ads/FirstInstance.h"

/// Tells the player that a timed advert is coming.
class AdLoadingPrompt : public FirstInstance<AdLoadingPrompt> {
public:
    void ShowPanel(bool status) { Panel->SetActive(status); }

    Ref<Node> Panel;

private:
    void WhenCreated() override {
        if (!Register()) GetNode().Destroy();
    }
};
