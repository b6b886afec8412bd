/*
 * Opens and closes the shop by a click on the sign. The shop's state changes at once, while the
 * sign's mesh follows partway through the animation, and further clicks are ignored until the swap
 * is over. Early in the tutorial a click is refused with a message; each new day starts closed.
 */
#include "game/shop/InteractableOpenCloseSign.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/platform/Preferences.h"
#include "game/frame/CEventManager.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/persistence/CPlayerData.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTask.h"

namespace {

constexpr char kMayOpenKey[] = "ShopOpenTutorial";
constexpr ETutorialTask kLastTaskBeforeOpening = ETutorialTask::SetPrice;

}  // namespace

void InteractableOpenCloseSign::OnMouseButtonUp() {
    // From day 1 on, the tutorial no longer holds the shop shut.
    if (CPlayerData::m_CurrentDay >= 1) Preferences::SetInt(kMayOpenKey, 1);
    if (CPlayerData::m_TutorialIndex <= int(kLastTaskBeforeOpening) && Preferences::GetInt(kMayOpenKey) == 0) {
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::CannotOpenShopYet);
    }
    if (m_IsSwapping) return;
    // Remembered in the preferences, so a sign that has worked once is not refused later.
    Preferences::SetInt(kMayOpenKey, 1);

    CPlayerData::m_IsShopOpen = !CPlayerData::m_IsShopOpen;
    // The exchange runs only on opening and yields the old flag, so the task counts the first
    // opening of a day and no later one.
    if (CPlayerData::m_IsShopOpen && !std::exchange(CPlayerData::m_IsShopOnceOpen, true)) {
        TutorialManager::AddTaskValue(ETutorialTaskCondition::OpenShop, 1);
    }
    m_IsSwapping = true;
    m_Anim->Rewind();
    m_Anim->Play();
    StartRoutine(DelaySwapMesh());
    SoundManager::GenericPop();
}

Routine InteractableOpenCloseSign::DelaySwapMesh() {
    // The mesh is swapped after 0.6 seconds and clicks count again after 1.3 in all.
    co_await Seconds(0.6f);
    SoundManager::PlayAudio("SFX_WhipSoft", 0.4f, 1.2f);
    EvaluateSignOpenCloseMesh();
    co_await Seconds(0.7f);
    m_IsSwapping = false;
}

void InteractableOpenCloseSign::EvaluateSignOpenCloseMesh() {
    m_OpenShopMesh->SetActive(CPlayerData::m_IsShopOpen);
    m_CloseShopMesh->SetActive(!CPlayerData::m_IsShopOpen);
}

void InteractableOpenCloseSign::WhenEnabled() {
    CEventManager::AddListener(this, &InteractableOpenCloseSign::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &InteractableOpenCloseSign::OnDayStarted);
}

void InteractableOpenCloseSign::WhenDisabled() {
    CEventManager::RemoveListener(this, &InteractableOpenCloseSign::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &InteractableOpenCloseSign::OnDayStarted);
}

void InteractableOpenCloseSign::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    EvaluateSignOpenCloseMesh();
}

void InteractableOpenCloseSign::OnDayStarted(const CEventPlayer_OnDayStarted&) {
    CPlayerData::m_IsShopOpen = false;
    // Lets the new day's first opening count for the task again.
    CPlayerData::m_IsShopOnceOpen = false;
    EvaluateSignOpenCloseMesh();
}
