// The line under a task card that says how to do the task just now, in the words of the hints on the screen.

#include "engine/platform/Locale.h"
#include "game/frame/GameInstance.h"
#include "game/npc/Customer.h"
#include "game/player/InputManager.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCustomerCash.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/PackSource.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSubGroup.h"
#include "game/tutorial/TutorialTask.h"
#include "scenes/tutorial/Tutorial.h"

namespace scenes {
namespace {

using Detail = std::function<std::string()>;
using State = ECashierCounterState;

/// The mouse points and clicks; a pad or a finger presses the hint's button.
bool IsByMouse() { return InputManager::IsKeysAndMouseMode(); }

std::string ByDevice(const char* mouse, const char* other) { return Tr(IsByMouse() ? mouse : other); }

std::string ByDevice(const char* mouse, const char* other, EGameAction action) {
    return Tr(IsByMouse() ? mouse : other, InputManager::GetActionName(action));
}

const InteractionPlayerController* Player() { return InteractionPlayerController::Find(); }

InteractableCashierCounter* FirstCounter() {
    const ShelfManager* registry = ShelfManager::Find();
    return registry && !registry->m_CashierCounterList.empty() ? registry->m_CashierCounterList.front().Get() : nullptr;
}

// The way to the price screen; what to do there is the guided steps' to say (GuidedSteps.cpp).
std::string PriceDetail() {
    const InteractionPlayerController* player = Player();
    if (player && player->m_CurrentGameState != EGameState::DefaultState) {
        return Tr("Put down what you hold first: a label needs free hands");
    }
    return ByDevice("Look at the label under the goods and click XXX",
                    "Look at the label under the goods and press XXX", EGameAction::SetPrice);
}

std::string CounterDetail() {
    return ByDevice("Look at the counter and click XXX", "Look at the counter and press XXX",
                    EGameAction::StartCounter);
}

std::string Price(float amount) { return GameInstance::GetPriceString(amount); }

std::string PaymentDetail(const InteractableCashierCounter& counter) {
    if (counter.m_IsUsingCard) {
        return Tr("Key XXX into the card terminal, then confirm", Price(counter.m_TotalScannedItemCost));
    }
    if (counter.m_IsChangeReady)
        return Tr("The change is right: now XXX", InputManager::GetActionName(EGameAction::DoneCounter));
    const float owed =
        counter.m_CustomerPaidAmount - counter.m_TotalScannedItemCost - counter.m_CurrentMoneyChangeValue;
    if (owed < 0) return Tr("That is too much change");
    return Tr("Give XXX in change from the drawer", Price(owed));
}

// Each action of a sale as it comes.
std::string ServeDetail() {
    const InteractableCashierCounter* counter = FirstCounter();
    if (!counter || !counter->IsMannedByPlayer()) return CounterDetail();
    switch (counter->m_CashierCounterState) {
        case State::ScanningItem:
            return ByDevice("Click each item on the counter to scan it", "Scan each item on the counter");
        case State::TakingCash:
            return ByDevice("Click the money or card that the customer holds out",
                            "Take the money or card that the customer holds out");
        case State::GivingChange: return PaymentDetail(*counter);
        default: return Tr("Wait for a customer to bring goods to the counter");
    }
}

// The first box sells out within a morning, and nothing else would say where more packs come from.
std::string OpenPackDetail() {
    switch (PackSource::Find().place) {
        case PackSource::Place::Box: return Tr("Put the packs from their box on a shelf");
        case PackSource::Place::Nowhere: return Tr("No card packs left: order more on your laptop");
        default: return {};
    }
}

}  // namespace

void BuildTaskDetails(Node&) {
    const std::vector<Ref<TutorialSubGroup>>& cards = TutorialManager::Instance()->m_TutorialSubGroupList;
    using enum ETutorialTask;
    const std::pair<ETutorialTask, Detail> details[] = {{SetPrice, PriceDetail},
                                                        {StepBehindCounter, CounterDetail},
                                                        {ServeCustomers, ServeDetail},
                                                        {OpenPack, OpenPackDetail}};
    for (const auto& [task, detail] : details) cards.at(CardOf(task))->m_Detail = detail;
}

}  // namespace scenes
