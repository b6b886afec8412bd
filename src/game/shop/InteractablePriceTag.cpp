/*
 * Passes a label's content, scale and visibility on to its widget and turns clicks into opening
 * the price screen or removing the label. SetPriceTagUI must come before the forwarding calls,
 * which use the widget directly; SetIgnoreCull also accepts a tag that has none yet.
 */
#include "game/shop/InteractablePriceTag.h"

#include "game/management/SetItemPriceScreen.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/ShelfCompartment.h"
#include "game/shop/UI_PriceTag.h"

void InteractablePriceTag::Init(ShelfCompartment* shelfCompartment) { m_ShelfCompartment = shelfCompartment; }
void InteractablePriceTag::SetPriceTagUI(UI_PriceTag* priceTagUI) { m_PriceTagUI = priceTagUI; }

void InteractablePriceTag::SetVisibility(bool isVisible) {
    GetNode().SetActive(isVisible);
    m_PriceTagUI->GetNode().SetActive(isVisible);
}

void InteractablePriceTag::SetItemImage(EItemType itemType) { m_PriceTagUI->SetItemImage(itemType); }
void InteractablePriceTag::SetAmountText(int amount) { m_PriceTagUI->SetAmountText(amount); }
void InteractablePriceTag::SetPriceText(float price) { m_PriceTagUI->SetPriceText(price); }
void InteractablePriceTag::RefreshPriceText() { m_PriceTagUI->RefreshPriceText(); }
void InteractablePriceTag::SetPriceTagScale(float scale) { m_PriceTagUI->GetNode().SetLocalScale(scale); }

void InteractablePriceTag::SetIgnoreCull(bool ignoreCull) {
    if (!m_PriceTagUI) return;
    m_PriceTagUI->m_IgnoreCull = ignoreCull;
    // The group may be hidden at this moment, so it is shown at once. Ending the exemption leaves
    // it as it is.
    if (ignoreCull) m_PriceTagUI->m_UIGrp->SetActive(true);
}

void InteractablePriceTag::ShowToolTip() {
    // The RemoveLabel hint appears only when the compartment is empty: with 3 items it is left
    // out, with 0 it is shown. A tag without a compartment counts as not empty.
    const bool isEmpty = m_ShelfCompartment && m_ShelfCompartment->GetItemCount() <= 0;
    for (const EGameAction action : m_GameActionInputDisplayList) {
        if (action != EGameAction::RemoveLabel || isEmpty) InteractionPlayerController::AddToolTip(action);
    }
}

void InteractablePriceTag::OnMouseButtonUp() {
    if (SetItemPriceScreen* screen = SetItemPriceScreen::Find()) screen->OpenScreen(m_PriceTagUI->GetItemType());
}

void InteractablePriceTag::OnRightMouseButtonUp() {
    if (m_ShelfCompartment) m_ShelfCompartment->RemoveLabel(true);
}
