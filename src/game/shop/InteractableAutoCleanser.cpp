#include "game/shop/InteractableAutoCleanser.h"

#include "game/shop/ShelfManager.h"

void InteractableAutoCleanser::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitAutoCleanser(this);
}

void InteractableAutoCleanser::OnDestroyed() {
    ShelfManager::RemoveAutoCleanser(this);
    InteractableObject::OnDestroyed();
}
