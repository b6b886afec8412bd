/*
 * Moves the album in front of the player and away again, opens and closes the book, and turns its
 * pages. Three page objects are enough for the whole album: a flip rotates their roles and refills
 * them from the sorted list. SlideIn and SlideAway start a movement that LateUpdate carries on,
 * while Update carries out flip requests. Timed routines hold back flips and aiming until the
 * pages are at rest, so whatever closes the book must stop them. The page count has to be known
 * before pages are filled, since UpdateBinderAllCardUI ignores pages outside it.
 */
#include "game/cards/CollectionBinderFlipAnimCtrl.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "game/cards/AlbumIndex.h"
#include "game/cards/BinderPageGrp.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CollectionBinderUI.h"
#include "game/cards/InteractableCard3d.h"
#include "game/frame/SoundManager.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionPlayerController.h"

namespace {

using Player = InteractionPlayerController;

constexpr float kVolume = 0.6f;
// Share of the remaining way covered per second: a frame of 0.02 seconds covers a tenth of it.
constexpr float kFollowRate = 5;

// Seconds.
constexpr float kPageTurn = 0.5f;
// Longer than kPageTurn, so the neighbouring pages have been refilled before the next flip is
// allowed.
constexpr float kFlipPause = 0.55f;
constexpr float kOpeningPause = 0.3f;
// Used twice: as the wait before the pockets return after a pause, and as the time before the end
// of the slide when the target stops following the view.
constexpr float kSettling = 0.1f;

float SlideTime() { return Player::Instance()->m_HideCardAlbumTime; }

}  // namespace

void CollectionBinderFlipAnimCtrl::WhenCreated() {
    for (const BinderPageGrp* page : m_BinderPageGrpList) page->m_Anim->SetTrigger("CloseBinder");
    SetNeighboursVisible(false);
    HideCurrentInteractableCard3dList();
    Park();
}

void CollectionBinderFlipAnimCtrl::StartShowCardAlbum(Node* targetFollowPos) {
    if (Player::GetCurrentHoldCard()) {
        Player::RemoveAllCard();
        // The returned cards change the amounts owned, so the stored order may no longer hold.
        m_CanUpdateSort = true;
    }
    m_TargetFollowPos = targetFollowPos;
    SlideIn();
}

void CollectionBinderFlipAnimCtrl::HideCardAlbum() {
    // While a sort waits, the book is already on its way out. Stopping the routine keeps the album
    // from coming back after the player has left, and the page is reset here in its place.
    if (m_AlbumSort.IsRunning()) {
        m_AlbumSort.Stop();
        m_Index = 1;
    }
    HandOverCards();
    // False when the sort has already closed the book, which would otherwise slide away twice.
    if (m_IsBookOpen) SlideAway();
}

void CollectionBinderFlipAnimCtrl::SlideIn() {
    m_IsInViewCardAlbumMode = true;
    m_IsHidingAlbum = false;
    m_LerpTimer = 0;
    m_TargetLerpPos = m_TargetFollowPos->Position();
    m_TargetLerpRot = m_TargetFollowPos->Rotation();
    // The binder jumps straight to the hold point; the clip played below supplies the visible
    // entrance.
    GetNode().SetPose(m_TargetLerpPos, m_TargetLerpRot);
    m_ShowHideAnim->GetNode().SetActive(true);
    m_ShowHideAnim->Play("ShowCardAlbum");
    SoundManager::PlayAudio("SFX_AlbumOpen", kVolume);
    SoundManager::PlayAudio("SFX_WhipSoft", kVolume);
    OpenBook();
}

void CollectionBinderFlipAnimCtrl::SlideAway() {
    // Ends the aim while the pockets are still active, as CloseBook switches them off further
    // down.
    EndAim();
    if (m_CollectionBinderUI->IsMenuOpen()) m_CollectionBinderUI->CloseSortAlbumScreen();
    m_CollectionBinderUI->CloseScreen();
    HideCloseUpDressing();

    // Keeps the binder's distance to the hold point, so that it goes along with the player while
    // it leaves. With the hold point at 5 and the binder at 4 the offset is 1, and if the hold
    // point moves to 7 the binder is put at 6.
    m_OffsetPos = m_TargetFollowPos->Position() - GetNode().Position();
    m_StartRot = GetNode().Rotation();
    m_IsHidingAlbum = true;
    m_LerpTimer = 0;
    m_ShowHideAnim->Play("HideCardAlbum");
    SoundManager::PlayAudio("SFX_AlbumOpen", kVolume);
    CloseBook();
}

// Also ends the work of LateUpdate, which returns at once until the next SlideIn.
void CollectionBinderFlipAnimCtrl::Park() {
    m_IsInViewCardAlbumMode = m_IsHidingAlbum = false;
    m_ShowHideAnim->GetNode().SetActive(false);
}

void CollectionBinderFlipAnimCtrl::OpenBook() {
    m_IsBookOpen = true;
    for (Animator* part : {m_BookAnim, m_BinderThicknessAnim, PageAt(kShown).m_Anim}) part->SetTrigger("OpenBinder");
    TuckNeighbours();
    m_DelayedPageWork = CallLater(kPageTurn, [this] { SetNeighboursVisible(true); });
    // Flips wait for the whole slide and a little more, and the pockets for kSettling on top of
    // that.
    RestartCanFlipTimer(SlideTime() + kOpeningPause);

    const AlbumIndex album(m_ExpansionType);
    m_MaxIndex = album.PageCount();
    // The limits go in before the current values, because the counters build their text from both.
    m_CollectionBinderUI->SetMaxPage(m_MaxIndex);
    m_CollectionBinderUI->SetMaxCardCollectCount(album.CardCount());
    m_CollectionBinderUI->SetCurrentPage(m_Index);
    m_CollectionBinderUI->SetCardCollected(album.CollectedCount(), m_ExpansionType);
    m_CollectionBinderUI->SetTotalValue(album.TotalValue());
    m_CollectionBinderUI->OpenScreen();
    // Comes before the fill, which sorts by m_SortingType and draws the cards with it.
    ReadSortingMethod();
    OnSortingMethodUpdated(false);
}

void CollectionBinderFlipAnimCtrl::CloseBook() {
    m_IsBookOpen = m_CanFlip = false;
    // Both routines must stop here, or they would allow flips and show the neighbouring pages
    // after the book has shut.
    m_CanFlipTimer.Stop();
    m_DelayedPageWork.Stop();
    HideCurrentInteractableCard3dList();
    m_BookAnim->Play("CollectionBookClose");
    m_BinderThicknessAnim->Play("CollectionBookClose");
    PageAt(kShown).m_Anim->Play("BinderClose");
    SetNeighboursVisible(false);
    SoundManager::PlayAudio("SFX_AlbumFlip", kVolume);
}

void CollectionBinderFlipAnimCtrl::TuckNeighbours() {
    PageAt(kNext).m_Anim->SetTrigger("SetHideNextIdle");
    PageAt(kPrevious).m_Anim->SetTrigger("SetHidePreviousIdle");
}

void CollectionBinderFlipAnimCtrl::SetNeighboursVisible(bool isVisible) {
    PageAt(kNext).SetVisibility(isVisible);
    PageAt(kPrevious).SetVisibility(isVisible);
}

// Only notes the wish; the last call before Update wins.
void CollectionBinderFlipAnimCtrl::RequestFlip(int pages) {
    if (!m_IsHoldingCardCloseUp && !m_CollectionBinderUI->IsMenuOpen()) m_FlipRequest = pages;
}

void CollectionBinderFlipAnimCtrl::Update() {
    if (m_IsHoldingCardCloseUp && !m_IsExitingCardCloseUp) TurnCloseUpCard();
    // The request is cleared even if the book cannot flip just now, so a press during a pause is
    // dropped and not carried out later.
    const int pages = std::exchange(m_FlipRequest, 0);
    if (pages != 0 && m_IsBookOpen && m_CanFlip) Flip(pages);
}

void CollectionBinderFlipAnimCtrl::Flip(int pages) {
    // Jumps stop at the ends: from page 3 of 12, ten forward gives 12 and ten back gives 1. The
    // inner maximum keeps the range valid when the album has no pages.
    const int target = ClampInt(m_Index + pages, 1, std::max(m_MaxIndex, 1));
    if (target == m_Index) return;
    m_Index = target;

    // The page that lay behind goes round to lie ahead.
    const bool isForward = pages > 0;
    const Page ahead = isForward ? kNext : kPrevious, behind = isForward ? kPrevious : kNext;
    for (const Page page : {kShown, ahead})
        PageAt(page).m_Anim->SetTrigger(isForward ? "GoNextPage" : "GoPreviousPage");
    PageAt(behind).m_Anim->SetTrigger(isForward ? "SetHideNextIdle" : "SetHidePreviousIdle");
    // The triggers above need the old roles, so this follows them. With A shown, B next and C
    // previous, a forward flip makes the list B, C, A, and a backward one makes it C, A, B.
    std::ranges::rotate(m_BinderPageGrpList, m_BinderPageGrpList.begin() + ahead);

    // Refilled at once, because after a jump of ten the page turning up still holds the cards of
    // the direct neighbour.
    UpdateBinderAllCardUI(kShown, m_Index);
    // Not before the page that was left is out of sight.
    m_DelayedPageWork = CallLater(kPageTurn, [this] {
        UpdateBinderAllCardUI(kNext, m_Index + 1);
        UpdateBinderAllCardUI(kPrevious, m_Index - 1);
    });
    RestartCanFlipTimer(kFlipPause);
    m_CollectionBinderUI->SetCurrentPage(m_Index);
    SoundManager::PlayAudio("SFX_AlbumFlip", kVolume);
}

void CollectionBinderFlipAnimCtrl::LateUpdate() {
    if (!m_IsInViewCardAlbumMode) return;
    m_LerpTimer += Time::Delta();
    Node& binder = GetNode();
    const Node& holdPoint = *m_TargetFollowPos;
    if (m_IsHidingAlbum) {
        binder.SetPose(holdPoint.Position() - m_OffsetPos,
                       Lerp(m_StartRot, holdPoint.Rotation(), m_LerpTimer / SlideTime()));
        // The binder's node may be parked only now, when the clip has had its full time.
        if (m_LerpTimer >= SlideTime()) Park();
        return;
    }
    // While it comes up it follows the view, and the window to look round in is centred on where that ends.
    if (m_LerpTimer < SlideTime() - kSettling) {
        m_TargetLerpPos = holdPoint.Position();
        m_TargetLerpRot = holdPoint.Rotation();
        Player::Instance()->m_CameraController->EnterViewCardAlbumMode();
    }
    const float share = Time::Delta() * kFollowRate;
    // Each frame covers a part of what is left, so the binder slows as it nears the target and
    // goes on closing in after the target has stopped.
    binder.SetPose(Lerp(binder.Position(), m_TargetLerpPos, share), Lerp(binder.Rotation(), m_TargetLerpRot, share));
}

void CollectionBinderFlipAnimCtrl::RestartCanFlipTimer(float delayTime) {
    m_CanFlipTimer.Stop();
    m_CanFlipTimer = StartRoutine(DelayResetCanFlipBook(delayTime));
}

// Flipping is allowed again slightly before the pockets return. A flip in that gap restarts the
// routine, so pockets are not laid over a moving page.
Routine CollectionBinderFlipAnimCtrl::DelayResetCanFlipBook(float delayTime) {
    EndAim();
    HideCurrentInteractableCard3dList();
    m_CanFlip = false;
    co_await Seconds(delayTime);
    m_CanFlip = true;
    co_await Seconds(kSettling);
    UpdateCurrentInteractableCard3dList();
}

void CollectionBinderFlipAnimCtrl::HideCurrentInteractableCard3dList() {
    for (const InteractableCard3d* pocket : m_InteractableCard3dList) pocket->GetNode().SetActive(false);
}

void CollectionBinderFlipAnimCtrl::UpdateCurrentInteractableCard3dList() {
    for (size_t i = 0; InteractableCard3d * pocket : m_InteractableCard3dList) {
        // The pocket objects stay while the pages change roles, so each is tied again to the face
        // now at its place. The page needs at least as many cards as there are pockets.
        pocket->m_Card3dUI = PageAt(kShown).m_CardList[i++];
        const Node& face = pocket->m_Card3dUI->GetNode();
        pocket->GetNode().MatchPose(face);
        // A pocket whose face is inactive cannot be aimed at.
        pocket->GetNode().SetActive(face.IsActive());
    }
}

void CollectionBinderFlipAnimCtrl::UpdateBinderAllCardUI(int binderIndex, int pageIndex) {
    // Lets callers ask for the neighbours of the first and last page without a check; those pages
    // keep their old content.
    if (pageIndex <= 0 || pageIndex > m_MaxIndex) return;
    const AlbumIndex album(m_ExpansionType);
    BinderPageGrp& page = *m_BinderPageGrpList.at(binderIndex);
    for (int pocket = 0; pocket < AlbumIndex::kCardsOnPage; ++pocket) {
        // Pages count from 1 and pockets from 0. If a page held 9 cards, pocket 2 of page 3 would
        // be place 20 in the sorted list.
        const size_t place = size_t((pageIndex - 1) * AlbumIndex::kCardsOnPage + pocket);
        if (place < m_SortedIndexList.size()) {
            const int index = m_SortedIndexList[place];
            page.SetSingleCard(pocket, album.CardAt(index), album.OwnedAt(index), m_SortingType);
        } else {
            // The last page may be only partly filled, and its other pockets must lose what they
            // showed before.
            page.SetSingleCard(pocket, {}, 0, m_SortingType);
        }
    }
}
