#include "game/cards/InteractablePlayTable.h"

#include "game/shop/ShelfManager.h"

void InteractablePlayTable::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitPlayTable(this);
}

void InteractablePlayTable::OnDestroyed() {
    ShelfManager::RemovePlayTable(this);
    InteractableObject::OnDestroyed();
}
