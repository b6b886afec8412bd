/*
 * Keeps track of the current guided step, stores progress in the preferences, and shows or hides
 * the step. ProceedToStep makes a step current and shown, LateUpdate presents it in each frame,
 * and MarkStepCompleted hides it and stores its mark. Completing leaves the index alone, so a
 * separate call has to move on. An index outside the list means that there is no current step, and
 * proceeding to one ends the tutorial.
 */
#include "game/tutorial/TutorialHandler.h"

#include "engine/core/Lists.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/tutorial/TutorialEventSystem.h"
#include "game/tutorial/TutorialTask.h"

#include <fmt/format.h>

namespace {

constexpr float kFarewellSeconds = 3;

std::string CompletionKey(const TutorialStep& step) { return "TutorialStep_" + step.interactionEventName; }

}  // namespace

void TutorialHandler::WhenCreated() {
    HideStep();
    const std::string usedIds = Preferences::GetString(kCallerListKey);
    if (!usedIds.empty()) {
        for (const std::string_view id : Split(usedIds, ',')) callerId.emplace_back(id);
    }
    currentStepIndex = Preferences::GetInt(kCurrentStepKey);
    // The price's steps were added after the last of the others, where whoever had been through those stopped.
    constexpr int kPriceStep = int(EGuidedStep::PriceAtMarket);
    // For those players the stored index is one past the earlier steps, which is the price step's
    // own. Moving it past the end leaves no current step, so nothing is resumed and IsFinished
    // holds.
    if (currentStepIndex == kPriceStep && IsIndexOf(tutorialSteps, kPriceStep - 1) &&
        IsStepCompleted(tutorialSteps[kPriceStep - 1])) {
        currentStepIndex = Count(tutorialSteps);
    }
}

void TutorialHandler::WhenEnabled() {
    CEventManager::AddListener(this, &TutorialHandler::OnGameDataFinishLoaded);
    TutorialEventSystem::OnEventTriggered.Add(this, [this](const std::string& name) { OnEventTriggered(name); });
}

void TutorialHandler::WhenDisabled() {
    CEventManager::RemoveListener(this, &TutorialHandler::OnGameDataFinishLoaded);
    TutorialEventSystem::OnEventTriggered.Remove(this);
}

void TutorialHandler::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    if (CardShelfButton) {
        CardShelfButton->SetActive(CPlayerData::m_TutorialIndex >= int(ETutorialTask::ServeFiftyCustomers));
    }
    // A step that was completed but not yet followed by another is not resumed.
    m_MayResume = !m_IsShown && CurrentStep() && !IsStepCompleted(*CurrentStep());
}

void TutorialHandler::OnEventTriggered(const std::string& eventName) {
    if (m_IsShown && eventName == GetCurrentStepID()) MarkStepCompleted();
}

void TutorialHandler::LateUpdate() {
    const TutorialStep* step = CurrentStep();
    if (!step) return;
    // The resumed step waits here until it is due. It gets the blocker in any case, since whether
    // it had one before is not stored.
    if (m_MayResume && step->IsDue()) ProceedToStep(currentStepIndex, true);
    if (!m_IsShown) return;
    if (!step->IsDue()) return MarkStepCompleted();
    Present(*step);
}

const TutorialStep* TutorialHandler::CurrentStep() const {
    return IsIndexOf(tutorialSteps, currentStepIndex) ? &tutorialSteps[currentStepIndex] : nullptr;
}

std::string TutorialHandler::GetCurrentStepID() const {
    return CurrentStep() ? CurrentStep()->interactionEventName : "";
}

bool TutorialHandler::IsStepCompleted(const TutorialStep& step) {
    return Preferences::GetInt(CompletionKey(step)) == 1;
}

/// False when the id has had its turn.
bool TutorialHandler::UseCallerId(const std::string& id) {
    // Calls without an id are not limited.
    if (id.empty()) return true;
    if (Contains(callerId, id)) return false;
    callerId.push_back(id);
    Preferences::SetInt("CallerId_" + id, 1);
    StoreCallerIds();
    return true;
}

void TutorialHandler::DeleteCallerId(const std::string& id) {
    if (RemoveFirst(callerId, id)) StoreCallerIds();
}

void TutorialHandler::StoreCallerIds() const {
    Preferences::SetString(kCallerListKey, fmt::format("{}", fmt::join(callerId, ",")));
    Preferences::Save();
}

void TutorialHandler::ProceedToStep(int index, bool blockerStatus, const std::string& callerid) {
    // Checked before anything changes, so a spent id leaves the shown step and the index as they
    // are.
    if (!UseCallerId(callerid)) return;
    currentStepIndex = index;
    Preferences::SetInt(kCurrentStepKey, index);
    if (!CurrentStep()) return FinishTutorial();

    // Has to come before the flags are set, because it clears them. It also releases the former
    // step's target and stops a pending farewell timer.
    HideStep();
    m_IsShown = m_HoldsInPlace = true;
    m_HasBlocker = blockerStatus;
    StartSway();
    onStepShown(index);
}

void TutorialHandler::ProceedToNextStep(bool blockerStatus, const std::string& callerid) {
    ProceedToStep(currentStepIndex + 1, blockerStatus, callerid);
}

void TutorialHandler::MarkStepCompleted() {
    if (!CurrentStep()) return;
    HideStep();
    Preferences::SetInt(CompletionKey(*CurrentStep()), 1);
    Preferences::Save();
}

void TutorialHandler::SkipCompletedStepsAndStart() {
    // Moves on at least once. From -1, with steps 0 and 1 completed, it stops at 2. If all are
    // completed it ends one past the last, and ProceedToStep then finishes the tutorial.
    do ++currentStepIndex;
    while (CurrentStep() && IsStepCompleted(*CurrentStep()));
    ProceedToStep(currentStepIndex, true);
}

void TutorialHandler::StartTutorial() {
    currentStepIndex = -1;
    SkipCompletedStepsAndStart();
}

void TutorialHandler::FinishTutorial() {
    HideStep();
    ShowText("Tutorial Complete!");
    PlaceText(nullptr);
    SoundManager::PlayAudio("SFX_PercStarJingle3", 0.5f);
    // m_IsShown is false by now, so LateUpdate leaves the farewell alone. This timer takes it
    // down, unless a new step does so first.
    m_HideFarewell = CallLater(kFarewellSeconds, [this] { HideStep(); });
}

void TutorialHandler::SetHighlighterPrefebSize(float size) {
    if (highlightEffectInstance) Tween::Scale(*highlightEffectInstance, size, 0.25f);
}

void TutorialHandler::ResetAllTutorialSteps() {
    // Only the completion marks go; the current index and the used caller ids stay.
    for (const TutorialStep& step : tutorialSteps) Preferences::Remove(CompletionKey(step));
    Preferences::Save();
}
