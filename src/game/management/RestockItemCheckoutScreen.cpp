/*
 * Shows the cart as rows with a subtotal, delivery fee and total, and pays for it on confirmation.
 * The cart belongs to the restock screen: row buttons ask that screen to change it, and
 * `UpdateData` rebuilds the figures from the cart it is given. Confirming relies on the total and
 * row data of the last `UpdateData`, so that has to run after a change to the cart.
 */
#include "game/management/RestockItemCheckoutScreen.h"

#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/management/ArtImage.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/Purchase.h"
#include "game/management/RestockItemScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/ListLookup.h"
#include "game/player/ControllerScreenUIExtension.h"

namespace {

constexpr float kFeePerBox = 2;
constexpr float kLowestFee = 5;
constexpr float kHighestFee = 1000;

}  // namespace

void RestockCheckoutItemBar::Init(RestockItemScreen* screen) { m_RestockItemScreen = screen; }

void RestockCheckoutItemBar::UpdateData(int index, int boxCount) {
    const RestockLine line(index);
    m_Index = index;
    m_BoxCount = boxCount;
    m_ItemType = line.data.itemType;
    m_TotalItemUnitCount = line.unitsPerBox * boxCount;
    m_UnitPrice = line.unitPrice;
    m_TotalPrice = line.PriceOf(boxCount);

    m_ItemImage->Show(line.item.icon);
    m_ItemNameText->SetText(line.Name());
    m_AmountText->SetText(std::to_string(boxCount));
    m_UnitPriceText->SetText(GameInstance::GetPriceString(m_UnitPrice));
    m_TotalPriceText->SetText(GameInstance::GetPriceString(GetTotalPrice()));
}

void RestockCheckoutItemBar::OnPressAddItem() { m_RestockItemScreen->AddToCartForCheckout(m_Index, 1); }
void RestockCheckoutItemBar::OnPressRemoveItem() { m_RestockItemScreen->RemoveFromCartForCheckout(m_Index, 1); }
// Removes as many boxes as the row last showed, which is its whole line.
void RestockCheckoutItemBar::OnPressClearItem() { m_RestockItemScreen->RemoveFromCartForCheckout(m_Index, m_BoxCount); }

float RestockItemCheckoutScreen::DeliveryFee(int boxes) {
    // Two per box, but at least 5 and at most 1000: 1 box costs 5, 10 cost 20 and 600 cost 1000.
    // An empty cart is handled apart, or it would be charged the minimum.
    return boxes > 0 ? Clamp(kFeePerBox * float(boxes), kLowestFee, kHighestFee) : 0;
}

void RestockItemCheckoutScreen::UpdateData(RestockItemScreen* screen, const Cart& cart, bool hasItemRemoved) {
    m_RestockItemScreen = screen;
    float subtotal = 0;
    int boxes = 0;
    // Walks the rows rather than the cart, so rows left over from a longer cart are hidden. Lines
    // beyond the last row would be neither shown nor counted in the total.
    for (int i = 0; i < Count(m_RestockCheckoutItemBarUIList); ++i) {
        RestockCheckoutItemBar& row = *m_RestockCheckoutItemBarUIList[i];
        const CartLine* line = EntryAt(cart, i);
        row.SetActive(line != nullptr);
        if (!line) continue;
        row.Init(screen);
        row.UpdateData(line->index, line->boxCount);
        subtotal += row.GetTotalPrice();
        boxes += line->boxCount;
    }

    // Sums of figures to the cent carry a float's error, which the rounding takes away again.
    subtotal = GameInstance::RoundToShownCent(subtotal);
    m_TotalCost = GameInstance::RoundToShownCent(subtotal + DeliveryFee(boxes));
    m_EmptyCartGrp->SetActive(cart.empty());
    m_SubtotalText->SetText(GameInstance::GetPriceString(subtotal));
    m_DeliveryFeeText->SetText(GameInstance::GetPriceString(DeliveryFee(boxes)));
    m_TotalPriceText->SetText(GameInstance::GetPriceString(m_TotalCost));
    // Passes on the subtotal without the delivery fee, together with the number of boxes.
    screen->UpdateCartTotalCost(subtotal, boxes);
    if (hasItemRemoved && m_ControllerScreenUIExtension) m_ControllerScreenUIExtension->EvaluateCtrlBtnActiveChanged();
}

void RestockItemCheckoutScreen::OnPressConfirmCheckout() {
    // Even one box brings the minimum fee, so a total of 0 means an empty cart.
    if (m_TotalCost <= 0) return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NothingInCart);
    if (!Purchase::CheckMoney(m_TotalCost)) return;

    for (const RestockCheckoutItemBar* row : m_RestockCheckoutItemBarUIList) {
        // Hidden rows may still hold the data of an earlier cart and must not count as bought.
        if (!row->IsActive()) continue;
        // The average cost uses the bare unit price; the delivery fee is not spread over the
        // items.
        CPlayerData::UpdateAverageItemCost(row->GetItemType(), row->GetTotalUnit(), row->GetUnitPrice());
    }
    m_RestockItemScreen->EvaluateCartCheckout(m_TotalCost);
    CloseScreen();
}
