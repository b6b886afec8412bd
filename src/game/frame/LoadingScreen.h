#pragma once

#include "game/frame/CSingleton.h"

class ClipPlayer;
class Label;

// The overlay that covers a scene until its game data is ready. Its fading out tells the game that play begins.
class LoadingScreen : public CSingleton<LoadingScreen> {
public:
    static constexpr char kFadeOutClip[] = "Loading_FadeOut";

    Ref<Node> m_ScreenGrp;
    Ref<ClipPlayer> m_ScreenAnim;
    Ref<Label> m_PercentText;

    static void OpenScreen();
    // The overlay stays up until FinishLoading, so these two have nothing to do.
    static void CloseScreen() {}
    static void HideLoadingScreen() {}
    static void FinishLoading();
    static void SetPercentDone(int percent);
    // Whether the overlay is up, or the end of loading is still to be announced.
    static bool IsBusy();

    Routine DelayHide(float delayTime);

    void WhenCreated() override;

private:
    RoutineHandle m_DelayHide;
};
