/*
 * Fills the text and emblem of an event screen from the data of one format, and tells which format
 * is planned.
 */
#include "game/cards/GameEventScreenBase.h"

#include "engine/core/Lists.h"
#include "engine/platform/Locale.h"
#include "engine/ui/Label.h"
#include "game/frame/GameInstance.h"
#include "game/management/PriceChangeManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

// A pending format takes precedence; with none pending, the current one is returned, which may
// itself be None.
EGameEventFormat PlannedGameEventFormat() {
    const EGameEventFormat pending = CPlayerData::m_PendingGameEventFormat;
    return pending != EGameEventFormat::None ? pending : CPlayerData::m_GameEventFormat;
}

// The fee term is translated here, so callers pass the untranslated word.
void GameEventScreenBase::Describe(EGameEventFormat format, const std::string& feeTerm) {
    const GameEventData& event = InventoryBase::GetGameEventData(format);
    const std::string cost = GameInstance::GetPriceString(float(event.hostEventCost));
    const std::string fee = GameInstance::GetPriceString(PriceChangeManager::GetGameEventPrice(format));
    m_CostText->SetText(fmt::format("{} : {}/{}", Tr("Cost"), cost, Tr("day")));
    m_FeeText->SetText(fmt::format("{} : {}{}", Tr(feeTerm), fee, Tr("hr")));
    m_PositiveEffectText->SetText("(+) " + InventoryBase::GetPriceChangeTypeText(event.positivePriceChangeType, true));
    m_NegativeEffectText->SetText("(-) " + InventoryBase::GetPriceChangeTypeText(event.negativePriceChangeType, false));
    // Emblems are ordered by format number: format 2 lights the third and turns the others off,
    // and a number outside the list turns all off.
    for (int i = 0; i < Count(m_EmblemList); ++i) m_EmblemList[i]->SetActive(i == int(format));
}
