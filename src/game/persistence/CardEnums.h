/*
 * Declares the enums that describe cards, packs and their sorting, with names that can be looked
 * up at run time. Values count up from the first entry, so inserting or reordering one shifts
 * those after it.
 */
#pragma once

#include "engine/core/EnumNames.h"

// What tells one card from another. Save files hold these values: append only.

NAMED_ENUM(ECardExpansionType, None = -1, Dedazive, Destiny, Ghost, Ruduvev, ZededevOZU, RazAve, VodudeDA, MAX);

// BasicCardPack is 0 and GhostPack 8; MAX, one past the last pack, is 15.
NAMED_ENUM(ECollectionPackType, None = -1, BasicCardPack, RareCardPack, EpicCardPack, LegendaryCardPack,
           DestinyBasicCardPack, DestinyRareCardPack, DestinyEpicCardPack, DestinyLegendaryCardPack, GhostPack,
           RuduvevPack, ZededevOZUPack, RazAvePack, VodudeDAPack, VodudeDABWPack, VodudeDAJPPack, MAX);

NAMED_ENUM(ERarity, None = -1, Common, Rare, Epic, Legendary, SuperLegend);

// There is no None here: Base is 0.
NAMED_ENUM(ECardBorderType, Base, FirstEdition, Silver, Gold, EX, FullArt);

// Ghost has two elements, GhostWhite (6) and GhostBlack (7), though it is one expansion.
NAMED_ENUM(EElementIndex, None = -1, Fire, Earth, Water, Wind, Destiny, Champion, GhostWhite, GhostBlack, Ruduvev,
           ZededevOZU, RazAve, VodudeDA, VodudeDABW, VodudeDAJP);

NAMED_ENUM(EMonsterRole, PhysicalAttacker, Defender, Support, Healer, MagicalAttacker, AllRounder, Disruptor);

NAMED_ENUM(ECollectionSortingType, Default, Amount, Price, Type, Rarity, DuplicatePrice, TotalValue, MAX);
