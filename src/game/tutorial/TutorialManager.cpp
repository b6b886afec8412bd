/*
 * Keeps a running total for each task condition in the player state and feeds the same amounts to
 * the cards of the task list. Reports come in through the static AddTaskValue, which saves first
 * and then counts on the cards. When the load event arrives, the saved totals are replayed onto
 * the cards, and from then on reports reach them directly. Both paths end in
 * EvaluateTaskVisibility, which picks the card to show from what the cards have counted.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Lists.h"
#include "engine/scene/Time.h"
#include "engine/ui/WidgetGroup.h"
#include "game/frame/CEventManager.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/tutorial/ShopRenamer.h"
#include "game/tutorial/TutorialSubGroup.h"

namespace {

// Opacity per second, so a full fade from 0 to 1 takes half a second.
constexpr float kFadeRate = 2;

void AddToSavedTotal(ETutorialTaskCondition condition, float amount) {
    bool isListed = false;
    for (TutorialData& total : CPlayerData::m_TutorialDataList) {
        if (total.tutorialTaskCondition != condition) continue;
        total.value += amount;
        isListed = true;
    }
    // The first amount for a condition creates its entry, so the list may start out empty.
    if (!isListed) CPlayerData::m_TutorialDataList.push_back({condition, amount});
}

}  // namespace

void TutorialManager::WhenCreated() {
    for (TutorialSubGroup* card : m_TutorialSubGroupList) card->CloseScreen();
}

void TutorialManager::WhenEnabled() { CEventManager::AddListener(this, &TutorialManager::OnGameDataFinishLoaded); }

void TutorialManager::WhenDisabled() { CEventManager::RemoveListener(this, &TutorialManager::OnGameDataFinishLoaded); }

void TutorialManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    const bool isUnnamed = CPlayerData::m_TutorialIndex == 0;
    if (m_TutorialTargetIndicator) m_TutorialTargetIndicator->SetActive(isUnnamed);
    if (isUnnamed && m_ShopRenamer) m_ShopRenamer->SetIsTutorial();
    for (const TutorialData& total : CPlayerData::m_TutorialDataList)
        CountOnCards(total.tutorialTaskCondition, total.value);
    // Set only after the replay: had AddTaskValue counted on the cards before it, an amount would
    // reach them twice, once directly and once within the saved total.
    m_HasReplayedTotals = true;
    EvaluateTaskVisibility();
}

void TutorialManager::AddTaskValue(ETutorialTaskCondition tutorialTaskCondition, float valueAdd) {
    // Saved before looking for a list, so the amount is recorded even when there is none to show
    // it.
    AddToSavedTotal(tutorialTaskCondition, valueAdd);
    // What is reported while a save is still loading reaches the cards with the saved totals.
    TutorialManager* list = Find();
    if (!list || !list->m_HasReplayedTotals) return;
    list->CountOnCards(tutorialTaskCondition, valueAdd);
    list->EvaluateTaskVisibility();
}

void TutorialManager::CountOnCards(ETutorialTaskCondition condition, float amount) {
    for (TutorialSubGroup* card : m_TutorialSubGroupList) card->AddTaskValue(amount, condition);
}

// While the index is 0 no card may open, so all are closed. Otherwise the first unfinished card
// opens and clears mayOpen, which closes the ones after it even if they are unfinished too. With
// the cards at 0 and 1 finished and the one at 2 not, that one opens and the index becomes 3.
void TutorialManager::EvaluateTaskVisibility() {
    bool mayOpen = CPlayerData::m_TutorialIndex != 0;
    for (int i = 0; i < Count(m_TutorialSubGroupList); ++i) {
        TutorialSubGroup& card = *m_TutorialSubGroupList[i];
        if (!mayOpen || card.IsTaskFinish()) {
            card.CloseScreen();
            continue;
        }
        card.OpenScreen();
        CPlayerData::m_TutorialIndex = i + 1;
        mayOpen = false;
    }
}

void TutorialManager::SetGameUIVisible(bool isVisible) {
    if (TutorialManager* list = Find()) list->m_IsVisible = isVisible;
}

void TutorialManager::Update() {
    m_TempShowTutorialIndex = CPlayerData::m_TutorialIndex;
    if (m_CanvasGrp)
        m_CanvasGrp->opacity = MoveTowards(m_CanvasGrp->opacity, m_IsVisible ? 1 : 0, kFadeRate * Time::Delta());
}
