#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

/// A reward button that pops up for a few seconds now and then. What a click gives is for the scene to bind.
class AdPopupManager : public Component {
public:
    void ShowRewardButton();
    void HideRewardButton();
    void OnDoubleRewardClicked();

    Ref<Node> rewardButton;
    float interval = 20;
    float visibleDuration = 10;

private:
    void WhenStarted() override;
    void Update() override;
    Tween FadeTo(float opacity, float seconds);

    float timer = 0;
    bool isButtonVisible = false;
    Ref<WidgetGroup> canvasGroup;
};
