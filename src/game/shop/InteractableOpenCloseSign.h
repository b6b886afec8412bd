/*
 * Declares a shop sign that is told of mouse releases, finished game data loading and day starts,
 * with one mesh for each state and a routine that swaps them while the private m_IsSwapping flag
 * keeps track.
 */
#pragma once

#include "game/player/InteractableObject.h"

class ClipPlayer;
struct CEventPlayer_GameDataFinishLoaded;
struct CEventPlayer_OnDayStarted;

/// Opens and closes the shop. Every day begins closed.
class InteractableOpenCloseSign : public InteractableObject {
public:
    Ref<ClipPlayer> m_Anim;
    Ref<Node> m_OpenShopMesh;
    Ref<Node> m_CloseShopMesh;

    void OnMouseButtonUp() override;
    void EvaluateSignOpenCloseMesh();

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Routine DelaySwapMesh();
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt);
    void OnDayStarted(const CEventPlayer_OnDayStarted& evt);

    bool m_IsSwapping = false;
};
