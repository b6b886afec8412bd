/*
 * Keeps the lists of furniture in play and acts on them as a group. Furniture enters and leaves
 * through static calls, and racks, card shelves and play tables are renumbered so that their index
 * matches their place in the list. Each frame the player's view decides which goods the shelves
 * draw, and a change of currency refreshes their price tags. A single preview mesh with one shared
 * material serves every move; it is attached to the moved furniture, tinted by validity and then
 * taken back.
 */
#include "game/shop/ShelfManager.h"

#include "engine/core/Lists.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/cards/CardShelf.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/cards/InteractablePlayTable.h"
#include "game/frame/CEventManager.h"
#include "game/frame/Events.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/DashedLine.h"
#include "game/shop/InteractableAutoCleanser.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractablePackagingBox_Item.h"
#include "game/shop/InteractableTrashBin.h"
#include "game/shop/InteractableWorkbench.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/WarehouseShelf.h"

#include <ranges>

namespace {

// A shelf that is seen head-on hides its rear rows behind the front one anyway.
constexpr float kHeadOnAlignment = 0.7f;
// Nearer shelves are drawn in full whatever the angle.
constexpr float kThinningDistance = 6;
// Added to the scale so that the preview's faces lie just outside those of the copied mesh;
// coinciding faces would flicker.
constexpr float kPreviewSwell = 0.001f;

// Makes each index equal to the list position. Removing B from A0, B1, C2 turns C into 1, so an
// index must not be kept across a removal. Entries must not be null.
template <class T>
void Renumber(const std::vector<Ref<T>>& list) {
    for (int i = 0; i < Count(list); ++i) list[i]->m_Index = i;
}

template <class T>
void AddNumbered(std::vector<Ref<T>>& list, T* entry) {
    list.push_back(entry);
    Renumber(list);
}

// An entry that is not listed leaves the list and its numbers unchanged.
template <class T>
void RemoveNumbered(std::vector<Ref<T>>& list, T* entry) {
    RemoveFirst(list, entry);
    Renumber(list);
}

}  // namespace

// Nothing guards against registering twice, so each object should be registered once and removed
// once.
void ShelfManager::InitInteractableObject(InteractableObject* object) {
    Self().m_InteractableObjectList.push_back(object);
}
void ShelfManager::RemoveInteractableObject(InteractableObject* object) {
    RemoveFirst(Self().m_InteractableObjectList, object);
}
void ShelfManager::InitShelf(Shelf* shelf) { Self().m_ShelfList.push_back(shelf); }
void ShelfManager::RemoveShelf(Shelf* shelf) { RemoveFirst(Self().m_ShelfList, shelf); }
// Appending leaves the earlier numbers as they were, so boxes on other racks need no update here,
// unlike on removal.
void ShelfManager::InitWarehouseShelf(WarehouseShelf* rack) { AddNumbered(Self().m_WarehouseShelfList, rack); }
void ShelfManager::InitCardShelf(CardShelf* cardShelf) { AddNumbered(Self().m_CardShelfList, cardShelf); }
void ShelfManager::RemoveCardShelf(CardShelf* cardShelf) { RemoveNumbered(Self().m_CardShelfList, cardShelf); }
void ShelfManager::InitPlayTable(InteractablePlayTable* table) { AddNumbered(Self().m_PlayTableList, table); }
void ShelfManager::RemovePlayTable(InteractablePlayTable* table) { RemoveNumbered(Self().m_PlayTableList, table); }
void ShelfManager::InitAutoCleanser(InteractableAutoCleanser* cleanser) {
    Self().m_AutoCleanserList.push_back(cleanser);
}
void ShelfManager::RemoveAutoCleanser(InteractableAutoCleanser* cleanser) {
    RemoveFirst(Self().m_AutoCleanserList, cleanser);
}
void ShelfManager::InitWorkbench(InteractableWorkbench* workbench) { Self().m_WorkbenchList.push_back(workbench); }
void ShelfManager::InitTrashBin(InteractableTrashBin* bin) { Self().m_TrashBinList.push_back(bin); }
void ShelfManager::RemoveTrashBin(InteractableTrashBin* bin) { RemoveFirst(Self().m_TrashBinList, bin); }
void ShelfManager::InitCashierCounter(InteractableCashierCounter* counter) {
    Self().m_CashierCounterList.push_back(counter);
}
void ShelfManager::RemoveCashierCounter(InteractableCashierCounter* counter) {
    RemoveFirst(Self().m_CashierCounterList, counter);
}

// Removing rack 0 turns rack 1 into rack 0, so the boxes on the remaining racks are told to
// update. This has to follow the renumbering, or they would still see the old numbers.
void ShelfManager::RemoveWarehouseShelf(WarehouseShelf* rack) {
    RemoveNumbered(Self().m_WarehouseShelfList, rack);
    for (WarehouseShelf* other : Self().m_WarehouseShelfList) {
        for (ShelfCompartment* compartment : other->m_ItemCompartmentList) {
            for (const auto& box : compartment->GetInteractablePackagingBoxList())
                box->UpdateStoredWarehouseShelfIndex();
        }
    }
}

// These getters return the live lists, not copies. Registering or removing furniture while looping
// over one invalidates the loop.
const std::vector<Ref<InteractableObject>>& ShelfManager::GetInteractableObjectList() {
    return Self().m_InteractableObjectList;
}
const std::vector<Ref<Shelf>>& ShelfManager::GetShelfList() { return Self().m_ShelfList; }
const std::vector<Ref<InteractableAutoCleanser>>& ShelfManager::GetAutoCleanserList() {
    return Self().m_AutoCleanserList;
}
const std::vector<Ref<InteractableTrashBin>>& ShelfManager::GetTrashBinList() { return Self().m_TrashBinList; }
int ShelfManager::GetCashierCounterCount() { return Count(Self().m_CashierCounterList); }

void ShelfManager::OnPressGoNextDay() {
    for (InteractablePlayTable* table : Self().m_PlayTableList | std::views::reverse) table->OnPressGoNextDay();
}

// The target's world scale is used as a local scale before the node gets its new parent. That
// gives the right size as long as the node's current parent is unscaled;
// DisableMoveObjectPreviewMode puts it back under the manager between moves.
void ShelfManager::ActivateMoveObjectPreviewMode(Node* targetParent, MeshRenderer* targetMesh, Node*) {
    MeshRenderer& preview = *Self().m_MoveObjectPreviewRenderer;
    Node& node = preview.GetNode();
    node.MatchPose(targetMesh->GetNode());
    node.SetLocalScale(targetMesh->GetNode().WorldScale() + kPreviewSwell);
    node.SetParent(targetParent);
    preview.mesh = targetMesh->mesh;
    node.SetActive(true);
    SetAllDashedLineVisibility(true);
}

// Fills every material slot of the mesh with the same material, so that one colour change tints
// all its parts. The count has to suit the mesh being previewed.
void ShelfManager::UpdateMaterials(int materialCount) {
    Log::Info("Materials : {}", materialCount);
    Self().m_MoveObjectPreviewRenderer->materials.assign(materialCount, Self().m_MoveObjectPreviewModelMat);
}

// Changes the shared material itself, so the tint stays for the next move until it is set again.
void ShelfManager::SetMoveObjectPreviewModelValidState(bool isValid) {
    ShelfManager& self = Self();
    self.m_MoveObjectPreviewModelMat->SetColor("_FresnelColor",
                                               isValid ? self.m_PreviewMeshValidColor : self.m_PreviewMeshInvalidColor);
}

// The node returns to the manager so that it no longer depends on the furniture it was attached
// to, which may be moved or destroyed.
void ShelfManager::DisableMoveObjectPreviewMode() {
    Node& node = Self().m_MoveObjectPreviewRenderer->GetNode();
    node.SetActive(false);
    node.SetParent(&Self().GetNode());
    SetAllDashedLineVisibility(false);
}

void ShelfManager::AddDashedLine(DashedLine* dashedLine) { Self().m_DashedLineList.push_back(dashedLine); }

// The class has no call to unregister a dashed line, so entries whose line is gone are dropped
// here, before the loop uses them.
void ShelfManager::SetAllDashedLineVisibility(bool isVisible) {
    std::erase_if(Self().m_DashedLineList, [](DashedLine* line) { return !line; });
    for (DashedLine* line : Self().m_DashedLineList) line->GetNode().SetActive(isVisible);
}

// Without a preview renderer the material stays empty, and the preview calls use both unchecked,
// so they need the renderer to be assigned.
void ShelfManager::WhenCreated() {
    if (m_MoveObjectPreviewRenderer) m_MoveObjectPreviewModelMat = m_MoveObjectPreviewRenderer->OwnMaterial();
}

// Both calls must name the same method, or the listener would stay registered after disabling.
void ShelfManager::WhenEnabled() { CEventManager::AddListener(this, &ShelfManager::OnMoneyCurrencyUpdated); }
void ShelfManager::WhenDisabled() { CEventManager::RemoveListener(this, &ShelfManager::OnMoneyCurrencyUpdated); }

// Without a player, the goods keep the visibility they last had.
void ShelfManager::Update() {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    if (!player) return;
    const Node& camera = player->m_Cam->GetNode();
    const Vec3 eye = camera.Position();
    const Vec3 look = camera.Forward();
    const Vec3 body = player->m_WalkerCtrl->Position();
    for (Shelf* shelf : m_ShelfList) {
        if (!shelf) continue;
        const Node& node = shelf->GetNode();
        // The absolute value treats front and rear views alike, and 0.7 allows about 45 degrees to
        // either side. At an alignment of 0.9 a shelf 7 away is thinned and one 5 away is not. The
        // angle comes from the camera, the distance from the player's body.
        const bool isThinned = std::abs(glm::dot(look, node.Forward())) > kHeadOnAlignment &&
                               Distance(node.Position(), body) > kThinningDistance;
        // Both calls run every frame, but a compartment touches its meshes only when the answer
        // changes.
        for (ShelfCompartment* compartment : shelf->GetItemCompartmentList()) {
            compartment->SetVisibilityHalfItemMesh(!isThinned);
            compartment->SetViewpoint(eye);
        }
    }
}

// Tags hold text that was made for the earlier currency, so they are refreshed here. Racks are
// left out because their compartments are given no price text.
void ShelfManager::OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&) {
    for (Shelf* shelf : m_ShelfList) {
        for (ShelfCompartment* compartment : shelf->GetItemCompartmentList())
            compartment->RefreshPriceTagItemPriceText();
    }
    for (CardShelf* cardShelf : m_CardShelfList) {
        for (InteractableCardCompartment* slot : cardShelf->m_CardCompartmentList) slot->RefreshPriceTagItemPriceText();
    }
}
