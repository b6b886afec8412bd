/*
 * Writes the album's counters and card names, and runs the menus for order and expansion. The
 * album pushes its numbers in and opens the menus with its current choice; a pressed button closes
 * the menu and passes the new choice back to the album. ShowMenu and HideMenu form a pair: the
 * first swaps the tooltips and shows the cursor, the second undoes both.
 */
#include "game/cards/CollectionBinderUI.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "game/cards/CardPicker.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/InteractionPlayerController.h"

namespace {

using Player = InteractionPlayerController;

// The index must name an existing label, as `at` throws otherwise. The frame moves under the
// label's parent and is then stretched to fill it.
void MarkCurrent(const std::vector<Ref<Label>>& labels, int index, Node& frame) {
    HighlightLabel(labels, index);
    frame.SetParent(labels.at(index)->GetNode().Parent(), Node::Keep::LocalPose);
    frame.Get<Widget>()->Fill();
}

}  // namespace

void CollectionBinderUI::WhenCreated() {
    CloseScreen();
    m_SortAlbumScreen->SetActive(false);
    m_ExpansionSelectScreen->SetActive(false);
    HideCardName();
}

void CollectionBinderUI::SetCurrentPage(int pageIndex) {
    // Uses the limit from the last SetMaxPage, so that has to be called first; a later change of
    // the limit does not redraw the text.
    m_PageText->SetText(fmt::format("{} / {}", pageIndex, m_MaxPage));
}

void CollectionBinderUI::SetCardCollected(int current, ECardExpansionType expansionType) {
    Log::Info("Card Collected : {} Type : {}", current, EnumName(expansionType));
    m_ExpansionNameText->SetText(InventoryBase::GetCardExpansionName(expansionType));
    m_CardCollectedText->SetText(fmt::format("{} / {}", current, m_MaxCardCollectionCount));
}

void CollectionBinderUI::SetTotalValue(float totalValue) {
    m_TotalValueText->SetText(GameInstance::GetPriceString(totalValue));
}

void CollectionBinderUI::ShowCardName(const CardData& card) {
    m_CardNameText->SetText(InventoryBase::GetMonsterData(card.monsterType)->GetName()).SetActive(true);
    m_CardFullRarityNameText->SetText(CPlayerData::GetFullCardTypeName(card)).SetActive(true);
    // Played for plain cards too, because the labels are reused and would keep the foil effect of
    // the card shown before.
    for (ClipPlayer* anim : {m_CardNameFoilAnim, m_CardFullRarityNameFoilAnim})
        anim->Play(card.isFoil ? "FoilText" : "NoFoilText");
}

void CollectionBinderUI::HideCardName() {
    m_CardNameText->SetActive(false);
    m_CardFullRarityNameText->SetActive(false);
}

void CollectionBinderUI::OpenSortAlbumScreen(int sortingMethodIndex, int currentExpansionIndex) {
    // True for either menu, so a press while the expansion menu is open closes that one and does
    // not switch to this one.
    if (IsMenuOpen()) return CloseSortAlbumScreen();
    MarkCurrent(m_SortAlbumBtnList, sortingMethodIndex, *m_SortAlbumHighlightBtn);
    ShowMenu(*m_SortAlbumScreen, currentExpansionIndex);
    ControllerScreenUIExtManager::OnOpenScreen(m_SortAlbumScreenUIExtension);
}

void CollectionBinderUI::OpenExpansionSelectScreen(int currentExpansionIndex) {
    if (IsMenuOpen()) return CloseExpansionSelectScreen();
    ShowMenu(*m_ExpansionSelectScreen, currentExpansionIndex);
}

void CollectionBinderUI::ShowMenu(Node& menu, int currentExpansionIndex) {
    Player::TempHideToolTip();
    Player::AddToolTip(EGameAction::CloseCardAlbum);
    Player::AddToolTip(EGameAction::BackF);
    Player::Instance()->ShowCursor();
    SoundManager::GenericMenuOpen();
    // Marked for both menus, since the window for sorting may carry the expansion buttons as well.
    MarkCurrent(m_ExpansionBtnList, currentExpansionIndex, *m_ExpansionSelectHighlightBtn);
    menu.SetActive(true);
}

// Closes whichever menu is open, which is why the expansion screen's close function and SlideAway
// can both use it.
void CollectionBinderUI::CloseSortAlbumScreen() {
    HideMenu();
    SoundManager::GenericMenuClose();
}

void CollectionBinderUI::OnPressSwitchSortingMethod(int sortingMethodIndex) {
    // The menu goes first. SlideAway closes a menu it finds open, which would restore the tooltips
    // again and play the closing sound over the confirmation.
    HideMenu();
    SoundManager::GenericConfirm();
    m_CollectionAlbum->OnPressSwitchSortingMethod(sortingMethodIndex);
}

void CollectionBinderUI::OnPressSwitchExpansion(int expansionIndex) {
    HideMenu();
    SoundManager::GenericConfirm();
    m_CollectionAlbum->OnPressSwitchExpansion(expansionIndex);
}

void CollectionBinderUI::HideMenu() {
    Player::RestoreHiddenToolTip();
    Player::Instance()->HideCursor();
    // The click that closed the menu must not lift the card behind it.
    Player::Instance()->ResetMousePress();
    // Both are switched off without asking which was open, so this also works when the two are one
    // window.
    m_SortAlbumScreen->SetActive(false);
    m_ExpansionSelectScreen->SetActive(false);
    ControllerScreenUIExtManager::OnCloseScreen(m_SortAlbumScreenUIExtension);
}
