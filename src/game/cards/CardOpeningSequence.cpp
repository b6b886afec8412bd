/*
 * Takes a held pack through its opening, from the flight to the eye to the clean-up.
 * ReadyingCardPack starts the flight, and UpdateReadying then waits for a press that opens the
 * pack or a key that cancels. Opening rolls the pack, gives the player the cards and hands the
 * following frames to UpdateReveal, until Finish ends the pack; canceling flies the wrapper back.
 * Both ways out go through LeaveOpening, which releases the player and stops the updates.
 */
#include "game/cards/CardOpeningSequence.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardOpeningSequenceUI.h"
#include "game/cards/CardUI.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/frame/SoundManager.h"
#include "game/frame/effects/ImageFadeInOut.h"
#include "game/management/GameUIScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/CameraController.h"
#include "game/player/CameraFOVControl.h"
#include "game/player/CenterDot.h"
#include "game/player/InputManager.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/Item.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using Player = InteractionPlayerController;

// Shares of the way a second, so the flight takes a third of a second in either direction.
constexpr float kLerpPosSpeed = 3;
constexpr float kAutoFireInterval = 0.05f;
constexpr float kBackdropFadeSpeed = 3;
constexpr float kOpeningFOV = 40;

}  // namespace

void CardOpeningSequence::WhenCreated() {
    for (Node* node : {m_CardPackMesh, m_CardOpeningUIGroup, m_FinishButton}) node->SetActive(false);
    HideIcons();
}

void CardOpeningSequence::Update() {
    if (!m_IsScreenActive) return;
    // Comes first because both phases below read this frame's m_IsAutoFire.
    ReadPress();
    // The frame that opens the pack ends here as well, so the Begin state runs in the next one.
    if (m_IsReadyingToOpen) return UpdateReadying();
    UpdateReveal();
}

void CardOpeningSequence::ReadPress() {
    const bool isDown = Input::MouseDown(0) || InputManager::GetKeyDownAction(EGameAction::OpenPack);
    const bool isUp = Input::MouseUp(0) || InputManager::GetKeyUpAction(EGameAction::OpenPack);
    // Stays set from the press to the release. While it is set, a press fires each time the timer
    // reaches 0.05 seconds, so several cards can go by in one hold; on release, any time left on
    // the timer fires once more.
    m_IsAutoFireKeydown = (m_IsAutoFireKeydown || isDown) && !isUp;
    if (m_IsAutoFireKeydown) m_AutoFireTimer += Time::Delta();
    // A tap that is over within its frame has no time on the timer.
    m_IsAutoFire = m_IsAutoFireKeydown ? m_AutoFireTimer >= kAutoFireInterval : m_AutoFireTimer > 0 || isDown;
    // Without this the time left after a release would fire again in every following frame.
    if (m_IsAutoFire) m_AutoFireTimer = 0;
}

void CardOpeningSequence::ReadyingCardPack(Item* item) {
    if (m_IsReadyingToOpen) return;
    Player& player = *Player::Instance();
    m_IsScreenActive = m_IsReadyingToOpen = true;
    player.EnterLockMoveMode();
    player.OnEnterOpenPackState();

    m_CurrentItem = item;
    m_LerpPosTimer = 0;
    // With the timer at 0 this puts the wrapper exactly at the held item's place before it is
    // shown, so it can replace the item, which is hidden below.
    PlacePack();
    m_DressPack(item->GetItemType());
    m_CardPackMesh->SetActive(true);
    m_CardPackAnimator->Scrub("PackOpenAnim", 0);
    item->GetNode().SetActive(false);
    m_CardOpeningUIGroup->SetActive(false);

    SetViewDarkened(true);
    SetSurroundingsShown(false);
    Player::TempHideToolTip();
    Player::AddToolTip(EGameAction::OpenPack, true);
    Player::AddToolTip(EGameAction::CancelOpenPack);
    SoundManager::GenericPop(1, 1);
}

// Presses are ignored while the pack is in flight. Once it has arrived, opening is tested before
// canceling, so it wins when both come in the same frame.
void CardOpeningSequence::UpdateReadying() {
    if (m_IsCanceling || m_LerpPosTimer < 1) {
        m_LerpPosTimer = MoveTowards(m_LerpPosTimer, m_IsCanceling ? 0 : 1, Time::Delta() * kLerpPosSpeed);
        PlacePack();
        if (m_IsCanceling && m_LerpPosTimer == 0) FinishCanceling();
    } else if (m_IsAutoFire) {
        m_IsReadyingToOpen = false;
        OpenScreen(InventoryBase::ItemTypeToCollectionPackType(m_CurrentItem->GetItemType()));
    } else if (InputManager::GetKeyDownAction(EGameAction::CancelOpenPack)) {
        StartCanceling();
    }
}

// Blends from the start transform at 0 to the parent's origin, unrotated and at full size, at 1.
// Canceling runs the same path backwards.
void CardOpeningSequence::PlacePack() {
    const Node& start = *m_StartLerpTransform;
    m_CardPackMesh->SetLocalPose(Lerp(start.LocalPosition(), Vec3(0), m_LerpPosTimer),
                                 Lerp(start.LocalRotation(), Quat(), m_LerpPosTimer));
    m_CardPackMesh->SetLocalScale(Lerp(start.LocalScale(), Vec3(1), m_LerpPosTimer));
}

void CardOpeningSequence::StartCanceling() {
    m_IsCanceling = true;
    // The item is handed back at once, while the wrapper is still flying; the held items are shown
    // again in FinishCanceling, when it has landed.
    Player::Instance()->AddHoldItemToFront(m_CurrentItem);
    SetViewDarkened(false);
    SoundManager::GenericPop(1, 0.9f);
}

void CardOpeningSequence::FinishCanceling() {
    // Clearing the press and its timer keeps them from firing on the next pack that is readied.
    m_IsCanceling = m_IsReadyingToOpen = m_IsAutoFireKeydown = false;
    m_AutoFireTimer = 0;
    LeaveOpening();
    SetSurroundingsShown(true);
}

void CardOpeningSequence::OpenScreen(ECollectionPackType collectionPackType) {
    m_IsScreenActive = true;
    m_Roll.Roll(collectionPackType);
    m_IsNewlList.clear();
    m_CurrentOpenedCardIndex = m_ValuedCardCount = 0;
    m_TotalCardValue = 0;
    m_IsGetHighValueCard = false;
    GoTo(State::Begin);

    // Every slot is hidden, used or not, because a roll may hold fewer cards than there are slots;
    // ScrubPack then brings the rolled ones on.
    for (Card3dUIGroup* slot : m_Card3dUIList) slot->SetVisibility(false);
    for (size_t i = 0; CardData & card : m_Roll.m_RolledCardDataList) {
        // Added before the count is read, so an amount of 1 means that the player had none. Of two
        // equal cards in one pack just the first can be new, as the second finds an amount of 2.
        CPlayerData::AddCard(card, 1);
        card.isNew = card.monsterType > EMonsterType::None && CPlayerData::GetCardAmount(card) == 1;
        m_IsNewlList.push_back(card.isNew && CGameManager::Instance()->m_OpenPackShowNewCard);
        // There must be a slot for each rolled card: at() throws when the slots run out.
        m_Card3dUIList.at(i++)->m_CardUI->SetCardUI(card);
    }

    Player& player = *Player::Instance();
    player.OnCardPackTorn();
    if (player.m_CollectionBinderFlipAnimCtrl) player.m_CollectionBinderFlipAnimCtrl->SetCanUpdateSort(true);
}

// Changes the state and leaves the clean-up to Finish, which runs at the next update.
void CardOpeningSequence::OnPressFinishGetCard() {
    SoundManager::GenericConfirm();
    m_DelayToState.Stop();
    GoTo(State::Finishing);
}

void CardOpeningSequence::Finish() {
    Player& player = *Player::Instance();
    m_DelayToState.Stop();
    m_CardOpeningUIGroup->SetActive(false);
    HideIcons();
    m_CardOpeningSequenceUI->HideSingleCardValue();
    m_CardOpeningSequenceUI->HideTotalValue();
    player.m_CameraController->ActiveOutliner(true);
    player.m_InputTooltipListDisplay->ActivePlayerControls(true);
    // Has to come before LeaveOpening, which clears m_CurrentItem.
    if (m_CurrentItem) m_CurrentItem->DisableItem();
    LeaveOpening();

    for (size_t i = 0; i < m_CardAnimList.size(); ++i) {
        // Undoes the poses that LayOut copied from the display places.
        m_CardAnimList[i]->GetNode().SetLocalPose({}, Quat());
        m_CardAnimList[i]->Play("OpenCardDefaultPos");
        m_Card3dUIList[i]->m_NewCardIndicator->SetActive(false);
    }

    if (const int experience = m_Roll.Experience()) CEventManager::QueueEvent(CEventPlayer_AddShopExp(experience));
    TutorialManager::AddTaskValue(ETutorialTaskCondition::OpenPack, 1);
    CPlayerData::Book(&GameReportDataCollect::cardPackOpened, 1);

    // When another pack can follow, the view stays dark, the surroundings stay hidden and the held
    // button still counts, so that packs can be opened in a row. The lines below are for the last
    // one.
    if (player.CanOpenPack()) return player.EvaluateOpenCardPack();
    SetViewDarkened(false);
    SetSurroundingsShown(true);
    m_IsAutoFireKeydown = false;
    m_AutoFireTimer = 0;
}

void CardOpeningSequence::LeaveOpening() {
    Player& player = *Player::Instance();
    // Ends the work of Update until a pack is readied or opened again.
    m_IsScreenActive = false;
    m_CardPackMesh->SetActive(false);
    m_CurrentItem = nullptr;
    player.ExitLockMoveMode();
    player.OnExitOpenPackState();
    // The button that tore the pack may still be down, and must not act in the world.
    player.ResetMousePress();
    InputManager::MarkHeldButtonsUsedByMenu();
}

void CardOpeningSequence::SetViewDarkened(bool isDarkened) {
    const Player& player = *Player::Instance();
    if (isDarkened) {
        player.m_BlackBGWorldUIFade->SetFadeIn(kBackdropFadeSpeed);
        player.m_CameraFOVController->StartLerpToFOV(kOpeningFOV);
    } else {
        player.m_BlackBGWorldUIFade->SetFadeOut(kBackdropFadeSpeed);
        player.m_CameraFOVController->StopLerpFOV();
    }
}

void CardOpeningSequence::SetSurroundingsShown(bool isShown) {
    TutorialManager::SetGameUIVisible(isShown);
    CenterDot::SetVisibility(isShown);
    Player::SetAllHoldItemVisibility(isShown);
    if (isShown) return GameUIScreen::ResetEnterGoNextDayIndicatorVisible();
    GameUIScreen::HideEnterGoNextDayIndicatorVisible();
}
