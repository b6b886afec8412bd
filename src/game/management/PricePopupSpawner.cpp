/*
 * Shows short texts above nodes in the world from a fixed pool of popups. The static calls find
 * the spawner and do nothing without one; `Show` claims an inactive popup, and `LateUpdate` keeps
 * the active ones above their nodes. A node's active flag is what marks its popup as taken.
 */
#include "game/management/PricePopupSpawner.h"

#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/player/InteractionPlayerController.h"

void PricePopupUI::SetFollowTransform(Node* follow, float offsetUp) {
    m_FollowTransform = follow;
    m_OffsetUp = offsetUp;
}

void PricePopupSpawner::ShowPricePopup(float price, float offsetUp, Node* followTransform) {
    PricePopupSpawner* spawner = Find();
    if (spawner)
        spawner->Show("+" + GameInstance::GetPriceString(price), spawner->m_AddMoneyColor, offsetUp, followTransform);
}

void PricePopupSpawner::ShowTextPopup(const std::string& text, float offsetUp, Node* followTransform) {
    if (PricePopupSpawner* spawner = Find()) spawner->Show(text, kWhite, offsetUp, followTransform);
}

void PricePopupSpawner::Show(const std::string& text, Color color, float offsetUp, Node* followTransform) {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    if (!followTransform || (player && player->IsInUIMode())) return;
    for (PricePopupUI* popup : m_PricePopupList) {
        if (popup->GetNode().IsActive()) continue;
        popup->SetFollowTransform(followTransform, offsetUp);
        // Placed before it is activated, so that it does not appear where it was last used.
        Place(*popup);
        popup->m_Text->SetText(text).SetColor(color);
        popup->GetNode().SetActive(true);
        return;
    }
}

void PricePopupSpawner::Place(PricePopupUI& popup) const {
    popup.GetNode().SetPosition(popup.m_FollowTransform->Position() + kUp * popup.m_OffsetUp);
    // Parallel to the screen, so that a popup off the middle of the view is not seen askew.
    popup.GetNode().SetRotation(LookRotation(-m_Cam->Forward(), m_Cam->Up()));
}

// Runs late in the frame, so that popups follow where nodes and camera have moved to.
void PricePopupSpawner::LateUpdate() {
    for (PricePopupUI* popup : m_PricePopupList) {
        if (!popup->GetNode().IsActive()) continue;
        // A popup whose node is gone or hidden is switched off, which also returns it to the pool.
        if (popup->m_FollowTransform && popup->m_FollowTransform->IsActiveInHierarchy()) {
            Place(*popup);
        } else {
            popup->GetNode().SetActive(false);
        }
    }
}
