#pragma once

#include "game/persistence/CardData.h"
#include "game/player/InteractableObject.h"

#include <vector>

class Animator;
class ClipPlayer;
class InteractableCard3d;

/// Where the player stands to bundle spare cards. It acts the packing out; `WorkbenchUIScreen` has the rules.
class InteractableWorkbench : public InteractableObject {
public:
    Ref<Node> m_LockPlayerPos;
    Ref<Node> m_PlayerLookRot;
    Ref<Node> m_SpawnItemPos;
    Ref<Node> m_NavMeshCutWhenManned;
    Ref<Animator> m_JankBoxAnim;
    /// The finished box, which the animation shows last.
    Ref<MeshRenderer> m_JankBoxSkinMesh;
    /// Each of these moves the card with the same index.
    std::vector<Ref<ClipPlayer>> m_CardEnterBoxAnimList;
    std::vector<Ref<InteractableCard3d>> m_InteractableCard3dList;

    void OnMouseButtonUp() override;
    /// Leaves the bench. Its screen calls this on closing.
    void OnPressEsc() override;
    void OnDestroyed() override;

    void PlayBundlingCardBoxSequence(const std::vector<CardData>& cardDataListShown,
                                     ECardExpansionType cardExpansionType);
    static EItemType GetBulkBoxItemType(ECardExpansionType cardExpansionType);
    /// Puts the bulk box into the player's hand.
    void OnTaskCompleted(ECardExpansionType cardExpansionType);

protected:
    void WhenCreated() override;

private:
    Routine DropCardsIntoBox(int count);
    void ClearBench();
    bool IsStandingSpotBlocked() const;

    Vec3 m_PlayerCameFrom{0};
    RoutineHandle m_CardEnterSequence;
};
