#pragma once

#include "game/player/InteractableObject.h"

// PENDING(InteractableCustomerCash): the models and the click.
class InteractableCustomerCash : public InteractableObject {
public:
    using InteractableObject::Init;
    void Init(class Customer*) {}
    void SetIsCard(bool) {}
};
