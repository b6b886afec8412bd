/*
 * Shows one section's offer and passes its purchase on. Init works out the state from the number
 * of sections bought and the shop's level, and keeps the price and level for the press.
 * OnPressButton checks them and calls the screen, which pays, unlocks and runs Init again.
 */
#include "game/management/ExpansionShopPanelUI.h"

#include "engine/platform/Locale.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/frame/GameInstance.h"
#include "game/management/ExpansionShopUIScreen.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/management/Purchase.h"
#include "game/persistence/CPlayerData.h"

namespace {

// Index 0 gives 2, as the clamp lifts 1 to 2; index 4 gives 9 + 2 = 11; index 19 gives 39 + 8 =
// 47.
int ShopSectionLevel(int index) { return ClampInt(2 * index + 1, 2, 50) + 2 * (index / 4); }
// Index 0 gives 20, index 3 gives 35, and index 4 jumps to 20 + 10 + 20 = 50.
int WarehouseSectionLevel(int index) { return 5 * index + 10 * (index / 4) + 20; }

}  // namespace

int ExpansionShopPanelUI::SectionsBought() const {
    return m_IsShopB ? CPlayerData::m_UnlockWarehouseRoomCount : CPlayerData::m_UnlockRoomCount;
}

void ExpansionShopPanelUI::Init(ExpansionShopUIScreen* screen, int index, bool isShopB) {
    m_ExpansionShopUIScreen = screen;
    m_Index = index;
    m_IsShopB = isShopB;
    // With three sections bought, 0 to 2 are owned, 3 is next, and 4 onwards must wait.
    m_UnlockPreviousFirst = index > SectionsBought();
    m_LevelRequired = isShopB ? WarehouseSectionLevel(index) : ShopSectionLevel(index);
    m_UpgradeCost =
        isShopB ? CPlayerData::GetUnlockWarehouseRoomCost(index) : CPlayerData::GetUnlockShopRoomCost(index);

    for (Node* node : m_ShopB_EnableList) node->SetActive(isShopB);
    for (Label* label : m_PriceText) label->SetText(GameInstance::GetPriceString(m_UpgradeCost));
    m_NameText->SetText(fmt::format("{} {}", Tr("Shop Expansion"), index + 1));
    m_LevelRequirementText->SetText(Purchase::LevelRequirementText(m_LevelRequired));

    const bool hasLevel = Purchase::HasLevel(m_LevelRequired);
    m_LevelRequirementText->SetColor(hasLevel ? Theme::kMutedInk : Theme::kBad);

    const bool isBought = index < SectionsBought();
    // Bought wins over locked, so exactly one of the three buttons is shown.
    const bool isLocked = !isBought && (m_UnlockPreviousFirst || !hasLevel);
    m_PurchasedBtn->SetActive(isBought);
    m_LockPurchaseBtn->SetActive(isLocked);
    m_LevelRequirementText->SetActive(isLocked);
    m_PurchaseBtn->SetActive(!isBought && !isLocked);
    PricePanel->SetActive(!isBought && !isLocked);
}

void ExpansionShopPanelUI::OnPressButton() {
    using enum ENotEnoughResourceText;
    if (m_Index < SectionsBought()) return NotEnoughResourceTextPopup::ShowText(AlreadyPurchased);
    if (m_UnlockPreviousFirst) return NotEnoughResourceTextPopup::ShowText(UnlockPreviousRoomExpansionFirst);
    // Money is looked at only if the level is enough.
    if (!Purchase::CheckLevel(m_LevelRequired) || !Purchase::CheckMoney(m_UpgradeCost)) return;
    m_ExpansionShopUIScreen->EvaluateCartCheckout(m_UpgradeCost, 0, m_IsShopB);
}
