/*
 * Runs the workbench screen, where surplus cards are bundled into a box. Opening reads the
 * settings from CPlayerData, and the sliders and pickers write each change back there. A bundle
 * press totals the surplus, takes the cards at once and starts a timer, which Update advances
 * until OnTaskCompleted closes the screen. The working and picker flags hold off closing and a
 * second picker in the meantime.
 */
#include "game/shop/WorkbenchUIScreen.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/cards/CardExpansionSelectScreen.h"
#include "game/cards/CardRaritySelectScreen.h"
#include "game/frame/Events.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/InputManager.h"
#include "game/shop/InteractableWorkbench.h"
#include "game/tutorial/TutorialManager.h"

#include <climits>

namespace {

// These two replace saved settings that lie outside the accepted range.
constexpr int kUsualCopiesKept = 4;
constexpr float kUsualPriceLimit = 0.5f;
/// A draw may overshoot a card's surplus by this much, so small surpluses mostly go whole.
constexpr int kOvershoot = 4;

float FromCents(int cents) { return float(cents) / 100; }

template <class T>
T WithinOr(T value, T lowest, T highest, T fallback) {
    // An outlier gets the fallback and is not clamped: with 0 to 10 allowed and 4 as fallback, 12
    // gives 4. A NaN price fails both comparisons and gets the fallback too.
    return value >= lowest && value <= highest ? value : fallback;
}

template <class Picker>
void BackOutOf(Picker* picker) {
    // A picker that does not exist or is not showing is left alone.
    if (picker && picker->m_ScreenGrp->IsActive()) picker->OnPressBackButton();
}

}  // namespace

void WorkbenchUIScreen::OpenScreen(InteractableWorkbench* interactableWorkbench) {
    WorkbenchUIScreen& self = *Instance();
    self.m_CurrentInteractableWorkbench = interactableWorkbench;
    self.ReadSavedSettings();
    // The slider counts in cents, so a limit of 0.5 puts it at 50. Setting it without notifying
    // keeps the change handler from running while the screen is being filled.
    self.m_SliderPriceLimit->SetValueWithoutNotify(self.m_PriceLimit * 100);
    self.m_SliderMinCard->SetValueWithoutNotify(float(self.m_MinimumCardLimit));
    self.m_PriceLimitMinText->SetText(GameInstance::GetPriceString(FromCents(1)));
    self.m_PriceLimitMaxText->SetText(GameInstance::GetPriceString(FromCents(kHighestPriceLimitCents)));
    self.ShowSettings();
    // Resets the timer and its circle and makes the controls usable again.
    self.SetWorking(false);

    self.m_ScreenGrp->SetActive(true);
    SoundManager::GenericMenuOpen();
    ControllerScreenUIExtManager::OnOpenScreen(self.m_ControllerScreenUIExtension);
    TutorialManager::SetGameUIVisible(false);
}

void WorkbenchUIScreen::CloseScreen(bool playSound) {
    // With a picker open, closing is refused until one of the two answer handlers has cleared the
    // flag.
    if (InputManager::IsSliderActive() || m_IsWorkingOnTask || m_IsPickerOpen) return;
    if (playSound) SoundManager::GenericMenuClose();
    m_CurrentInteractableWorkbench->OnPressEsc();
    m_ScreenGrp->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_ControllerScreenUIExtension);
    TutorialManager::SetGameUIVisible(true);
}

void WorkbenchUIScreen::Update() {
    if (m_IsWorkingOnTask) {
        m_TaskTimer += Time::Delta();
        m_TaskFinishCirlceFillBar->SetFillAmount(m_TaskTimer / m_TaskTime);
        if (m_TaskTimer >= m_TaskTime) OnTaskCompleted();
    } else if (m_ScreenGrp->IsActive() && Input::KeyUp(KeyCode::Escape)) {
        // An open picker is backed out of first; CloseScreen then still applies its own checks to
        // the same key press.
        BackOutOf(CardExpansionSelectScreen::Find());
        BackOutOf(CardRaritySelectScreen::Find());
        CloseScreen(true);
    }
}

// The settings.

void WorkbenchUIScreen::ReadSavedSettings() {
    // Both ends of each range are accepted, so keeping 0 copies is a valid setting.
    m_MinimumCardLimit = WithinOr(CPlayerData::m_WorkbenchMinimumCardLimit, 0, kMostCopiesKept, kUsualCopiesKept);
    m_PriceLimit = WithinOr(CPlayerData::m_WorkbenchPriceLimit, FromCents(1), FromCents(kHighestPriceLimitCents),
                            kUsualPriceLimit);
    // Loading has checked these two.
    m_RarityLimit = CPlayerData::m_WorkbenchRarityLimit;
    m_CurrentCardExpansionType = CPlayerData::m_WorkbenchCardExpansionType;
}

void WorkbenchUIScreen::ShowSettings() {
    m_PriceLimitText->SetText(GameInstance::GetPriceString(m_PriceLimit));
    m_MinimumCardText->SetText(std::to_string(m_MinimumCardLimit));
    m_CardExpansionText->SetText(InventoryBase::GetCardExpansionName(m_CurrentCardExpansionType));
    m_RarityLimitText->SetTerm(m_HasRarityLimit ? std::string(EnumName(m_RarityLimit)) : "Any Rarity");
}

void WorkbenchUIScreen::OnSliderValueChanged_PriceLimit() {
    // Rounds to whole cents before storing: a slider at 49.6 becomes 50 and then 0.50, for the
    // screen and the saved setting alike.
    CPlayerData::m_WorkbenchPriceLimit = m_PriceLimit = FromCents(RoundToInt(m_SliderPriceLimit->Value()));
    ShowSettings();
}

void WorkbenchUIScreen::OnSliderValueChanged_MinimumCard() {
    CPlayerData::m_WorkbenchMinimumCardLimit = m_MinimumCardLimit = RoundToInt(m_SliderMinCard->Value());
    ShowSettings();
}

void WorkbenchUIScreen::OnPressChangeCardExpannsionButton() {
    // The working test comes first, so a press during a task does not set the picker flag. The
    // exchange sets it and turns away a second press in one step.
    if (m_IsWorkingOnTask || std::exchange(m_IsPickerOpen, true)) return;
    SoundManager::GenericMenuOpen();
    CardExpansionSelectScreen::OpenScreen(m_CurrentCardExpansionType);
    CEventManager::AddListener(this, &WorkbenchUIScreen::OnCardExpansionUpdated);
}

void WorkbenchUIScreen::OnPressChangeRarityButton() {
    if (m_IsWorkingOnTask || std::exchange(m_IsPickerOpen, true)) return;
    SoundManager::GenericMenuOpen();
    // Backing out answers with this rarity, and must not switch a remembered one back on.
    CardRaritySelectScreen::OpenScreen(m_HasRarityLimit ? m_RarityLimit : ERarity::None);
    CEventManager::AddListener(this, &WorkbenchUIScreen::OnRarityLimitUpdated);
}

void WorkbenchUIScreen::OnCardExpansionUpdated(const CEventPlayer_OnCardExpansionSelectScreenUpdated& evt) {
    m_CurrentCardExpansionType = ECardExpansionType(evt.m_CardExpansionTypeIndex);
    CPlayerData::m_WorkbenchCardExpansionType = m_CurrentCardExpansionType;
    ShowSettings();
    StopListeningToPickers();
}

void WorkbenchUIScreen::OnRarityLimitUpdated(const CEventPlayer_OnCardRaritySelectScreenUpdated& evt) {
    const auto rarity = ERarity(evt.m_CardRarityIndex);
    m_HasRarityLimit = rarity != ERarity::None;
    // None only switches the limit off; the last real rarity stays remembered here and in
    // CPlayerData.
    if (m_HasRarityLimit) CPlayerData::m_WorkbenchRarityLimit = m_RarityLimit = rarity;
    ShowSettings();
    StopListeningToPickers();
}

void WorkbenchUIScreen::StopListeningToPickers() {
    // Both handlers end here, which lets the screen close and a picker open again.
    m_IsPickerOpen = false;
    CEventManager::RemoveListener(this, &WorkbenchUIScreen::OnCardExpansionUpdated);
    CEventManager::RemoveListener(this, &WorkbenchUIScreen::OnRarityLimitUpdated);
}

// Bundling.

void WorkbenchUIScreen::OpenBundleCardScreen() {
    if (m_IsWorkingOnTask) return;
    SoundManager::GenericConfirm();
    RunBundleCardBulkFunction();
}

void WorkbenchUIScreen::RunBundleCardBulkFunction() {
    const std::vector<Surplus> surplus = FindSurplus();
    // Wider than the single amounts, so that adding up many large surpluses does not overflow.
    int64_t spareCards = 0;
    for (const Surplus& card : surplus) spareCards += card.amount;
    // Checked before any card is taken, because TakeBoxful only ends when the surplus can fill a
    // box.
    if (spareCards < kCardsPerBox)
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NotEnoughCardForBundle);

    // TakeBoxful removes the cards from the collection before the sequence starts, not when the
    // timer runs out.
    m_CurrentInteractableWorkbench->PlayBundlingCardBoxSequence(TakeBoxful(surplus), m_CurrentCardExpansionType);
    SetWorking(true);
}

bool WorkbenchUIScreen::Qualifies(int cardIndex) const {
    // A card priced exactly at the limit still qualifies.
    if (CPlayerData::GetCardMarketPrice(cardIndex, m_CurrentCardExpansionType, false) > m_PriceLimit) return false;
    const EMonsterType monster = CPlayerData::GetMonsterTypeFromCardSaveIndex(cardIndex, m_CurrentCardExpansionType);
    return !m_HasRarityLimit || InventoryBase::GetMonsterData(monster)->Rarity == m_RarityLimit;
}

std::vector<WorkbenchUIScreen::Surplus> WorkbenchUIScreen::FindSurplus() const {
    const ECardExpansionType set = m_CurrentCardExpansionType;
    const int cardCount =
        Count(InventoryBase::GetShownMonsterList(set)) * CPlayerData::GetCardAmountPerMonsterType(set);
    std::vector<Surplus> surplus;
    for (int i = 0; i < cardCount; ++i) {
        const int owned = CPlayerData::GetCardAmountByIndex(i, set, false);
        // Only the copies above the minimum count: 7 owned with 4 kept leaves a surplus of 3, and
        // 4 owned leaves no entry.
        if (owned > m_MinimumCardLimit && Qualifies(i)) surplus.push_back({i, owned - m_MinimumCardLimit});
    }
    return surplus;
}

// Goes round the cards, taking some of each, until the box is full.
std::vector<CardData> WorkbenchUIScreen::TakeBoxful(std::vector<Surplus> surplus) const {
    std::vector<CardData> visited;
    // Works on its own copy of the surplus, so the amounts can be used up. The turn wraps round to
    // the first card, and cards with nothing left are skipped.
    for (int missing = kCardsPerBox, turn = 0; missing > 0; turn = (turn + 1) % Count(surplus)) {
        Surplus& card = surplus[turn];
        if (card.amount == 0) continue;
        // The added 1 makes each visit take at least one card, so the loop always advances. The
        // inner minimum keeps a huge surplus from overflowing when kOvershoot is added.
        const int drawn = Random::Int(0, std::min(card.amount, INT_MAX - kOvershoot) + kOvershoot) + 1;
        // Never more than the surplus or the space left: a draw of 5 from a surplus of 3 with 2
        // missing takes 2.
        const int amount = std::min({drawn, card.amount, missing});
        // Adds one entry per visit, not per copy, so a card visited twice is listed twice.
        visited.push_back(CPlayerData::GetCardData(card.cardIndex, m_CurrentCardExpansionType, false));
        CPlayerData::ReduceCardUsingIndex(card.cardIndex, m_CurrentCardExpansionType, false, amount);
        card.amount -= amount;
        missing -= amount;
    }
    return visited;
}

void WorkbenchUIScreen::SetWorking(bool isWorking) {
    m_IsWorkingOnTask = isWorking;
    // Cleared on starting and on stopping, so each task counts from zero.
    m_TaskTimer = 0;
    m_TaskFinishCirlceFillBar->SetFillAmount(0);
    m_TaskFinishCirlceGrp->SetActive(isWorking);
    // The controls stay locked during a task because OnTaskCompleted reads the expansion again
    // when it ends.
    m_SliderPriceLimit->SetInteractable(!isWorking);
    m_SliderMinCard->SetInteractable(!isWorking);
    for (Control* button : m_ButtonList) button->SetInteractable(!isWorking);
}

void WorkbenchUIScreen::OnTaskCompleted() {
    // Must come before CloseScreen, which returns early while the working flag is set.
    SetWorking(false);
    m_CurrentInteractableWorkbench->OnTaskCompleted(m_CurrentCardExpansionType);
    CloseScreen(false);
}

void WorkbenchUIScreen::FinishRunningTask() {
    // Completes the task at once, whatever the timer says, and does nothing without a screen or a
    // running task.
    if (Find() && Find()->m_IsWorkingOnTask) Find()->OnTaskCompleted();
}
