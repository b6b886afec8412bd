#pragma once

#include "engine/scene/Node.h"

/// The collection album.
// PENDING(CollectionBinderFlipAnimCtrl): only what the player controller calls, and none of it does anything yet. The
// album mode opens once a builder has set the controller's field.
class CollectionBinderFlipAnimCtrl : public Component {
public:
    void StartShowCardAlbum(Node* /*targetFollowPos*/) {}
    void HideCardAlbum() {}
    void OnMouseButtonUp() {}
    void OnRightMouseButtonUp() {}
    void FlipNextPage() {}
    void FlipPreviousPage() {}
    void FlipNext10Page() {}
    void FlipPrevious10Page() {}
    void OpenSortAlbumScreen() {}
    void OnCardRaycasted(class InteractableCard3d*) {}
    void OnCardRaycastEnded() {}
    void OnCardFinishLerpHide() {}

    bool m_IsHoldingCardCloseUp = false;
};
