/*
 * Rewrites both labels from the player data each frame; the stored level counts from zero, so 0
 * reads as 1.
 */
#include "game/management/AccountLabels.h"

#include "engine/platform/Locale.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/persistence/CPlayerData.h"

void AccountLabels::LateUpdate() {
    m_MoneyText->SetText(GameInstance::GetPriceString(CPlayerData::m_CoinAmount));
    m_LevelText->SetText(Tr("Level XXX", CPlayerData::m_ShopLevel + 1));
}
