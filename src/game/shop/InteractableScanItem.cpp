#include "game/shop/InteractableScanItem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/npc/Customer.h"
#include "game/shop/Item.h"

void InteractableScanItem::RegisterScanItem(Customer* customer, Node* scannedItemLerpPos) {
    m_CurrentCustomer = customer;
    m_ScannedItemLerpPos = scannedItemLerpPos;
    StopLerpToTransform();
}

void InteractableScanItem::OnMouseButtonUp() {
    // Switched off, it has gone back to the pool or a bag, though the pointer may still hold it.
    if (!m_CurrentCustomer || !IsActiveAndEnabled()) return;
    m_Item->m_Collider->SetEnabled(false);
    m_Item->m_Rigidbody->SetKinematic(true);
    std::exchange(m_CurrentCustomer, nullptr)->OnItemScanned(m_Item);
    OnRaycastEnded();
    LerpToTransform(m_ScannedItemLerpPos, m_ScannedItemLerpPos);
    SetHideItemAfterFinishLerp();
}
