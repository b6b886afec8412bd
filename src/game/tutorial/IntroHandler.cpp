#include "game/tutorial/IntroHandler.h"

#include "engine/anim/Timeline.h"
#include "engine/physics/Walker.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/LoadingScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionPlayerController.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/InputWatchers.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/cutscene/Fading.h"

namespace {

constexpr float kFlightSeconds = 5;
constexpr float kLingerSeconds = 2;
constexpr float kTypingDelay = 1;
constexpr float kTypingSeconds = 2;
/// So that the naming spot on the pavement is in view.
constexpr float kFirstPitch = 14;

/// What is not typed yet is there but unseen, so that a centred line does not creep.
std::string Typed(const std::string& text, float fraction) {
    size_t length = size_t(fraction * float(text.size()));
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;  // never inside a character
    return text.substr(0, length) + "<color=#00000000>" + text.substr(length) + "</color>";
}

}  // namespace

bool IntroHandler::HasBeenPlayed() { return Preferences::GetInt(kPlayedKey) != 0; }

void IntroHandler::SetTutorialToComplete() { Preferences::SetInt(kPlayedKey, 1); }

void IntroHandler::WhenStarted() {
    if (HasBeenPlayed()) {
        walkerController->isStopMovement = false;
    } else {
        StartRoutine(PlayOnceShown());
    }
}

// The frames behind the loading screen, and those too slow to be seen, would take the flight and the welcome away.
Routine IntroHandler::PlayOnceShown() {
    co_await Until([] { return !LoadingScreen::IsBusy() && Time::IsSceneShown(); });
    dir->Play();
}

void IntroHandler::SetIntroShown(bool isShown) {
    for (Node* thing : IntroThings) thing->SetActive(isShown);
    for (Node* control : controllsToOff) control->SetActive(!isShown);
}

void IntroHandler::ActivateIntro() {
    SetIntroShown(true);
    ActivateForwardImage();
    TutorialHandler::Instance()->StartTutorial();
}

void IntroHandler::AnimateCam() {
    Cutscene::Fading::Instance()->DoFadingDo();
    CallLater(kTypingDelay, [this] { AnimateWelcomeText(); });
    ControllsHandler::Instance()->IsTimeline = true;
    ControllsHandler::Instance()->IsDialoging = false;
    shopCam->SetActive(true);
    Tween::MoveLocal(*shopCam, kFlightEnd, kFlightSeconds)
        .SetEase(Ease::Linear)
        .OnUpdate([this] { shopCam->LookAt(flightTarget->Position()); })
        .OnComplete([this] { CallLater(kLingerSeconds, [this] { HandleControllsAfterAnimation(); }); });
}

void IntroHandler::AnimateWelcomeText() {
    welcomeText->SetText("").SetActive(true);
    Tween::To(*welcomeText, 0.0f, 1.0f, kTypingSeconds, [this, line = Tr("Welcome to the shop!")](float fraction) {
        welcomeText->SetText(Typed(line, fraction));
    }).SetEase(Ease::Linear);
}

void IntroHandler::HandleControllsAfterAnimation() {
    shopCam->SetActive(false);
    SetTutorialToComplete();
    DeactivateIntro();
    walkerController->isStopMovement = false;
    welcomeText->SetActive(false);
    ControllsHandler::Instance()->IsTimeline = false;
    // The mouse has been turning the unseen head all along.
    if (const auto* player = InteractionPlayerController::Find())
        player->m_CameraController->SetRotationAngles(kFirstPitch, InteractionPlayerController::kStartingYaw);

    // A save can outlive the preferences; its shop has a name, and nothing would bring the buttons back.
    if (CPlayerData::m_TutorialIndex != 0) return;
    tutorialInputHandler->SetEnabled(true);
    TutorialHandler::Instance()->ProceedToStep(EGuidedStep::WalkToSign, true, "NameYourShop");
    ControllsHandler::Instance()->HandleButtonsDuringTutorial(false);
    TutorialHandler::Instance()->SetHighlighterPrefebSize(1.1f);
}

void IntroHandler::DeactivateIntro() {
    Cutscene::Fading::Instance()->DoFadingDo();
    SetIntroShown(false);
    ControllsHandler::Instance()->IsDialoging = false;
}
