#pragma once

#include "engine/scene/Node.h"
#include "game/persistence/CardData.h"

class Animator;
class BinderPageGrp;
class CardOpeningSequenceUI;
class CardPricePopupUI;
class ClipPlayer;
class CollectionBinderUI;
class ImageFadeInOut;
class InteractableCard3d;

/// The collection album: a ring binder that stands in the air before the player, who looks round in it.
class CollectionBinderFlipAnimCtrl : public Component {
public:
    // The binder and its pages: CollectionBinderFlipAnimCtrl.cpp.
    /// Cards in the hand go back into the collection.
    void StartShowCardAlbum(Node* targetFollowPos);
    /// A card in close-up goes into the hand.
    void HideCardAlbum();
    void FlipNextPage() { RequestFlip(1); }
    void FlipPreviousPage() { RequestFlip(-1); }
    void FlipNext10Page() { RequestFlip(10); }
    void FlipPrevious10Page() { RequestFlip(-10); }
    void UpdateBinderAllCardUI(int binderIndex, int pageIndex);
    void HideCurrentInteractableCard3dList();
    void UpdateCurrentInteractableCard3dList();

    // Single cards and sorting: CollectionBinderCards.cpp.
    void OnCardRaycasted(InteractableCard3d* interactableCard);
    void OnCardRaycastEnded();
    void OnCardFinishLerpHide();
    /// Lifts the aimed card into a close-up, or puts it back.
    void OnMouseButtonUp();
    /// Takes the aimed card into the hand.
    void OnRightMouseButtonUp();
    void OpenSortAlbumScreen();
    void OpenExpansionSelectScreen();
    void OnPressSwitchSortingMethod(int sortingMethodIndex);
    void OnPressSwitchExpansion(int expansionIndex);
    void OnSortingMethodUpdated(bool backToFirstPage);
    void SetCanUpdateSort(bool canSort) { m_CanUpdateSort = canSort; }

    // Set by the scene.
    Ref<Animator> m_BookAnim;
    Ref<Animator> m_BinderThicknessAnim;
    /// The page on show, the next and the previous; a flip rotates the list.
    std::vector<Ref<BinderPageGrp>> m_BinderPageGrpList;
    /// Its node holds all that is seen of the binder.
    Ref<ClipPlayer> m_ShowHideAnim;
    /// What the crosshair hits, one for each pocket of the page on show.
    std::vector<Ref<InteractableCard3d>> m_InteractableCard3dList;
    /// Has the scale of a card in a pocket.
    Ref<Node> m_InteractableCardFollowTransform;
    Ref<CollectionBinderUI> m_CollectionBinderUI;
    Ref<CardOpeningSequenceUI> m_CardOpeningSequenceUI;
    Ref<ImageFadeInOut> m_BlackBGFade;
    Ref<CardPricePopupUI> m_CardPricePopupUI;

    // For others to read.
    ECardExpansionType m_ExpansionType = ECardExpansionType::Dedazive;
    ECollectionSortingType m_SortingType = ECollectionSortingType::Price;
    /// Pages count from 1.
    int m_Index = 1;
    int m_MaxIndex = 1;
    bool m_IsBookOpen = false;
    bool m_CanFlip = true;
    bool m_IsInViewCardAlbumMode = false;
    /// Also while the card flies back.
    bool m_IsHoldingCardCloseUp = false;

private:
    enum Page { kShown, kNext, kPrevious };

    void WhenCreated() override;
    void Update() override;
    void LateUpdate() override;

    void SlideIn();
    void SlideAway();
    void Park();
    void OpenBook();
    void CloseBook();
    void TuckNeighbours();
    void SetNeighboursVisible(bool isVisible);
    void RequestFlip(int pages);
    void Flip(int pages);
    void RestartCanFlipTimer(float delayTime);
    Routine DelayResetCanFlipBook(float delayTime);
    BinderPageGrp& PageAt(Page page) const { return *m_BinderPageGrpList[page]; }

    void EnterViewUpCloseState();
    void ExitViewUpCloseState();
    void LiftAimedCard();
    void TurnCloseUpCard();
    void HideCloseUpDressing();
    void HandOverCards();
    void EndAim();
    bool CanOpenMenu() const { return m_CanFlip && m_IsBookOpen && !m_IsHoldingCardCloseUp; }
    void ReadSortingMethod();
    void StartAlbumSort();
    Routine DelayAlbumSort();

    Ref<Node> m_TargetFollowPos;
    Vec3 m_TargetLerpPos{0};
    Quat m_TargetLerpRot{1, 0, 0, 0};
    Vec3 m_OffsetPos{0};
    Quat m_StartRot{1, 0, 0, 0};
    /// Seconds since it began to slide in or away.
    float m_LerpTimer = 0;
    bool m_IsHidingAlbum = false;

    /// Pages to turn in this frame, negative for back.
    int m_FlipRequest = 0;
    RoutineHandle m_CanFlipTimer;
    RoutineHandle m_DelayedPageWork;
    RoutineHandle m_AlbumSort;
    bool m_CanUpdateSort = true;
    std::vector<int> m_SortedIndexList;

    bool m_IsExitingCardCloseUp = false;
    int m_CurrentRaycastedCardIndex = 0;
    Ref<InteractableCard3d> m_CurrentRaycastedInteractableCard3d;
    /// The pocket of the card in close-up.
    Ref<InteractableCard3d> m_CurrentViewInteractableCard3d;
    /// Stands in for every close-up, until it goes into the hand.
    Ref<InteractableCard3d> m_CurrentSpawnedInteractableCard3d;
};
