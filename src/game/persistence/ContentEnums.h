/*
 * Declares the enums that content tables name as keys and that lists use as positions. None is -1
 * in each, so the first real name is 0 and a value can index a list directly. Where there is a Max
 * or MAX, ContentTables.cpp takes the number of entries from it, so a name put in before the
 * marker also raises the count that a table must meet.
 */
#pragma once

#include "engine/core/EnumNames.h"

// Keys of the content tables. Save files hold these values: append only.

NAMED_ENUM(EItemType, None = -1, BasicCardPack, BasicCardBox, RareCardPack, RareCardBox, EpicCardPack, EpicCardBox,
           LegendaryCardPack, LegendaryCardBox, DestinyBasicCardPack, DestinyBasicCardBox, DestinyRareCardPack,
           DestinyRareCardBox, DestinyEpicCardPack, DestinyEpicCardBox, DestinyLegendaryCardPack,
           DestinyLegendaryCardBox, GhostPack, RuduvevPack, ZededevOZUPack, RazAvePack, VodudeDAPack, VodudeDABWPack,
           VodudeDAJPPack, Deodorant, DeckBox1, DeckBox2, DeckBox3, DeckBox4, BinderBook, D20DiceBox, D20DiceBox2,
           D20DiceBox3, D20DiceBox4, Toy_PiggyA, Toy_GolemA, Toy_StarfishA, Toy_BatA, BulkBox_DedaziveBase,
           BulkBox_DedaziveDestiny, Toy_PiggyB, Toy_PiggyC, Toy_PiggyD, Toy_GolemB, Toy_GolemC, Toy_GolemD,
           Toy_StarfishB, Toy_StarfishC, Toy_StarfishD, Toy_BatB, Toy_BatC, Toy_BatD, Toy_Beetle, Toy_FoxB, Toy_Cartoon,
           BinderBookPremium, PreconDeck_Fire, PreconDeck_Earth, PreconDeck_Water, PreconDeck_Wind,
           PreconDeck_FireDestiny, PreconDeck_EarthDestiny, PreconDeck_WaterDestiny, PreconDeck_WindDestiny,
           CardSleeve_Clear, CardSleeve_Dedazive, CardSleeve_Fire, CardSleeve_Earth, CardSleeve_Water, CardSleeve_Wind,
           Playmat1, Playmat2, Playmat2b, Playmat3, Playmat4, Playmat5, Playmat6, Playmat7, Playmat8, Playmat9,
           Playmat10, Playmat11, Playmat12, Playmat13, Playmat14, Max);

// The furniture table may list these in any order, but each one exactly once, either for sale or
// not for sale.
NAMED_ENUM(EObjectType, None = -1, CashCounter, Trashbin, PersonalStash, PackageBoxBig, PackageBoxSmall,
           PackageBoxShelf, Shelf, ShelfSmall, WarehouseShelf, Card3d, CardShelf, PlayTable, ShelfSmallB,
           PersonalShelfA, PersonalShelfB, PersonalShelfC, FancyShelfA, FancyShelfB, HugeShelfA, HugeShelfB, CabinetA,
           LongShelfA, RusticShelfA, VintageCardTable, DisplayCardTableA, DisplayCardShelfA, DisplayCardShelfB,
           WarehouseShelfA, WarehouseShelfB, WarehouseShelfC, Workbench, AutoCleanser1, AutoCleanser2, AutoCleanser3,
           MAX);

// The events table follows this order. Names shared with EPriceChangeType have other values there:
// SilverBorder is 7 here and 12 there, so a cast between the two picks the wrong entry.
NAMED_ENUM(EGameEventFormat, None = -1, Standard, Pauper, FireCup, EarthCup, WaterCup, WindCup, FirstEditionVintage,
           SilverBorder, GoldBorder, ExBorder, FullArtBorder, Foil, MAX);

// The group of goods and cards that a price movement hits.
NAMED_ENUM(EPriceChangeType, None = -1, CommonPackCard, RarePackCard, EpicPackCard, LegendPackCard, NoneCommonPackCard,
           RandomRarityPackCard, FireElement, EarthElement, WaterElement, WindElement, RandomElement, FirstEdition,
           SilverBorder, GoldBorder, ExBorder, FullArtBorder, RandomBorder, Foil, NonFoil, RandomEffect, Figurine,
           ExpansionDedazive);

// There is no end marker, so the count in ContentTables.cpp is taken from MYR and must move when a
// currency is appended.
NAMED_ENUM(EMoneyCurrencyType, None = -1, USD, Euro, Yen, GBP, CNY, CAD, AUD, MYR);
