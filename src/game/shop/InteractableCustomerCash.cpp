/*
 * Shows a customer's payment as cash or a card and passes a click on it to that customer. Init
 * must come before the first click, because the customer is used without a test.
 */
#include "game/shop/InteractableCustomerCash.h"

#include "engine/render/MeshRenderer.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/npc/Customer.h"
#include "game/persistence/InventoryBase.h"

void InteractableCustomerCash::Init(Customer* customer) { m_CurrentCustomer = customer; }

void InteractableCustomerCash::SetIsCard(bool isCard) {
    m_IsCard = isCard;
    m_CashModel->SetActive(!isCard);
    m_CashOutlineModel->SetActive(!isCard);
    m_CardModel->SetActive(isCard);
    m_CardOutlineModel->SetActive(isCard);

    const EMoneyCurrencyType currency = CGameManager::Instance()->m_CurrencyType;
    // Only cash wears the currency's material. A card leaves m_CurrentCurrencyType alone, so a
    // currency changed meanwhile is caught up with when cash is next shown.
    if (isCard || currency == m_CurrentCurrencyType) return;
    m_CashMeshRender->SetMaterial(InventoryBase::GetCurrencyMaterial(currency));
    m_CurrentCurrencyType = currency;
}

void InteractableCustomerCash::OnMouseButtonUp() {
    // The pointer keeps what it last picked, so a repeating key can still reach a payment that has been taken.
    if (GetNode().IsActiveInHierarchy()) m_CurrentCustomer->OnCashTaken(m_IsCard);
}

void InteractableCustomerCash::WhenEnabled() {
    CEventManager::AddListener(this, &InteractableCustomerCash::OnMoneyCurrencyUpdated);
}

void InteractableCustomerCash::WhenDisabled() {
    CEventManager::RemoveListener(this, &InteractableCustomerCash::OnMoneyCurrencyUpdated);
}

void InteractableCustomerCash::OnMoneyCurrencyUpdated(const CEventPlayer_OnMoneyCurrencyUpdated&) {
    // Same kind of payment as before; the call is made for the material.
    SetIsCard(m_IsCard);
}
