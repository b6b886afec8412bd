#include "game/cards/CardShelf.h"

#include "game/shop/ShelfManager.h"

void CardShelf::WhenCreated() {
    InteractableObject::WhenCreated();
    ShelfManager::InitCardShelf(this);
}

void CardShelf::OnDestroyed() {
    ShelfManager::RemoveCardShelf(this);
    InteractableObject::OnDestroyed();
}
