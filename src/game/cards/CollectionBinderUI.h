#pragma once

#include "engine/scene/Node.h"
#include "game/persistence/CardData.h"

class ClipPlayer;
class CollectionBinderFlipAnimCtrl;
class ControllerScreenUIExtension;
class Label;

/// What lies over the album: its counters, the name of a card in close-up, and the menu of orders and sets.
class CollectionBinderUI : public Component {
public:
    void OpenScreen() { m_ScreenGrp->SetActive(true); }
    void CloseScreen() { m_ScreenGrp->SetActive(false); }
    void SetMaxPage(int maxPage) { m_MaxPage = maxPage; }
    void SetMaxCardCollectCount(int maxCardCollectionCount) { m_MaxCardCollectionCount = maxCardCollectionCount; }
    void SetCurrentPage(int pageIndex);
    void SetCardCollected(int current, ECardExpansionType expansionType);
    void SetTotalValue(float totalValue);
    void ShowCardName(const CardData& card);
    void HideCardName();

    bool IsMenuOpen() const { return m_SortAlbumScreen->IsActive() || m_ExpansionSelectScreen->IsActive(); }
    // Opening a menu that is open closes it.
    void OpenSortAlbumScreen(int sortingMethodIndex, int currentExpansionIndex);
    void CloseSortAlbumScreen();
    void OpenExpansionSelectScreen(int currentExpansionIndex);
    void CloseExpansionSelectScreen() { CloseSortAlbumScreen(); }
    void OnPressSwitchSortingMethod(int sortingMethodIndex);
    void OnPressSwitchExpansion(int expansionIndex);

    Ref<CollectionBinderFlipAnimCtrl> m_CollectionAlbum;
    Ref<Node> m_ScreenGrp;
    Ref<Label> m_ExpansionNameText, m_CardCollectedText, m_PageText, m_TotalValueText;
    Ref<Label> m_CardNameText, m_CardFullRarityNameText;
    Ref<ClipPlayer> m_CardNameFoilAnim, m_CardFullRarityNameFoilAnim;

    /// One window may serve as both.
    Ref<Node> m_SortAlbumScreen, m_ExpansionSelectScreen;
    Ref<ControllerScreenUIExtension> m_SortAlbumScreenUIExtension;
    /// The labels of the buttons, by `ECollectionSortingType` and by `ECardExpansionType`.
    std::vector<Ref<Label>> m_SortAlbumBtnList, m_ExpansionBtnList;
    /// Frames that fill whichever button they are put on.
    Ref<Node> m_SortAlbumHighlightBtn, m_ExpansionSelectHighlightBtn;

private:
    void WhenCreated() override;
    void ShowMenu(Node& menu, int currentExpansionIndex);
    void HideMenu();

    int m_MaxPage = 0;
    int m_MaxCardCollectionCount = 0;
};
