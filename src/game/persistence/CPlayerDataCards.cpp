/*
 * Stores, counts and prices the player's cards. A card arrives as CardData or as a save index with
 * an expansion and a flag for the Ghost half; the first form is turned into the second, which
 * picks a family of lists from a shared table and then an entry in it. When that lookup gives
 * null, reads return zero or null and list writes are dropped. Resetting, totals and the price
 * history walk the same table. The lists begin without entries, so no card can be stored until
 * they have been given their length, as ResetCardLists does.
 */
#include "engine/platform/Locale.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/CardFamilies.h"
#include "game/persistence/InventoryBase.h"
#include "game/persistence/ListLookup.h"
#include "game/persistence/PriceHistory.h"

// Ties each expansion to its lists. The rows hold references to the static fields, so they stay
// right when a list is refilled or resized, and the table is built once, on the first call. A new
// expansion needs a row here and a larger array size; without a row its cards have no entries.
const std::array<CardFamily, 7>& CardFamilies() {
    using enum ECardExpansionType;
    using P = CPlayerData;
    // The two halves of Ghost have each other's market list. Saved games hold their prices that way round.
    static const std::array<CardFamily, 7> families{{
        {Dedazive, false, P::m_CardCollectedList, P::m_IsCardCollectedList, P::m_CardPriceSetList,
         P::m_GenCardMarketPriceList},
        {Destiny, false, P::m_CardCollectedListDestiny, P::m_IsCardCollectedListDestiny, P::m_CardPriceSetListDestiny,
         P::m_GenCardMarketPriceListDestiny},
        {Ghost, false, P::m_CardCollectedListGhost, P::m_IsCardCollectedListGhost, P::m_CardPriceSetListGhost,
         P::m_GenCardMarketPriceListGhostBlack},
        {Ghost, true, P::m_CardCollectedListGhostBlack, P::m_IsCardCollectedListGhostBlack,
         P::m_CardPriceSetListGhostBlack, P::m_GenCardMarketPriceListGhost},
        {Ruduvev, false, P::m_CardCollectedListRuduvev, P::m_IsCardCollectedListRuduvev, P::m_CardPriceSetListRuduvev,
         P::m_GenCardMarketPriceListRuduvev},
        {ZededevOZU, false, P::m_CardCollectedListZededevOZU, P::m_IsCardCollectedListZededevOZU,
         P::m_CardPriceSetListZededevOZU, P::m_GenCardMarketPriceListZededevOZU},
        {RazAve, false, P::m_CardCollectedListRazAve, P::m_IsCardCollectedListRazAve, P::m_CardPriceSetListRazAve,
         P::m_GenCardMarketPriceListRazAve},
    }};
    return families;
}

namespace {

// Also the length of the fame table in GetCardFameAmount, so a new border needs a value there too.
constexpr int kBorderCount = 6;

const CardFamily* FamilyOf(ECardExpansionType expansion, bool isDestiny) {
    // Without the Ghost test, a Destiny card with isDestiny set would look for a black row of its
    // own expansion and find none.
    const bool isBlackGhost = expansion == ECardExpansionType::Ghost && isDestiny;
    for (const CardFamily& family : CardFamilies()) {
        if (family.expansion == expansion && family.isBlackGhost == isBlackGhost) return &family;
    }
    return nullptr;
}

// A card's entry in one list of its family; null when it has none.
template <class T>
T* EntryOf(int index, ECardExpansionType expansion, bool isDestiny, std::vector<T>& (*listOf)(const CardFamily&)) {
    // The return type of listOf fixes T: passing SetPrices gives a float pointer. It leads into
    // the live list and is good only until that list is resized.
    const CardFamily* family = FamilyOf(expansion, isDestiny);
    return family ? EntryAt(listOf(*family), index) : nullptr;
}

template <class T>
T* EntryOf(const CardData& card, std::vector<T>& (*listOf)(const CardFamily&)) {
    return EntryOf(CPlayerData::GetCardSaveIndex(card), card.expansionType, card.isDestiny, listOf);
}

// These three exist to be passed as listOf. They can return a writable list from a const family
// because it holds references, and const does not reach what a reference refers to.
std::vector<int>& Counts(const CardFamily& family) { return family.counts; }
std::vector<float>& SetPrices(const CardFamily& family) { return family.setPrices; }
std::vector<MarketPrice>& Markets(const CardFamily& family) { return family.markets; }

int RarityFame(const MonsterData* monster) {
    // A null monster counts as ERarity::None and earns 0 through the default case.
    switch (monster ? monster->Rarity : ERarity::None) {
        case ERarity::Rare: return 5;
        case ERarity::Epic: return 15;
        case ERarity::Legendary: return 40;
        default: return 0;
    }
}

// Rounds at once, so a chain of factors is rounded at each step and its order can change the
// result.
int Scaled(int fame, float factor) { return RoundToInt(static_cast<float>(fame) * factor); }

// The flat part is added after rounding. A base of 20 becomes 25 + 9 = 34 for Destiny, 40 + 18 =
// 58 for Ghost and 20 + 1 = 21 for RazAve.
int ExpansionFame(int fame, ECardExpansionType expansion) {
    switch (expansion) {
        case ECardExpansionType::Destiny: return Scaled(fame, 1.25f) + 9;
        case ECardExpansionType::Ghost: return Scaled(fame, 2) + 18;
        case ECardExpansionType::Ruduvev: return Scaled(fame, 1.4f) + 13;
        case ECardExpansionType::ZededevOZU: return Scaled(fame, 1.1f) + 13;
        case ECardExpansionType::RazAve: return Scaled(fame, 1.02f) + 1;
        default: return fame;
    }
}

}  // namespace

void CPlayerData::ResetCardLists() {
    m_IsCardPriceGenerated = false;
    m_ChampionCardCollectedList.clear();
    m_CollectionCardPackCountList.assign(kShortListLength, 0);
    // assign replaces length and content alike, so the earlier size does not matter. Equal lengths
    // make an index that is valid in one list of a family valid in the other three.
    for (const CardFamily& family : CardFamilies()) {
        family.counts.assign(kCardListLength, 0);
        family.collected.assign(kCardListLength, false);
        family.setPrices.assign(kCardListLength, 0);
        family.markets.assign(kCardListLength, {});
    }
}

int CPlayerData::GetCardAmountPerMonsterType(ECardExpansionType expansionType, bool includeFoilCount) {
    return (expansionType == ECardExpansionType::Ghost ? 1 : kBorderCount) * (includeFoilCount ? 2 : 1);
}

// Lays out an expansion monster by monster, plain borders first and then foils. Position 2 with
// border 3 gives 2 * 6 * 2 + 3 = 27, or 33 as foil. The position comes from the shown monster
// list, so inserting a monster anywhere but at its end would shift the indexes of those after it.
// Ghost has one slot for each finish, so its borderType has to be 0 here.
int CPlayerData::GetCardSaveIndex(const CardData& cardData) {
    const int borders = GetCardAmountPerMonsterType(cardData.expansionType, false);
    const int foilOffset = cardData.isFoil ? borders : 0;
    const int position = IndexOf(InventoryBase::GetShownMonsterList(cardData.expansionType), cardData.monsterType);
    if (position < 0) return foilOffset;
    return position * borders * 2 + static_cast<int>(cardData.borderType) + foilOffset;
}

CardData CPlayerData::GetCardData(int cardIndex, ECardExpansionType expansionType, bool isDestiny) {
    // For Ghost this is 1, so the border comes out as 0 and odd indexes are foils: 5 is the foil
    // at position 2. The index must not be negative, because % would keep the sign.
    const int borders = GetCardAmountPerMonsterType(expansionType, false);
    return {.expansionType = expansionType,
            .monsterType = GetMonsterTypeFromCardSaveIndex(cardIndex, expansionType),
            .borderType = static_cast<ECardBorderType>(cardIndex % borders),
            .isFoil = cardIndex % (borders * 2) >= borders,
            .isDestiny = isDestiny};
}

EMonsterType CPlayerData::GetMonsterTypeFromCardSaveIndex(int index, ECardExpansionType expansionType) {
    // Integer division truncates towards zero, so without this test -1 / 12 would be 0 and name
    // the first monster.
    if (index < 0) return EMonsterType::None;
    return EntryOrEmpty(InventoryBase::GetShownMonsterList(expansionType),
                        index / GetCardAmountPerMonsterType(expansionType, true));
}

ECardBorderType CPlayerData::GetCardBorderType(int borderTypeIndex, ECardExpansionType expansionType) {
    if (expansionType == ECardExpansionType::Ghost) return ECardBorderType::FullArt;
    return static_cast<ECardBorderType>(std::max(borderTypeIndex, 0) % kBorderCount);
}

void CPlayerData::AddCard(const CardData& cardData, int addAmount) {
    int* count = EntryOf(cardData, Counts);
    // Leaving here also keeps a card without an entry from being marked. Past this point the
    // family is known to exist, which is what allows the marks pointer to be dereferenced.
    if (!count) return;
    *count += addAmount;
    std::vector<bool>& collected = *GetIsCardCollectedList(cardData.expansionType, cardData.isDestiny);
    if (const int index = GetCardSaveIndex(cardData); IsIndexOf(collected, index)) collected[index] = true;
}

void CPlayerData::ReduceCard(const CardData& cardData, int reduceAmount) {
    if (int* count = EntryOf(cardData, Counts)) *count -= reduceAmount;
}

void CPlayerData::ReduceCardUsingIndex(int index, ECardExpansionType expansionType, bool isDestiny, int reduceAmount) {
    if (int* count = EntryOf(index, expansionType, isDestiny, Counts)) *count -= reduceAmount;
}

void CPlayerData::SetCard(const CardData& cardData, int amount) {
    if (int* count = EntryOf(cardData, Counts)) *count = amount;
}

int CPlayerData::GetCardAmount(const CardData& cardData) {
    return GetCardAmountByIndex(GetCardSaveIndex(cardData), cardData.expansionType, cardData.isDestiny);
}

int CPlayerData::GetCardAmountByIndex(int index, ECardExpansionType expansionType, bool isDimensionCard) {
    const int* count = EntryOf(index, expansionType, isDimensionCard, Counts);
    return count ? *count : 0;
}

std::vector<int>* CPlayerData::GetCardCollectedList(ECardExpansionType expansionType, bool isDimension) {
    const CardFamily* family = FamilyOf(expansionType, isDimension);
    return family ? &family->counts : nullptr;
}

std::vector<bool>* CPlayerData::GetIsCardCollectedList(ECardExpansionType expansionType, bool isDimension) {
    const CardFamily* family = FamilyOf(expansionType, isDimension);
    return family ? &family->collected : nullptr;
}

int CPlayerData::GetCardCollectedAmount(ECardExpansionType expansionType, bool isDimensionCard) {
    const std::vector<int>* counts = GetCardCollectedList(expansionType, isDimensionCard);
    return counts ? static_cast<int>(std::ranges::count_if(*counts, [](int count) { return count > 0; })) : 0;
}

int CPlayerData::GetTotalCardCollectedAmount() {
    int total = 0;
    // Ghost has two rows, and passing isBlackGhost counts each half once.
    for (const CardFamily& family : CardFamilies())
        total += GetCardCollectedAmount(family.expansion, family.isBlackGhost);
    return total;
}

bool CPlayerData::IsCardUnlocked(ECardExpansionType expansionType, int index, bool isDimensionCard) {
    return HasEnoughCardAmount(expansionType, index, 1, isDimensionCard);
}

bool CPlayerData::HasEnoughCardAmount(ECardExpansionType expansionType, int index, int amount, bool isDimensionCard) {
    // An amount of 0 or less is met even by a card without an entry, which reads as 0.
    return GetCardAmountByIndex(index, expansionType, isDimensionCard) >= amount;
}

float CPlayerData::GetCardAlbumTotalValue(ECardExpansionType expansionType, bool isDimensionCard) {
    const CardFamily* family = FamilyOf(expansionType, isDimensionCard);
    float total = 0;
    // A missing family ends the loop before its first step, leaving 0. Copies are valued at market
    // price, not at the player's own: two at 1.5 and one at 4 make 7.
    for (int i = 0; family && i < Count(family->counts); ++i) {
        total += EntryOrEmpty(family->markets, i).GetMarketPrice() * static_cast<float>(family->counts[i]);
    }
    return total;
}

float CPlayerData::GetCardPrice(const CardData& cardData) {
    return GetCardPriceUsingIndex(GetCardSaveIndex(cardData), cardData.expansionType, cardData.isDestiny);
}

float CPlayerData::GetCardPriceUsingIndex(int index, ECardExpansionType expansionType, bool isDestiny) {
    const float* price = EntryOf(index, expansionType, isDestiny, SetPrices);
    return price ? *price : 0;
}

void CPlayerData::SetCardPrice(const CardData& cardData, float priceSet) {
    if (float* price = EntryOf(cardData, SetPrices)) *price = priceSet;
    // Queued after the price is stored, so a listener that looks it up finds the new one. The
    // event goes out whether or not the card had an entry.
    CEventManager::QueueEvent(CEventPlayer_CardPriceChanged(cardData, priceSet));
}

float CPlayerData::GetCardMarketPrice(const CardData& cardData) {
    return GetCardMarketPrice(GetCardSaveIndex(cardData), cardData.expansionType, cardData.isDestiny);
}

float CPlayerData::GetCardMarketPrice(int index, ECardExpansionType expansionType, bool isDestiny) {
    // The table has already swapped the Ghost lists, so callers pass the half the card really
    // belongs to.
    const MarketPrice* market = EntryOf(index, expansionType, isDestiny, Markets);
    return market ? market->GetMarketPrice() : 0;
}

float CPlayerData::GetCardMarketPriceCustomPercent(int index, ECardExpansionType expansionType, bool isDestiny,
                                                   float percent) {
    const MarketPrice* market = EntryOf(index, expansionType, isDestiny, Markets);
    return market ? market->GetMarketPriceCustomPercent(percent) : 0;
}

float CPlayerData::GetCardPricePercentChange(int cardIndex, ECardExpansionType expansionType, bool isDestiny) {
    const MarketPrice* market = EntryOf(cardIndex, expansionType, isDestiny, Markets);
    // In spite of its name this is a single number, the current change; the history is the vector
    // pastPricePercentChangeList.
    return market ? market->pricePercentChangeList : 0;
}

const std::vector<float>* CPlayerData::GetPastCardPricePercentChange(int cardIndex, ECardExpansionType expansionType,
                                                                     bool isDestiny) {
    const MarketPrice* market = EntryOf(cardIndex, expansionType, isDestiny, Markets);
    return market ? &market->pastPricePercentChangeList : nullptr;
}

float CPlayerData::GetCardGeneratedMarketPrice(int cardIndex, ECardExpansionType expansionType, bool isDestiny) {
    const MarketPrice* market = EntryOf(cardIndex, expansionType, isDestiny, Markets);
    return market ? market->generatedMarketPrice : 0;
}

void CPlayerData::SetCardGeneratedMarketPrice(int cardIndex, ECardExpansionType expansionType, bool isDestiny,
                                              float price) {
    if (MarketPrice* market = EntryOf(cardIndex, expansionType, isDestiny, Markets))
        market->generatedMarketPrice = price;
}

void CPlayerData::AddCardPricePercentChange(int cardIndex, ECardExpansionType expansionType, bool isDestiny,
                                            float percentChange) {
    MarketPrice* market = EntryOf(cardIndex, expansionType, isDestiny, Markets);
    if (market) PriceHistory::AddPercent(market->pricePercentChangeList, percentChange);
}

void CPlayerData::UpdatePastCardPricePercentChange() {
    // Walks the full lists, so indexes that no monster uses are recorded too: 7 * 2100 = 14700
    // entries at the new-game length.
    for (const CardFamily& family : CardFamilies()) {
        for (MarketPrice& market : family.markets) {
            PriceHistory::RecordDay(market.pastPricePercentChangeList, market.pricePercentChangeList);
        }
    }
}

std::string CPlayerData::GetCardBorderName(ECardBorderType cardBorder) {
    switch (cardBorder) {
        case ECardBorderType::FirstEdition: return Tr("First Edition");
        case ECardBorderType::Silver: return Tr("Silver Edition");
        case ECardBorderType::Gold: return Tr("Gold Edition");
        case ECardBorderType::EX: return "EX";
        case ECardBorderType::FullArt: return Tr("Full Art");
        default: return Tr("Basic");
    }
}

std::string CPlayerData::GetFullCardTypeName(const CardData& cardData, bool ignoreRarity) {
    std::string name = GetCardBorderName(cardData.GetCardBorderType());
    const MonsterData* monster = InventoryBase::GetMonsterData(cardData.monsterType);
    // A monster without data only loses its rarity word. With rarity ignored, a foil with the Gold
    // border reads "Gold Edition Foil" when the text is untranslated.
    if (monster && !ignoreRarity) name += " " + monster->GetRarityName();
    if (cardData.isFoil) name += " " + Tr("Foil");
    return name;
}

// Adds border and rarity fame, then applies the expansion's factor and the border's own. An Epic
// RazAve card with border 3 starts at 20 + 15 = 35, becomes 36 + 1 = 37, and times 1.75 is 64.75,
// so 65. As foil it is 65 + 3 + 4 * 20 = 148, and times 2.5 makes 370.
int CPlayerData::GetCardFameAmount(const CardData& cardData) {
    constexpr int kBorderFame[kBorderCount] = {1, 5, 10, 20, 50, 200};
    const int border = static_cast<int>(cardData.GetCardBorderType());
    // The border indexes the table directly and has to lie between 0 and 5.
    const int base = kBorderFame[border] + RarityFame(InventoryBase::GetMonsterData(cardData.monsterType));
    const int fame = Scaled(ExpansionFame(base, cardData.expansionType), 1 + 0.25f * static_cast<float>(border));
    return cardData.isFoil ? Scaled(fame + border + (border + 1) * (5 * border + 5), 2.5f) : fame;
}

void CPlayerData::AddChampionCard(EMonsterType monsterType) {
    m_ChampionCardCollectedList.push_back(static_cast<int>(monsterType));
}

void CPlayerData::AddSpecialEventCard(EMonsterType monsterType) {
    // AddChampionCard takes any type, so this is the only test before the value is stored.
    if (monsterType >= EMonsterType::None) return Log::Error("monstertype should be negative for special event");
    AddChampionCard(monsterType);
}
