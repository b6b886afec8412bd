#include "game/shop/InteractableCashierCounter.h"

#include "game/shop/ShelfManager.h"

void InteractableCashierCounter::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitCashierCounter(this);
}

void InteractableCashierCounter::OnDestroyed() {
    ShelfManager::RemoveCashierCounter(this);
    InteractableObject::OnDestroyed();
}
