/*
 * Once the game's data is in, applies the current task position every frame: it raises or lowers
 * markers, or starts a run of guided steps in TutorialHandler. Because ActivateTutorial() repeats,
 * its marker cases merely set a state, while the furniture and album runs pass through BeginRun(),
 * which uses IsActivated to let each start once per position. A change of position goes through
 * LeaveTaskPosition() first, which lowers the markers, stops a pending run and clears IsActivated
 * for the next one. Pricing has no such flag and asks the guide itself whether its steps are due.
 */
#include "game/tutorial/HudsManager.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/PackSource.h"
#include "game/tutorial/TutorialCaller.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSubGroup.h"
#include "game/tutorial/TutorialTask.h"

namespace {

constexpr float kRunDelay = 3;

// Furniture can be sold, so it is looked up whenever it is needed.
InteractableCashierCounter* FirstCounter() {
    const ShelfManager* registry = ShelfManager::Find();
    // Null when there is no registry or no counter, so callers test the result before they use it.
    return registry && !registry->m_CashierCounterList.empty() ? registry->m_CashierCounterList.front().Get() : nullptr;
}

void ShowCounterHud(bool isShown) {
    if (FirstCounter() && FirstCounter()->hud) FirstCounter()->hud->SetActive(isShown);
}

/// Over that shelf alone, or over none.
void ShowPickupHud(const Shelf* stocked) {
    const ShelfManager* registry = ShelfManager::Find();
    if (!registry) return;
    for (const Shelf* shelf : registry->m_ShelfList) {
        // Null entries are skipped before the comparison, so a null argument matches no shelf and
        // lowers every marker.
        if (shelf && shelf->PickupItemHud) shelf->PickupItemHud->SetActive(shelf == stocked);
    }
}

const Shelf* ShelfWithPacks() {
    const PackSource source = PackSource::Find();
    // The holder is the compartment's node, so the shelf is sought among its parents. Packs in the
    // hand take precedence in PackSource, so this is null while the player holds one, even if a
    // shelf is stocked.
    return source.place == PackSource::Place::Shelf ? source.holder->GetInParents<Shelf>() : nullptr;
}

bool IsCardFinished(int place) { return TutorialManager::Instance()->m_TutorialSubGroupList.at(place)->IsTaskFinish(); }

bool IsFinished(ETutorialTask task) { return IsCardFinished(CardOf(task)); }

}  // namespace

void HudsManager::WhenCreated() {
    // A second instance leaves before it can hook up the button, or one click would be handled
    // twice.
    if (Find() != this) return DestroyComponent();
    furnitureTutorialCaller->GetNode().SetActive(false);
    furnitureButton->OnClick(*furnitureTutorialCaller, &TutorialCaller::SetTutorialStatus);
}

void HudsManager::WhenEnabled() { CEventManager::AddListener(this, &HudsManager::OnGameDataFinishLoaded); }

void HudsManager::WhenDisabled() { CEventManager::RemoveListener(this, &HudsManager::OnGameDataFinishLoaded); }

void HudsManager::Update() {
    if (!m_IsLoaded) return;
    const int position = CPlayerData::m_TutorialIndex;
    // Stores the new position and compares the old one in a single step. m_TaskPosition starts at
    // 0, so a game loaded at position 0 clears nothing, while one loaded at 5 clears once and then
    // starts.
    if (std::exchange(m_TaskPosition, position) != position) LeaveTaskPosition();
    ActivateTutorial(position);

    const auto* player = InteractionPlayerController::Find();
    // Lowered on every frame without a held box, so whoever raises this marker need not take it
    // down.
    if (player && !player->m_IsHoldBoxMode) TrashBinHudStatus(false);
}

// Positions can be skipped, so none may count on the next one to clear up after it.
void HudsManager::LeaveTaskPosition() {
    ShopOpenHudStatus(false);
    ShowCounterHud(false);
    ShowPickupHud(nullptr);
    trackPadTutorialHandler->SetActive(false);
    // A run waits 3 s before it shows anything. If the task changed in that time, its steps would
    // otherwise come up under the wrong task.
    m_DelayedRun.Stop();
    SetActivationSatus(false);
}

void HudsManager::ActivateTutorial(int index) {
    using enum ETutorialTask;
    switch (ETutorialTask(index)) {
        case SetPrice: return IntroducePricing();
        // The card of the following task may be finished while the position is still OpenShop; the
        // marker is no longer wanted then.
        case OpenShop: return ShopOpenHudStatus(!IsFinished(StepBehindCounter));
        case StepBehindCounter: ShowCounterHud(true); return ShopOpenHudStatus(false);
        // Looked up anew each frame, so the marker moves to another shelf, or goes, as packs are
        // taken or put down.
        case OpenPack: return ShowPickupHud(ShelfWithPacks());
        case RaiseLevel: return ShowPickupHud(nullptr);
        case BuyPlayTable: return IntroduceFurniture(EGuidedStep::PlayTableLaptop);
        case BuyCardShelf: return IntroduceFurniture(EGuidedStep::CardShelfLaptop);
        case ShowCard: return PutCardsOnShelf();
        default: return;
    }
}

bool HudsManager::IsServingCustomers() { return FirstCounter() && FirstCounter()->IsMannedByPlayer(); }

/// False when the run has begun already, or has to wait.
bool HudsManager::BeginRun() { return !IsServingCustomers() && !std::exchange(IsActivated, true); }

// Its steps come up with the price screen, and only once.
void HudsManager::IntroducePricing() {
    TutorialHandler& guide = *TutorialHandler::Instance();
    const TutorialStep& first = guide.Step(EGuidedStep::PriceAtMarket);
    // This is reached every frame of the task, so a step that is showing, completed or not yet due
    // must be left alone.
    if (guide.IsFinished() || guide.IsShowing(guide.currentStepIndex) || TutorialHandler::IsStepCompleted(first) ||
        !first.IsDue()) {
        return;
    }
    guide.ProceedToStep(EGuidedStep::PriceAtMarket, true);
    guide.SetHighlighterPrefebSize(0.75f);
}

void HudsManager::IntroduceFurniture(EGuidedStep step) {
    // While the player mans the counter, BeginRun() returns before it touches IsActivated, so the
    // run is tried again each frame and starts once the player steps away.
    if (!BeginRun()) return;
    ControllsHandler& controls = *ControllsHandler::Instance();
    // Done before the test for a finished guide, because the buttons are needed even when no steps
    // will be shown.
    controls.FurnitureButton->SetActive(true);
    if (step == EGuidedStep::CardShelfLaptop) {
        TutorialHandler::Instance()->CardShelfButton->SetActive(true);
        controls.HandleAlbumButton(true);
    }
    if (TutorialHandler::Instance()->IsFinished()) return;
    // The handle is kept so that LeaveTaskPosition() can stop the wait. The step is captured by
    // value, since the parameter is gone when the callback runs.
    m_DelayedRun = CallLater(kRunDelay, [this, step] {
        TutorialHandler& guide = *TutorialHandler::Instance();
        laptopTutorialCaller->lookForInput = true;
        guide.inputStepCounter = 0;
        guide.DeleteCallerId(laptopTutorialCaller->CallerId);
        guide.DeleteCallerId(furnitureTutorialCaller->CallerId);
        ShowRunsFirstStep(step);
        ShowPickupHud(nullptr);
    });
}

void HudsManager::PutCardsOnShelf() {
    // BeginRun() comes first and sets IsActivated even if the guide is finished, so later frames
    // end at the first test.
    if (!BeginRun() || TutorialHandler::Instance()->IsFinished()) return;
    // Watches for a look round during the wait only; it may also switch itself off sooner.
    trackPadTutorialHandler->SetActive(true);
    m_DelayedRun = CallLater(kRunDelay, [this] {
        // From here on a look round would pass the album's step unread.
        trackPadTutorialHandler->SetActive(false);
        TutorialHandler::Instance()->DeleteCallerId("Album");
        ShowRunsFirstStep(EGuidedStep::OpenAlbum);
    });
}

void HudsManager::ShowRunsFirstStep(EGuidedStep step) {
    TutorialHandler& guide = *TutorialHandler::Instance();
    guide.ProceedToStep(step, true);
    guide.SetHighlighterPrefebSize(0.75f);
    // Records the step that the run began with, not each step that follows.
    Preferences::SetInt("TutorialCountStep", int(step));
}

void HudsManager::PickPackageTutorialStatus(int index) {
    // Shows the step at once, without the wait or the once-only check of BeginRun().
    if (!IsCardFinished(index)) TutorialHandler::Instance()->ProceedToStep(EGuidedStep::PlayTableLaptop, true);
}

void HudsManager::DeactivateTutorialInstructionText() {
    if (TutorialInstructionText) TutorialInstructionText->SetText("").SetActive(false);
}

void HudsManager::AnimateImage() {
    // The flag is never set back, so only the first call starts the animation.
    if (!std::exchange(isAnimating, true)) Pulse(*tutorialImage);
}

void HudsManager::Pulse(Image& image) {
    Node& node = image;
    // The inner function holds the image itself, not this local scope, because the tween goes on
    // after Pulse() has returned.
    const auto fade = [&](float from, float to, float seconds) {
        return Tween::To(node, from, to, seconds, [&image](float alpha) { image.SetAlpha(alpha); });
    };
    // A repeated call would otherwise leave two endless loops working on the same scale and
    // opacity. The lines below restore the state that the loop starts from.
    Tween::KillAll(node);
    node.SetActive(true);
    node.SetLocalScale(1);
    image.SetColor(kWhite);
    // One round lasts 0.5 + 0.2 + 0.01 = 0.71 s: swell to 1.2 while fading out, stay unseen, then
    // snap back. The return takes just 0.01 s so that the picture is not seen to shrink.
    Tween::Sequence(node)
        .Append(Tween::Scale(node, 1.2f, 0.5f))
        .Join(fade(1, 0, 0.5f))
        .AppendInterval(0.2f)
        .Append(Tween::Scale(node, 1, 0.01f))
        .Join(fade(0, 1, 0.01f))
        .SetLoops(Tween::kForever);
}
