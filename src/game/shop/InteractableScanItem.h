#pragma once

#include "game/player/InteractableObject.h"

class Customer;
class Item;

/// Makes an item clickable while it lies on a counter; switched off at all other times.
class InteractableScanItem : public InteractableObject {
public:
    void RegisterScanItem(Customer* customer, Node* scannedItemLerpPos);
    bool IsNotScanned() const { return m_CurrentCustomer; }
    /// Scans it.
    void OnMouseButtonUp() override;

    Ref<Item> m_Item;

private:
    Ref<Customer> m_CurrentCustomer;
    Ref<Node> m_ScannedItemLerpPos;
};
