/*
 * Schedules the banner tutorial after scene loads, then removes itself once it has started, or at
 * once if the tutorial is already done.
 */
#include "game/ads/banners/DoAutoBannerToturial.h"

#include "engine/scene/Scenes.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/banners/HideBannerHandler.h"

void DoAutoBannerToturial::WhenCreated() {
    if (HideBannerHandler::IsTutorialDone()) return DestroyComponent();
    Scenes::Loaded().Add(this, [this](const std::string&) { OnSceneLoaded(); });
    // Adverts may have come on only after the scene did.
    OnSceneLoaded();
}

void DoAutoBannerToturial::OnSceneLoaded() {
    if (!AddsCalling::IsInFirstScene()) CallLater(Delay, [this] { StartTutorial(); });
}

void DoAutoBannerToturial::StartTutorial() {
    // Several scene loads may each have scheduled a start; the first to run drops the rest.
    CancelAllCalls();
    AddsCalling::Instance->ShowBannerToturial();
    DestroyComponent();
}
