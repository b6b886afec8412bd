/*
 * Fills both tabs of the expansion app from one shared list of panels and carries out the
 * purchases. A purchase pays, unlocks, starts the shelf save and then redraws, because the panels
 * keep what their last Init worked out. m_IsShopB holds the tab on show.
 */
#include "game/management/ExpansionShopUIScreen.h"

#include "engine/core/Lists.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/management/ExpansionShopPanelUI.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/Purchase.h"
#include "game/persistence/CPlayerData.h"
#include "game/shop/UnlockRoomManager.h"

void ExpansionShopUIScreen::Init() {
    EvaluateShopPanelUI();
    GenericSliderScreen::Init();
}

void ExpansionShopUIScreen::OnOpenScreen() {
    Init();
    GenericSliderScreen::OnOpenScreen();
}

void ExpansionShopUIScreen::OnPressShopSubButton(bool isShopB) {
    m_IsShopB = isShopB;
    EvaluateShopPanelUI();
    ScrollToTop();
}

void ExpansionShopUIScreen::EvaluateShopPanelUI() {
    m_ShopA_HighlightBtn->SetActive(!m_IsShopB);
    m_ShopB_HighlightBtn->SetActive(m_IsShopB);

    const bool offersWarehouse = m_IsShopB && !CPlayerData::m_IsWarehouseRoomUnlocked;
    m_ShopB_UnlockGrp->SetActive(offersWarehouse);
    if (offersWarehouse) ShowWarehouseOffer();

    // Tab B has no rows until the warehouse is owned, then 8; tab A has 20.
    const int rows = offersWarehouse ? 0 : m_IsShopB ? kWarehouseExpansionCount : kShopExpansionCount;
    for (int i = 0; i < Count(m_ExpansionShopPanelUIList); ++i) {
        // Panels beyond the row count are hidden without Init, so they keep old values that must
        // not be relied on.
        if (i < rows) m_ExpansionShopPanelUIList[i]->Init(this, i, m_IsShopB);
        m_ExpansionShopPanelUIList[i]->SetActive(i < rows);
    }
}

void ExpansionShopUIScreen::ShowWarehouseOffer() {
    const bool hasLevel = Purchase::HasLevel(m_ShopB_UnlockLevelRequired);
    m_ShopB_PriceText->SetText(GameInstance::GetPriceString(m_ShopB_UnlockPrice));
    m_ShopB_LevelRequirementText->SetText(Purchase::LevelRequirementText(m_ShopB_UnlockLevelRequired));
    // The level text and the lock appear together, and the buy button takes their place once the
    // level is reached.
    m_ShopB_LevelRequirementText->SetActive(!hasLevel);
    m_ShopB_LockPurchaseBtn->SetActive(!hasLevel);
    m_ShopB_PurchaseBtn->SetActive(hasLevel);
}

void ExpansionShopUIScreen::EvaluateCartCheckout(float totalCost, int /*index*/, bool isShopB) {
    // A request from the tab that is not shown is dropped before anything is paid.
    if (isShopB != m_IsShopB) return;
    Purchase::PayForUpgrade(totalCost);
    UnlockRoomManager& rooms = *UnlockRoomManager::Instance();
    // The manager unlocks whichever section is next, so the index is not needed; the panel has
    // already refused those further on.
    isShopB ? rooms.StartUnlockNextWarehouseRoom() : rooms.StartUnlockNextRoom();
    StartRoutine(Purchase::DelaySaveShelfData());
    EvaluateShopPanelUI();
}

void ExpansionShopUIScreen::OnPressUnlockShopB() {
    if (CPlayerData::m_IsWarehouseRoomUnlocked) {
        return NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText::AlreadyPurchased);
    }
    // Both checks must precede the payment, as nothing after it turns the purchase back.
    if (!Purchase::CheckLevel(m_ShopB_UnlockLevelRequired) || !Purchase::CheckMoney(m_ShopB_UnlockPrice)) return;

    Purchase::PayForUpgrade(m_ShopB_UnlockPrice);
    UnlockRoomManager::Instance()->SetUnlockWarehouseRoom(true);
    StartRoutine(Purchase::DelaySaveShelfData());
    // Redraws tab B from the top, with the warehouse's sections in place of the offer.
    OnPressShopSubButton(true);
}
