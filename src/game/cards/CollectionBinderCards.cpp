/*
 * Tracks which pocket of the album is aimed at, lifts that card into a close-up and puts it back,
 * passes cards to the player's hand, and changes the order or the expansion on show. A left click
 * moves between aim, close-up and return, and the two close-up flags keep these states apart; the
 * return ends in OnCardFinishLerpHide. Leaving the album runs HandOverCards, which turns a running
 * close-up into a held card. A new order or expansion goes through StartAlbumSort, which slides
 * the book away and brings it back, and the reopened book asks OnSortingMethodUpdated to sort and
 * fill its pages.
 */
#include <algorithm>

#include "game/cards/AlbumIndex.h"
#include "game/cards/BinderPageGrp.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/Card3dUISpawner.h"
#include "game/cards/CardOpeningSequenceUI.h"
#include "game/cards/CardUI.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/cards/CollectionBinderUI.h"
#include "game/cards/InteractableCard3d.h"
#include "game/frame/SoundManager.h"
#include "game/frame/effects/ImageFadeInOut.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/ListLookup.h"
#include "game/player/CameraController.h"
#include "game/player/CenterDot.h"
#include "game/player/InputTooltipListDisplay.h"
#include "game/player/InteractionPlayerController.h"

// The album's single cards, and its order. A card in close-up is only a likeness: it leaves the collection when it
// enters the hand.
namespace {

using Player = InteractionPlayerController;

constexpr float kFadeInSpeed = 3, kFadeInDelay = 0.2f, kFadeOutSpeed = 12;
constexpr float kCloseUpPitchRate = 1.5f, kMostCloseUpPitch = 15, kMostCloseUpYaw = 35;
constexpr float kSortPause = 0.65f;

// The list holds one method for each expansion, by its number, and grows on demand. With one entry
// stored and expansion 3 given, it grows to four entries, the new ones set to Price, and then
// entry 3 takes the method.
void StoreSortingMethod(ECardExpansionType expansion, ECollectionSortingType method) {
    std::vector<int>& stored = CPlayerData::m_CollectionSortingMethodIndexList;
    if (!IsIndexOf(stored, int(expansion))) stored.resize(size_t(expansion) + 1, int(ECollectionSortingType::Price));
    stored[size_t(expansion)] = int(method);
}

// Takes one copy out of the collection, so the amount must be read again afterwards. The foil
// materials are switched because a card from a close-up still wears the tangent view set.
void MoveFromCollectionToHand(InteractableCard3d& card) {
    CPlayerData::ReduceCard(card.GetCardData(), 1);
    card.m_Card3dUI->m_CardUI->SetFoilMaterialList(Card3dUISpawner::Instance()->m_FoilMaterialWorldView);
    Player::AddHoldCard(&card);
}

}  // namespace

void CollectionBinderFlipAnimCtrl::OnCardRaycasted(InteractableCard3d* interactableCard) {
    // During a close-up the aim stays as it was, so no other pocket can become the aimed one and
    // no price popup appears.
    if (m_IsHoldingCardCloseUp) return;
    m_CurrentRaycastedInteractableCard3d = interactableCard;
    // The position in the list is also the pocket's number on the page, which OnRightMouseButtonUp
    // hands to SetSingleCard. A card that is not in the list would give the list's size.
    m_CurrentRaycastedCardIndex =
        int(std::ranges::find(m_InteractableCard3dList, interactableCard, &Ref<InteractableCard3d>::Get) -
            m_InteractableCard3dList.begin());
    m_CardPricePopupUI->ShowCardPricePopup(CPlayerData::GetCardMarketPrice(interactableCard->GetCardData()),
                                           interactableCard->GetNode().Position());
}

void CollectionBinderFlipAnimCtrl::OnCardRaycastEnded() {
    // The index keeps its old value, so it means something only while this pointer is set.
    m_CurrentRaycastedInteractableCard3d = nullptr;
    m_CardPricePopupUI->HideCardPricePopup();
}

void CollectionBinderFlipAnimCtrl::EndAim() {
    if (m_CurrentRaycastedInteractableCard3d) m_CurrentRaycastedInteractableCard3d->OnRaycastEnded();
}

void CollectionBinderFlipAnimCtrl::OnMouseButtonUp() {
    // A click while the card flies back is ignored; otherwise the close-up, which still counts as
    // held, would start its return a second time.
    if (m_CollectionBinderUI->IsMenuOpen() || Player::GetCurrentHoldCard() || m_IsExitingCardCloseUp) return;
    if (m_IsHoldingCardCloseUp) return ExitViewUpCloseState();
    if (m_CurrentRaycastedInteractableCard3d) EnterViewUpCloseState();
}

void CollectionBinderFlipAnimCtrl::EnterViewUpCloseState() {
    m_IsHoldingCardCloseUp = true;
    m_CurrentViewInteractableCard3d = m_CurrentRaycastedInteractableCard3d;
    const CardData card = m_CurrentViewInteractableCard3d->GetCardData();
    // Must come before EndAim, as it reads the aimed pocket, which OnCardRaycastEnded sets to
    // null.
    LiftAimedCard();
    // The collection still counts the lifted card. With an amount of 1 the pocket is emptied to
    // the eye, while with 3 it goes on showing the copies that stay behind.
    if (CPlayerData::GetCardAmount(card) <= 1) m_CurrentViewInteractableCard3d->m_Card3dUI->SetVisibility(false);
    EndAim();

    CenterDot::SetVisibility(false);
    Player::TempHideToolTip();
    Player::AddToolTip(EGameAction::CloseCardAlbum);
    Player::AddToolTip(EGameAction::PutCard);
    Player::Instance()->m_InputTooltipListDisplay->CardBookScrollControls->SetActive(false);
    m_CollectionBinderUI->CloseScreen();
    m_CollectionBinderUI->ShowCardName(card);
    m_CardOpeningSequenceUI->ShowSingleCardValue(CPlayerData::GetCardMarketPrice(card));
    m_BlackBGFade->SetFadeIn(kFadeInSpeed, kFadeInDelay);
    SoundManager::GenericPop(1, 1);

    // Last, because HandOverCards needs the close-up flag and the lifted card in place to give a
    // card to the hand.
    if (Player::Instance()->IsPuttingCardOnDisplay()) Player::Instance()->ExitViewCardAlbumMode();
}

void CollectionBinderFlipAnimCtrl::LiftAimedCard() {
    const InteractableCard3d& pocket = *m_CurrentRaycastedInteractableCard3d;
    // One card object is reused from close-up to close-up. It is made anew only the first time, or
    // after HandOverCards has given the last one away, so everything below must be set again each
    // time.
    if (!m_CurrentSpawnedInteractableCard3d)
        m_CurrentSpawnedInteractableCard3d = InteractableCard3d::Create(pocket.GetCardData(), pocket.GetNode());

    InteractableCard3d& card = *m_CurrentSpawnedInteractableCard3d;
    card.m_CollectionBinderFlipAnimCtrl = this;
    card.GetNode().SetActive(true);
    card.GetNode().MatchPose(pocket.GetNode());
    // Dividing by the parent's scale makes the size in the world match the follow transform's
    // local scale. With 0.5 there and a parent scaled by 2, the card gets 0.25, which shows as
    // 0.5.
    card.GetNode().SetLocalScale(m_InteractableCardFollowTransform->LocalScale() /
                                 card.GetNode().Parent()->WorldScale());

    Card3dUIGroup& face = *card.m_Card3dUI;
    face.SetVisibility(true);
    face.ShowInFull();
    face.m_CardUI->SetFoilMaterialList(Card3dUISpawner::Instance()->m_FoilMaterialTangentView);
    face.m_CardUI->SetCardUI(pocket.GetCardData());

    Node* closeUp = Player::Instance()->m_HoldCardCloseUpPos;
    card.LerpToTransform(closeUp, closeUp);
}

// Pitch reaches its limit early: a delta of 8 gives 12, but 10 and beyond give 15. Yaw is turned
// round after clamping, so a delta of 50 gives -35.
void CollectionBinderFlipAnimCtrl::TurnCloseUpCard() {
    const CameraController& look = *Player::Instance()->m_CameraController;
    const float pitch = Clamp(kCloseUpPitchRate * look.GetViewCardDeltaAngleX(), -kMostCloseUpPitch, kMostCloseUpPitch);
    const float yaw = -Clamp(look.GetViewCardDeltaAngleY(), -kMostCloseUpYaw, kMostCloseUpYaw);
    m_CurrentSpawnedInteractableCard3d->SetTargetRotation(Euler(pitch, yaw, 0));
}

void CollectionBinderFlipAnimCtrl::ExitViewUpCloseState() {
    // Stops Update from turning the card, which would overwrite the level rotation set below. The
    // holding flag stays set until the flight ends, so page flips and menus remain blocked.
    m_IsExitingCardCloseUp = true;
    CenterDot::SetVisibility(true);
    Player::RestoreHiddenToolTip();

    // The pocket's front mesh gives the landing pose, so it is read now and not when the card was
    // lifted.
    m_InteractableCardFollowTransform->MatchPose(*m_CurrentViewInteractableCard3d->m_Card3dUI->m_CardFrontMeshPos);
    InteractableCard3d& card = *m_CurrentSpawnedInteractableCard3d;
    card.SetTargetRotation(Quat());
    card.LerpToTransform(m_InteractableCardFollowTransform, m_InteractableCardFollowTransform->Parent());
    card.SetHideItemAfterFinishLerp();

    m_CollectionBinderUI->OpenScreen();
    HideCloseUpDressing();
    SoundManager::GenericPop(1, 0.9f);
}

// SlideAway also calls this with no close-up open, so it has to work when there is nothing to
// hide.
void CollectionBinderFlipAnimCtrl::HideCloseUpDressing() {
    m_CardOpeningSequenceUI->HideSingleCardValue();
    m_CollectionBinderUI->HideCardName();
    m_BlackBGFade->SetFadeOut(kFadeOutSpeed);
}

void CollectionBinderFlipAnimCtrl::OnCardFinishLerpHide() {
    m_IsHoldingCardCloseUp = m_IsExitingCardCloseUp = false;
    // Undoes the hiding of a last copy. Where more copies were left, the pocket was visible
    // already.
    m_CurrentViewInteractableCard3d->m_Card3dUI->SetVisibility(true);
}

void CollectionBinderFlipAnimCtrl::HandOverCards() {
    Player& player = *Player::Instance();
    // A close-up begins only with an empty hand, so there is room.
    if (m_IsHoldingCardCloseUp) {
        // Covers a card on its way back too, since the holding flag is still set then; it goes to
        // the hand instead of the pocket.
        m_IsHoldingCardCloseUp = m_IsExitingCardCloseUp = false;
        CenterDot::SetVisibility(true);
        // Clearing the member gives this object up to the hand, and the next close-up makes its
        // own.
        InteractableCard3d& card = *std::exchange(m_CurrentSpawnedInteractableCard3d, nullptr);
        card.m_CollectionBinderFlipAnimCtrl = nullptr;
        card.SetTargetRotation(Quat());
        MoveFromCollectionToHand(card);
    } else {
        player.SetIsPuttingCardOnDisplay(false);
    }
    // Asked in both cases, because cards may also have been taken with the right button before the
    // album closed.
    if (Player::GetCurrentHoldCard()) player.EnterHoldCardMode();
}

void CollectionBinderFlipAnimCtrl::OnRightMouseButtonUp() {
    InteractableCard3d* pocket = m_CurrentRaycastedInteractableCard3d;
    if (!pocket || m_CollectionBinderUI->IsMenuOpen()) return;
    if (!Player::HasEnoughSlotToHoldCard())
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::HandFull);

    // A copy, as the pocket is redrawn below while the card is still needed.
    const CardData card = pocket->GetCardData();
    MoveFromCollectionToHand(InteractableCard3d::Create(card, pocket->GetNode()));
    // The amount is read after the card was taken, so three copies now show as two. The sorted
    // list is left alone, and the other cards keep their places.
    PageAt(kShown).SetSingleCard(m_CurrentRaycastedCardIndex, card, CPlayerData::GetCardAmount(card), m_SortingType);
    // If the redraw left the face inactive, the pocket must stop being a target as well.
    if (!pocket->m_Card3dUI->GetNode().IsActive()) {
        EndAim();
        pocket->GetNode().SetActive(false);
    }
    Player::RemoveToolTip(EGameAction::ViewAlbumCard);
}

void CollectionBinderFlipAnimCtrl::OpenSortAlbumScreen() {
    if (CanOpenMenu()) m_CollectionBinderUI->OpenSortAlbumScreen(int(m_SortingType), int(m_ExpansionType));
}

void CollectionBinderFlipAnimCtrl::OpenExpansionSelectScreen() {
    if (CanOpenMenu()) m_CollectionBinderUI->OpenExpansionSelectScreen(int(m_ExpansionType));
}

void CollectionBinderFlipAnimCtrl::OnPressSwitchSortingMethod(int sortingMethodIndex) {
    // Stored first, because StartAlbumSort reads the method back from the list.
    StoreSortingMethod(m_ExpansionType, ECollectionSortingType(sortingMethodIndex));
    StartAlbumSort();
}

void CollectionBinderFlipAnimCtrl::OnPressSwitchExpansion(int expansionIndex) {
    m_ExpansionType = ECardExpansionType(expansionIndex);
    StartAlbumSort();
}

// A missing entry or a number outside the enum falls back to Price, and the result is written back
// so that the list holds a valid entry afterwards.
void CollectionBinderFlipAnimCtrl::ReadSortingMethod() {
    const std::vector<int>& stored = CPlayerData::m_CollectionSortingMethodIndexList;
    const int method = IsIndexOf(stored, int(m_ExpansionType)) ? stored[size_t(m_ExpansionType)] : -1;
    const bool isKnown = method >= 0 && method < int(ECollectionSortingType::MAX);
    m_SortingType = isKnown ? ECollectionSortingType(method) : ECollectionSortingType::Price;
    StoreSortingMethod(m_ExpansionType, m_SortingType);
}

void CollectionBinderFlipAnimCtrl::StartAlbumSort() {
    m_CanUpdateSort = true;
    SoundManager::GenericConfirm();
    ReadSortingMethod();
    // A second choice during the pause replaces the first, so only one routine is left to bring
    // the book back.
    m_AlbumSort.Stop();
    m_AlbumSort = StartRoutine(DelayAlbumSort());
}

Routine CollectionBinderFlipAnimCtrl::DelayAlbumSort() {
    SlideAway();
    co_await Seconds(kSortPause);
    // Set before SlideIn, which fills the pages from it. HideCardAlbum does the same when it stops
    // this routine early.
    m_Index = 1;
    SlideIn();
}

void CollectionBinderFlipAnimCtrl::OnSortingMethodUpdated(bool backToFirstPage) {
    if (backToFirstPage) m_Index = 1;
    // The flag is used up here. Opening the album again with nothing changed keeps the old order
    // and skips the sort.
    if (std::exchange(m_CanUpdateSort, false)) m_SortedIndexList = AlbumIndex(m_ExpansionType).Sorted(m_SortingType);
    UpdateBinderAllCardUI(kShown, m_Index);
    UpdateBinderAllCardUI(kNext, m_Index + 1);
    UpdateBinderAllCardUI(kPrevious, m_Index - 1);
}
