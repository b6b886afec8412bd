/*
 * Declares the clickable payment, which looks like cash or a card and belongs to one customer at a
 * time.
 */
#pragma once

#include "game/player/InteractableObject.h"

class Customer;
struct CEventPlayer_OnMoneyCurrencyUpdated;

/// The cash or card that a customer holds out.
class InteractableCustomerCash : public InteractableObject {
public:
    using InteractableObject::Init;
    // Would hide the base class's Init but for the using-declaration above.
    void Init(Customer* customer);
    void SetIsCard(bool isCard);
    /// Takes the payment.
    void OnMouseButtonUp() override;

    Ref<Node> m_CashModel;
    Ref<Node> m_CardModel;
    Ref<Node> m_CashOutlineModel;
    Ref<Node> m_CardOutlineModel;
    Ref<MeshRenderer> m_CashMeshRender;
    bool m_IsCard = false;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&);

    Ref<Customer> m_CurrentCustomer;
    // The currency the cash was last dressed in, kept so that the material is set only on a
    // change.
    EMoneyCurrencyType m_CurrentCurrencyType = EMoneyCurrencyType::None;
};
