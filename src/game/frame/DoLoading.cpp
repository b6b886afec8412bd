/*
 * Each load call raises the canvas, which also cancels what an earlier load left running, and then
 * starts a coroutine kept in `m_Loader`. The gameplay path has three stages: `LoadSceneWait` parks
 * the finished load in `m_HeldLoad`, `TurnOfClicktoContinue` releases it, and `FadeOutOnceShown`
 * fades the canvas away. The default path just waits for the load and hides the canvas. A splash
 * load also starts a second coroutine that brings up a native advert.
 */
#include "game/frame/DoLoading.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/WidgetGroup.h"
#include "game/ads/AddIds.h"
#include "game/ads/Adds.h"
#include "game/ads/AddsCalling.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/networks/AlderAdsManager.h"

#include <algorithm>

namespace {

constexpr float kLeadSeconds = 3;
constexpr float kAutoContinueSeconds = 5;
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 0.65f;

}  // namespace

void DoLoading::WhenCreated() {
    // A second copy destroys its own node and leaves `Instance` pointing at the first.
    if (Instance) return GetNode().Destroy();
    Instance = this;
    if (IsPersistent) GetNode().KeepAcrossScenes();
}

void DoLoading::SplashLoad(const std::string& sceneName) {
    BeforeGameplayLoadScene(sceneName);
    if (AlderAdsManager::Instance) StartRoutine(CheckForSplashNative());
}

Routine DoLoading::CheckForSplashNative() {
    const Ref<AlderAdsManager> network = AlderAdsManager::Instance;
    while (!network->m_Network->IsInitialised()) co_await NextFrame();
    if (AddIds::JsonLink.empty()) co_return;
    while (!AdsProvider::Is_JsonLoaded) co_await NextFrame();
    if (!Adds::AreOn()) co_return;

    // The page opened while adverts were still off, so its own controller has not claimed the native advert.
    AddsCalling::Instance->CanShowNativeAd |= IsShown();
    network->ShowNativeBanner();
    while (!network->IsNativeBannerLoaded) co_await NextFrame();
    // The page may have closed while the banner was loading; outside the first scene the banner
    // then goes too.
    if (!IsShown() && !AddsCalling::IsInFirstScene()) network->HideNativeBanner();
}

void DoLoading::BeforeGameplayLoadScene(const std::string& sceneName, float customDelay) {
    ShowCanvas();
    // `kUsualDelay` is a marker compared exactly, so another value, 0 included, replaces `Delay`.
    m_Loader = StartRoutine(LoadSceneWait(sceneName, customDelay == kUsualDelay ? Delay : customDelay));
}

void DoLoading::DefaultLoadScene(const std::string& sceneName) {
    ShowCanvas();
    m_Loader = StartRoutine(DefaultLoading(sceneName));
}

bool DoLoading::IsShown() const { return Loading->GetNode().IsActive(); }

// A new load starts over, whatever the last one was still doing.
void DoLoading::ShowCanvas() {
    // Leftovers would act on the new load: the old timer could release it early, and the old fade
    // would end by hiding the canvas.
    m_Loader.Stop();
    m_AutoContinue.Stop();
    m_Fade.Kill();
    m_HeldLoad.reset();
    Time::SetScale(1);
    Loading->opacity = 1;
    Loading->GetNode().SetActive(true);
    LoadingTxt->SetActive(true);
    ClickForContinue->SetActive(false);
}

void DoLoading::HideCanvas() {
    Loading->opacity = 1;
    Loading->GetNode().SetActive(false);
}

Routine DoLoading::LoadSceneWait(std::string sceneName, float leastSeconds) {
    ClickForContinueTxt->SetActive(true);
    co_await Seconds(kLeadSeconds);

    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
    load->allowActivation = false;
    // Both conditions must be met. The timer starts after the lead, so with `leastSeconds` 5 and a
    // scene ready after 2, the prompt comes about 8 seconds after the call.
    for (float timer = 0; load->progress < SceneLoad::kReady || timer < leastSeconds; timer += Time::Delta()) {
        co_await NextFrame();
    }
    m_HeldLoad = load;
    ClickForContinue->SetActive(true);
    m_AutoContinue = CallLater(kAutoContinueSeconds, [this] { TurnOfClicktoContinue(); });
}

void DoLoading::TurnOfClicktoContinue() {
    // The button and the timer both end up here. Whichever comes first empties `m_HeldLoad`, so
    // the other does nothing.
    if (!m_HeldLoad) return;
    m_AutoContinue.Stop();
    m_HeldLoad->allowActivation = true;
    for (Node* node : {ClickForContinue, LoadingTxt, ClickForContinueTxt}) node->SetActive(false);
    m_Loader = StartRoutine(FadeOutOnceShown(std::exchange(m_HeldLoad, {}), Time::Now() + kFadeDelay));
}

// The page stays until the new scene is on the screen, so that nobody sees its first frames, nor misses the fade while
// they are made. It never goes earlier than it would on a quick machine.
Routine DoLoading::FadeOutOnceShown(std::shared_ptr<SceneLoad> load, double earliestFade) {
    while (!load->isDone) co_await NextFrame();
    co_await Until(Time::IsSceneShown);
    // Released at 10 s, the fade is due at 11 s. A scene shown at 10.4 s leaves a delay of 0.6 s;
    // one shown at 12 s fades at once.
    const float delay = std::max(float(earliestFade - Time::Now()), 0.0f);
    m_Fade = Tween::To(GetNode(), 1.0f, 0.0f, kFadeSeconds, [this](float alpha) { Loading->opacity = alpha; })
                 .SetDelay(delay)
                 .SetEase(Ease::InOutSine)
                 .OnComplete([this] { HideCanvas(); });
}

Routine DoLoading::DefaultLoading(std::string sceneName) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(sceneName);
    while (!load->isDone) co_await NextFrame();
    HideCanvas();
}
