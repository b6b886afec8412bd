/*
 * Sells furniture in three steps: a panel in the list is pressed, the confirm screen shows the
 * piece and checks the money, and the shop screen pays and has a box delivered. What travels
 * between them is an index into the list for sale, from which each step reads the piece again.
 */
#include "game/management/FurnitureShopUIScreen.h"

#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/management/ArtImage.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/Purchase.h"
#include "game/management/RestockManager.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/ShelfManager.h"

namespace {

// The one list behind each index here. Readers use at(), which throws on an index out of range.
const std::vector<FurniturePurchaseData>& ForSale() { return InventoryBase::Objects().m_FurniturePurchaseDataList; }

}  // namespace

void FurnitureShopPanelUI::Init(FurnitureShopUIScreen* screen, int index) {
    const FurniturePurchaseData& piece = ForSale().at(index);
    m_FurnitureShopUIScreen = screen;
    m_Index = index;
    m_LevelRequired = piece.levelRequirement;

    m_Image->Show(piece.icon);
    m_NameText->SetText(piece.GetName());
    for (Label* label : m_PriceText) label->SetText(GameInstance::GetPriceString(piece.price));
    m_LevelRequirementText->SetText(Purchase::LevelRequirementText(m_LevelRequired));

    const bool hasLevel = Purchase::HasLevel(m_LevelRequired);
    m_LevelRequirementText->SetActive(!hasLevel);
    m_LockPurchaseBtn->SetActive(!hasLevel);
    // These three are the reverse of the lock and the level text, so a panel shows one set or the
    // other.
    for (Node* node : {m_ItemPrice, m_CompanyTitle, m_PurchaseBtn}) node->SetActive(hasLevel);
}

void FurnitureShopPanelUI::OnPressButton() {
    // The level is asked for again at the press, as the panel's look dates from its last Init.
    if (Purchase::HasLevel(m_LevelRequired)) m_FurnitureShopUIScreen->OnPressPanelUIButton(m_Index);
}

// Must run before the screen opens or is confirmed: it sets the piece, the cost and the screen
// that will carry out the purchase.
void FurnitureShopConfirmPurchaseScreen::UpdateData(FurnitureShopUIScreen* screen, int index) {
    const FurniturePurchaseData& piece = ForSale().at(index);
    m_FurnitureShopUIScreen = screen;
    m_Index = index;
    m_TotalCost = piece.price;

    m_Image->Show(piece.icon);
    m_NameText->SetText(piece.GetName());
    m_DescriptionText->SetText(piece.GetDescription());
    m_PriceText->SetText(GameInstance::GetPriceString(m_TotalCost));
}

bool FurnitureShopConfirmPurchaseScreen::IsOffering(EObjectType type) const {
    // m_Index outlives the closing of the screen, so the open check is what keeps the last piece
    // from counting as offered.
    return IsScreenOpen() && ForSale().at(m_Index).objectType == type;
}

void FurnitureShopConfirmPurchaseScreen::OnPressConfirmCheckout() {
    // A cost of zero or less is refused as an empty cart.
    if (m_TotalCost <= 0) return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::NothingInCart);
    if (!Purchase::CheckMoney(m_TotalCost)) return;
    m_FurnitureShopUIScreen->EvaluateCartCheckout(m_TotalCost, m_Index);
    CloseScreen();
}

void FurnitureShopUIScreen::Init() {
    for (int i = 0; i < Count(m_FurnitureShopPanelUIList); ++i) {
        // The scene may hold more panels than there are pieces; the spare ones are hidden and
        // never reach at().
        const bool isUsed = IsIndexOf(ForSale(), i);
        if (isUsed) m_FurnitureShopPanelUIList[i]->Init(this, i);
        m_FurnitureShopPanelUIList[i]->SetActive(isUsed);
    }
    GenericSliderScreen::Init();
}

void FurnitureShopUIScreen::OnOpenScreen() {
    Init();
    GenericSliderScreen::OnOpenScreen();
}

void FurnitureShopUIScreen::OnPressPanelUIButton(int index) {
    // Filled before opening, or the screen would show the piece of the time before.
    m_ConfirmPurchaseScreen->UpdateData(this, index);
    OpenChildScreen(m_ConfirmPurchaseScreen);
}

// Pays without checking the balance; the confirm screen has done that before it calls.
void FurnitureShopUIScreen::EvaluateCartCheckout(float totalCost, int index) {
    Purchase::PayForUpgrade(totalCost);
    SpawnPackageItemBox(ForSale().at(index).objectType);
    StartRoutine(Purchase::DelaySaveShelfData());
}

void FurnitureShopUIScreen::SpawnPackageItemBox(EObjectType objectType) {
    // One random spot gives both position and rotation, so the box lies as that spot is turned.
    const Node& spot = *RestockManager::GetRandomPackageSpawnPos();
    ShelfManager::SpawnInteractableObjectInPackageBox(objectType, spot.Position(), spot.Rotation());
}
