/*
 * Runs the player's stay at the bench and the show of cards dropping into a box. A click moves the
 * player to the standing spot and opens the screen with a pointer to this bench.
 * PlayBundlingCardBoxSequence starts the show, OnTaskCompleted swaps the prop box for a real item,
 * and OnPressEsc ends the stay. ClearBench is the common reset, run at creation and on leaving.
 */
#include "game/shop/InteractableWorkbench.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Walker.h"
#include "engine/render/MeshRenderer.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/Card3dUISpawner.h"
#include "game/cards/CardUI.h"
#include "game/cards/InteractableCard3d.h"
#include "game/persistence/InventoryBase.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/ItemSpawnManager.h"
#include "game/shop/WorkbenchUIScreen.h"

using Player = InteractionPlayerController;

namespace {

constexpr float kLookSpeed = 3;
constexpr float kSecondsBetweenCards = 0.1f;
// Round the standing spot, and from there almost to the bench.
constexpr Vec3 kLegroomCentre{0, 0.6f, 0.15f};
constexpr Vec3 kLegroomHalfSize{0.3f, 0.4f, 0.42f};

}  // namespace

void InteractableWorkbench::WhenCreated() {
    InteractableObject::WhenCreated();
    for (InteractableCard3d* card : m_InteractableCard3dList)
        card->SetCardUIFollow(Card3dUISpawner::Instance()->GetCardUI());
    // Comes after the loop, because it hides each card through its face.
    ClearBench();
}

// The faces belong to the pool.
void InteractableWorkbench::OnDestroyed() {
    for (InteractableCard3d* card : m_InteractableCard3dList) card->OnDestroyed();
    InteractableObject::OnDestroyed();
}

void InteractableWorkbench::OnMouseButtonUp() {
    Player& player = *Player::Instance();
    player.OnEnterWorkbenchMode();
    OnRaycastEnded();
    // Read before the move below, as OnPressEsc may have to bring the player back here.
    m_PlayerCameFrom = player.m_WalkerCtrl->Position();
    Player::SetPlayerPos(m_LockPlayerPos->Position());
    player.EnterUIMode();
    player.ForceLookAt(m_PlayerLookRot, kLookSpeed);
    m_NavMeshCutWhenManned->SetActive(true);
    WorkbenchUIScreen::OpenScreen(this);
}

void InteractableWorkbench::OnPressEsc() {
    // With room at the standing spot, the player stays there on leaving.
    if (IsStandingSpotBlocked()) Player::SetPlayerPos(m_PlayerCameFrom);
    Player::Instance()->OnExitWorkbenchMode();
    ClearBench();
}

// A bench that faces a wall has its standing spot on the wall's other side.
bool InteractableWorkbench::IsStandingSpotBlocked() const {
    // The box turns with the standing spot. In that spot's own axes it reaches from 0.2 to 1.0 in
    // height (0.6 -/+ 0.4) and from -0.27 to 0.57 along z.
    return Physics::CheckBox(m_LockPlayerPos->ToWorld(kLegroomCentre), kLegroomHalfSize, m_LockPlayerPos->Rotation(),
                             Layers::Mask({"Obstacles", "Glass", "ShopModel"}));
}

void InteractableWorkbench::ClearBench() {
    // Stopped first, or a drop still running would later show cards again that are hidden below.
    m_CardEnterSequence.Stop();
    m_NavMeshCutWhenManned->SetActive(false);
    m_JankBoxAnim->SetBool("IsClosing", false);
    m_JankBoxAnim->GetNode().SetActive(false);
    for (const InteractableCard3d* card : m_InteractableCard3dList) card->m_Card3dUI->SetVisibility(false);
    for (const ClipPlayer* animation : m_CardEnterBoxAnimList) animation->GetNode().SetActive(false);
}

EItemType InteractableWorkbench::GetBulkBoxItemType(ECardExpansionType cardExpansionType) {
    // Every expansion other than Destiny gets the base box.
    return cardExpansionType == ECardExpansionType::Destiny ? EItemType::BulkBox_DedaziveDestiny
                                                            : EItemType::BulkBox_DedaziveBase;
}

void InteractableWorkbench::PlayBundlingCardBoxSequence(const std::vector<CardData>& cardDataListShown,
                                                        ECardExpansionType cardExpansionType) {
    m_JankBoxAnim->GetNode().SetActive(true);
    m_JankBoxAnim->SetBool("IsClosing", true);
    const ItemMeshData& box = InventoryBase::GetItemMeshData(GetBulkBoxItemType(cardExpansionType));
    m_JankBoxSkinMesh->mesh = box.mesh.Get();
    m_JankBoxSkinMesh->materials = {box.material.Get()};
    if (const MaterialPtr second = box.materialSecondary.Get()) m_JankBoxSkinMesh->materials.push_back(second);

    // Surplus cards are left out: 12 cards on a bench with 8 card models show 8. The faces are
    // filled here, and the routine reveals them one by one.
    const int count = std::min(Count(cardDataListShown), Count(m_InteractableCard3dList));
    for (int i = 0; i < count; ++i) m_InteractableCard3dList[i]->m_Card3dUI->m_CardUI->SetCardUI(cardDataListShown[i]);
    m_CardEnterSequence = StartRoutine(DropCardsIntoBox(count));
}

Routine InteractableWorkbench::DropCardsIntoBox(int count) {
    for (int i = 0; i < count; ++i) {
        // The wait comes first, so card i appears about 0.1 * (i + 1) seconds after the start:
        // 0.1, 0.2, 0.3.
        co_await Seconds(kSecondsBetweenCards);
        m_CardEnterBoxAnimList[i]->GetNode().SetActive(true);
        m_InteractableCard3dList[i]->m_Card3dUI->SetVisibility(true);
        m_CardEnterBoxAnimList[i]->Play();
    }
}

void InteractableWorkbench::OnTaskCompleted(ECardExpansionType cardExpansionType) {
    // Only the prop box goes here; the cards and the navigation cut stay until ClearBench.
    m_JankBoxAnim->GetNode().SetActive(false);
    const EItemType type = GetBulkBoxItemType(cardExpansionType);
    Player::Instance()->AddHoldItemToFront(ItemSpawnManager::GetItem(m_SpawnItemPos, type));
}
