/*
 * Gives each promo card of a scroll list an index of its own and keeps the card out of the list
 * until its promo is shown. `WhenCreated` notes the card's place and detaches it;
 * `ReturnWhenShown` waits for the promo window and puts the card back.
 */
#include "game/ads/promos/LevelsAdsHandler.h"

#include "engine/core/Lists.h"
#include "engine/ui/ScrollList.h"
#include "game/ads/Adds.h"
#include "game/ads/promos/CrossPromoController.h"
#include "game/ads/promos/IH_VideoAdsManager.h"

void LevelsAdsHandler::WhenCreated() {
    if (!Adds::AreOn()) return GetNode().Destroy();
    // Place and list must be read before the card is detached below, which loses both.
    SiblingIndex = GetNode().SiblingIndex();
    m_ScrollRect = GetNode().GetInParents<ScrollList>();
    m_ScrollViewAdd = GetNode().Get<CrossPromoController>();
    AssignIndex();
    m_ScrollViewAdd->PromoWindow->SetActive(false);
    // Detached, the card takes no room in the list, and whether its window counts as active no
    // longer depends on the list.
    GetNode().SetParent(nullptr, Node::Keep::LocalPose);
    StartRoutine(ReturnWhenShown());
}

int LevelsAdsHandler::GetUniqueIndex() {
    // Cards without an index hold -1, so the first gets 0. Gaps are not filled: after 0 and 2
    // comes 3.
    int highest = -1;
    for (const auto* card : WorldRoot().GetAllInChildren<LevelsAdsHandler>()) {
        highest = std::max(highest, card->InhouseIndex);
    }
    return highest + 1;
}

void LevelsAdsHandler::AssignIndex() {
    if (InhouseIndex != -1) return;
    const int index = GetUniqueIndex();
    if (index >= kMostCards) return GetNode().Destroy();
    InhouseIndex = index;
    // Settled with the index, by the videos there at this moment: with two files cards 0 and 1
    // play a video and card 2 shows a picture.
    useVideo = index < Count(IH_VideoAdsManager::Instance->downloadedFiles);
}

Routine LevelsAdsHandler::ReturnWhenShown() {
    while (!m_ScrollViewAdd->PromoWindow->IsActiveInHierarchy()) co_await NextFrame();
    if (!m_ScrollRect) co_return;
    GetNode().SetLocalScale(1);
    GetNode().SetParent(&m_ScrollRect->Content().GetNode(), Node::Keep::LocalPose);
    // Set after the parent, since the index counts among the children of the list's content.
    GetNode().SetSiblingIndex(SiblingIndex);
}
