/*
 * Answers questions about a card from the player data and the monster tables; the card itself is
 * not changed.
 */
#include "game/persistence/CardData.h"

#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

ECardBorderType CardData::GetCardBorderType() const {
    return CPlayerData::GetCardBorderType(static_cast<int>(borderType), expansionType);
}

bool CardData::IsValid() const {
    // Shuts out both None (-1) and the end marker MAX.
    if (expansionType < ECardExpansionType::Dedazive || expansionType >= ECardExpansionType::MAX) return false;
    const auto& specialCards = InventoryBase::Monsters().m_SpecialCardImageList;
    // Types below None are looked up in the special card list, the others in the regular monster
    // data.
    const MonsterData* monster = monsterType < EMonsterType::None
                                     ? InventoryBase::GetMonsterDataMatchWithType(specialCards, monsterType)
                                     : InventoryBase::GetMonsterData(monsterType);
    return monster && IsNamed(borderType);
}
