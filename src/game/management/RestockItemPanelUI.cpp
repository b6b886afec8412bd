/*
 * Fills one row of the stock app from a catalogue line and sells the licence that the line may
 * need. Init draws the goods first and then shows either the goods group or the licence group,
 * depending on what the player data says. Buying the licence records it there and runs Init again,
 * which turns the row over to the goods. A press on the goods is passed on to the owning screen
 * with the row's index.
 */
#include "game/management/RestockItemPanelUI.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/platform/Locale.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/management/ArtImage.h"
#include "game/management/Purchase.h"
#include "game/management/RestockItemScreen.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/tutorial/TutorialManager.h"

void RestockLineView::Show(const RestockLine& line) const {
    m_ItemImage->Show(line.item.icon);
    m_ItemImage2->Show(line.item.icon);
    m_ItemImage2->SetActive(line.data.isBigBox && !line.data.ignoreDoubleImage);
    m_ItemNameText->SetText(line.Name());
    m_AmountText->SetText(fmt::format("{} : {}", Tr("Qty"), line.unitsPerBox));
    m_UnitPriceText->SetText(GameInstance::GetPriceString(line.unitPrice));
    m_TotalPriceText->SetText(GameInstance::GetPriceString(line.BoxPrice()));
}

void RestockItemPanelUI::Init(RestockItemScreen* screen, int index) {
    m_RestockItemScreen = screen;
    m_Index = index;
    const RestockLine line(index);
    m_TotalPrice = line.BoxPrice();
    // Has to run before ShowLicense, which reads from m_ItemImage2 whether the picture is doubled.
    Show(line);

    const bool isLicensed = CPlayerData::GetIsItemLicenseUnlocked(index);
    m_UIGrp->SetActive(isLicensed);
    m_LicenseUIGrp->SetActive(!isLicensed);
    if (!isLicensed) ShowLicense(line);
}

void RestockItemPanelUI::ShowLicense(const RestockLine& line) {
    const bool isSecret = line.data.isHideItemUntilUnlocked;
    m_ItemImageB->Show(isSecret ? InventoryBase::Texts().m_QuestionMarkImage : line.item.icon);
    // Copied from the first licence picture, so a secret line cannot show its real icon here.
    m_ItemImage2B->ShowSameAs(*m_ItemImageB);
    m_ItemImage2B->SetActive(m_ItemImage2->IsActive() && !isSecret);
    m_ItemNameTextB->SetText((isSecret ? "???" : line.Name()) + " " + Tr("License"));
    m_LicensePriceText->SetText(GameInstance::GetPriceString(line.data.licensePrice));

    // Below the required level the requirement and the lock take the place of the licence panel,
    // so the price cannot be pressed yet.
    const bool hasLevel = Purchase::HasLevel(line.data.licenseShopLevelRequired);
    m_LevelRequirementText->SetText(Purchase::LevelRequirementText(line.data.licenseShopLevelRequired));
    m_LevelRequirementText->SetActive(!hasLevel);
    m_LockPurchaseBtn->SetActive(!hasLevel);
    m_LicensePanel->SetActive(hasLevel);
}

void RestockItemPanelUI::OnPressButton() { m_RestockItemScreen->OnPressAddToCartButton(m_Index); }

void RestockItemPanelUI::OnPressPurchaseButton() {
    const RestockData& data = InventoryBase::GetRestockData(m_Index);
    // The level is tested first, and a failed level skips the money test. Nothing has been paid or
    // unlocked at this point.
    if (!Purchase::CheckLevel(data.licenseShopLevelRequired) || !Purchase::CheckMoney(data.licensePrice)) return;

    Purchase::Pay(data.licensePrice, &GameReportDataCollect::upgradeCost);
    CPlayerData::SetUnlockItemLicense(m_Index);
    // Has to follow the unlock, since Init looks the licence up again to choose the group.
    Init(m_RestockItemScreen, m_Index);
    m_PopupAnim->Play();
    if (data.itemType == EItemType::BasicCardBox) {
        TutorialManager::AddTaskValue(ETutorialTaskCondition::UnlockBasicCardBox, 1);
    }
}
