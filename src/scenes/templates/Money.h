#pragma once

class InteractableCashierCounter;
class InteractableCustomerCash;
class Node;

namespace scenes {

void RegisterCurrencies();

// The payment that a customer holds out, upright round its origin. It starts hidden.
InteractableCustomerCash& AddCustomerCash(Node& hand);

// The ten slots, in the drawer's frame.
void AddMoneySlots(InteractableCashierCounter& counter, Node& drawer);

}  // namespace scenes
