/*
 * Fills the question with the furniture's name and half its price, and on confirmation has the
 * player controller make the sale before the screen closes.
 */
#include "game/shop/ConfirmSellShelfScreen.h"

#include "engine/platform/Locale.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/ShelfDataAsset.h"
#include "game/player/InteractionPlayerController.h"

void ConfirmSellShelfScreen::SetFurnitureData(const FurniturePurchaseData& data) {
    // The price goes in after the translation, so a translated text has to keep its YYY.
    m_DisplayText->SetText(Replace(Tr(m_Text, data.GetName()), "YYY", GameInstance::GetPriceString(data.price / 2)));
}

void ConfirmSellShelfScreen::OnPressConfirmBtn() {
    SoundManager::GenericConfirm();
    InteractionPlayerController::Instance()->ConfirmSellFurniture();
    CloseScreen();
}
