#pragma once

#include "game/player/InteractableObject.h"

/// Makes an item clickable while it lies on a counter; switched off at all other times.
// PENDING(InteractableScanItem): the scan.
class InteractableScanItem : public InteractableObject {
public:
    void RegisterScanItem(class Customer*, Node*) {}
    bool IsNotScanned() const { return false; }
};
