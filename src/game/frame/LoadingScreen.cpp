/*
 * Static calls drive the one loading screen: opening shows it at 0 percent, and finishing starts a
 * coroutine that plays the fade-out, announces the end and switches the screen off. They look the
 * screen up with `Find`, so without one they do nothing.
 */
#include "game/frame/LoadingScreen.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"

void LoadingScreen::WhenCreated() { KeepAsOnlyInstance(); }

void LoadingScreen::OpenScreen() {
    LoadingScreen* screen = Find();
    if (!screen) return;
    // A hide still pending from the last load would switch off the screen just opened.
    screen->m_DelayHide.Stop();
    screen->m_ScreenGrp->SetActive(true);
    screen->m_ScreenAnim->Scrub(kFadeOutClip, 0);
    SetPercentDone(0);
}

void LoadingScreen::FinishLoading() {
    LoadingScreen* screen = Find();
    if (!screen) return;
    screen->m_DelayHide.Stop();
    screen->m_DelayHide = screen->StartRoutine(screen->DelayHide(0));
}

void LoadingScreen::SetPercentDone(int percent) {
    if (LoadingScreen* screen = Find()) screen->m_PercentText->SetText(fmt::format("{}%", percent));
}

bool LoadingScreen::IsBusy() {
    const LoadingScreen* screen = Find();
    return screen && (screen->m_ScreenGrp->IsActive() || screen->m_DelayHide.IsRunning());
}

Routine LoadingScreen::DelayHide(float delayTime) {
    co_await Seconds(delayTime);
    m_ScreenAnim->Play(kFadeOutClip);
    // The clip is not awaited; this fixed second is the time it has before the group goes off.
    co_await Seconds(1);
    CEventManager::QueueEvent(CEventPlayer_FinishHideLoadingScreen());
    m_ScreenGrp->SetActive(false);
    GameInstance::m_HasFinishHideLoadingScreen = true;
}
