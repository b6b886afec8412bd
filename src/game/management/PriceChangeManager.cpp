/*
 * Moves item and card prices by random percentages once a day and sets up the fees of game events
 * when the save has loaded. While enabled, it listens for two events: loaded data refreshes the
 * base fees, and a day's start runs the event's change followed by the crashes. The event names
 * one group to raise and one to lower; both are first resolved to concrete groups, then matched
 * against items by their group list and against cards by `IsInGroup`. Both card steps walk the
 * cards through `ForEachVariant`, and the amounts are added to percentages kept in `CPlayerData`.
 */
#include "game/management/PriceChangeManager.h"

#include "engine/core/Random.h"
#include "game/frame/Events.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/persistence/ListLookup.h"

namespace {

using Change = EPriceChangeType;

constexpr int kNudgePercentChance = 40;
constexpr float kMovePerNudge = 2.5f;
constexpr float kCalmPercent = 25;
constexpr float kDistancePerCrash = 2.1f;

// A small drift in either direction, given to a price whether or not its group is favoured. Rolls
// below 40 produce one, and the parity of the same roll picks the sign: with a move of 5, a roll
// of 12 gives +2, 13 gives -2 and 40 gives 0.
float DrawNudge(float move) {
    const int roll = Random::Int(0, 100);
    if (roll >= kNudgePercentChance) return 0;
    return (roll % 2 == 0 ? move : -move) / kMovePerNudge;
}

// Both ends are included, hence the + 1. It relies on the enumerators between `first` and `last`
// being contiguous, so inserting an unrelated one there would let it be drawn.
Change PickBetween(Change first, Change last) { return Change(Random::Int(int(first), int(last) + 1)); }

bool IsInGroup(const CardData& card, Change group) {
    const MonsterData* monster = InventoryBase::GetMonsterData(card.monsterType);
    // A card without monster data belongs to no group, not even to a border or foil group that
    // would not need the data.
    if (!monster) return false;
    switch (group) {
        case Change::CommonPackCard: return monster->Rarity == ERarity::Common;
        case Change::RarePackCard: return monster->Rarity == ERarity::Rare;
        case Change::EpicPackCard: return monster->Rarity == ERarity::Epic;
        case Change::LegendPackCard: return monster->Rarity == ERarity::Legendary;
        case Change::FireElement: return monster->ElementIndex == EElementIndex::Fire;
        case Change::EarthElement: return monster->ElementIndex == EElementIndex::Earth;
        case Change::WaterElement: return monster->ElementIndex == EElementIndex::Water;
        case Change::WindElement: return monster->ElementIndex == EElementIndex::Wind;
        case Change::FirstEdition: return card.borderType == ECardBorderType::FirstEdition;
        case Change::SilverBorder: return card.borderType == ECardBorderType::Silver;
        case Change::GoldBorder: return card.borderType == ECardBorderType::Gold;
        case Change::ExBorder: return card.borderType == ECardBorderType::EX;
        case Change::FullArtBorder: return card.borderType == ECardBorderType::FullArt;
        case Change::Foil: return card.isFoil;
        case Change::NonFoil: return !card.isFoil;
        // Types that still stand for several groups match nothing, so they must go through
        // `GetRandomPriceChangeType` first.
        default: return false;
    }
}

// Calls `visit(index, isDestiny)`. Ghost cards come in two halves with the same indices.
template <class Visit>
void ForEachVariant(ECardExpansionType expansion, Visit visit) {
    // Indices run over monsters times cards per monster: 10 monsters with 12 cards each give 0 to
    // 119, and a Ghost expansion of that size is visited 240 times.
    const int count =
        Count(InventoryBase::GetShownMonsterList(expansion)) * CPlayerData::GetCardAmountPerMonsterType(expansion);
    for (int index = 0; index < count; ++index) visit(index, false);
    if (expansion != ECardExpansionType::Ghost) return;
    for (int index = 0; index < count; ++index) visit(index, true);
}

// Loops over this count turn the position in the list into an `EItemType`, so the list's order has
// to follow the enum.
int ItemTypeCount() { return Count(InventoryBase::Stock().m_ItemDataList); }

}  // namespace

float PriceChangeManager::GetGameEventMarketPrice(EGameEventFormat format) {
    const float fee = EntryOrEmpty(CPlayerData::m_GeneratedGameEventPriceList, format);
    // The change is a percentage of the base fee: a fee of 20 with a change of 10 gives 22.
    return Round(fee + fee * EntryOrEmpty(CPlayerData::m_GameEventPricePercentChangeList, format) / 100);
}

float PriceChangeManager::GetGameEventPrice(EGameEventFormat format, bool /*preventZero*/) {
    return EntryOrEmpty(CPlayerData::m_SetGameEventPriceList, format);
}

void PriceChangeManager::SetGameEventPrice(EGameEventFormat format, float price) {
    // A format without an entry in the list is ignored.
    if (float* fee = EntryAt(CPlayerData::m_SetGameEventPriceList, format)) *fee = price;
}

void PriceChangeManager::WhenEnabled() {
    CEventManager::AddListener(this, &PriceChangeManager::OnGameDataFinishLoaded);
    CEventManager::AddListener(this, &PriceChangeManager::OnDayStarted);
}

void PriceChangeManager::WhenDisabled() {
    CEventManager::RemoveListener(this, &PriceChangeManager::OnGameDataFinishLoaded);
    CEventManager::RemoveListener(this, &PriceChangeManager::OnDayStarted);
}

// A format that the game has met before keeps the fee that the player chose.
void PriceChangeManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    for (const GameEventData& event : InventoryBase::Stock().m_GameEventDataList) {
        const int index = int(event.format);
        // The exchange stores the current base fee and hands back the old one; an old value of 0
        // marks a format that has not been set up yet.
        const bool isNew = std::exchange(CPlayerData::m_GeneratedGameEventPriceList.at(index), event.baseFee) == 0;
        // Cleared before the market price is read below, so a new format starts at its rounded
        // base fee.
        CPlayerData::m_GameEventPricePercentChangeList.at(index) = 0;
        if (isNew) SetGameEventPrice(event.format, GetGameEventMarketPrice(event.format));
    }
}

void PriceChangeManager::MovePricesForNewDay() const {
    // The crash step reads the stored percentages, so it has to follow the event's change to judge
    // prices by where today has taken them.
    EvaluatePriceChange();
    EvaluatePriceCrash();
    CPlayerData::UpdateItemPricePercentChange();
    CPlayerData::UpdatePastCardPricePercentChange();
}

EPriceChangeType PriceChangeManager::GetRandomPriceChangeType(EPriceChangeType type) {
    static constexpr Change kEffects[] = {Change::RandomRarityPackCard, Change::RandomElement, Change::RandomBorder};
    switch (type) {
        case Change::NoneCommonPackCard: return PickBetween(Change::RarePackCard, Change::LegendPackCard);
        case Change::RandomRarityPackCard: return PickBetween(Change::CommonPackCard, Change::LegendPackCard);
        case Change::RandomElement: return PickBetween(Change::FireElement, Change::WindElement);
        case Change::RandomBorder: return PickBetween(Change::FirstEdition, Change::FullArtBorder);
        // Picks the kind of group first and then a group within it, so the three kinds are equally
        // likely however many groups each has. The recursion ends after one step, because
        // `kEffects` holds no `RandomEffect`.
        case Change::RandomEffect: return GetRandomPriceChangeType(Random::Pick(kEffects));
        default: return type;
    }
}

float PriceChangeManager::DrawMove() const { return Random::Float(m_PriceChangeMin, m_PriceChangeMax); }

void PriceChangeManager::EvaluatePriceChange() const {
    const GameEventData& event = InventoryBase::GetGameEventData(CPlayerData::m_GameEventFormat);
    const Change rising = GetRandomPriceChangeType(event.positivePriceChangeType);
    const Change falling = GetRandomPriceChangeType(event.negativePriceChangeType);
    // Two random types can resolve to the same group. The event's change is then skipped for the
    // whole day, nudges included, while crashes still happen.
    if (rising == falling) return;

    for (int index = 0; index < ItemTypeCount(); ++index) {
        const auto itemType = EItemType(index);
        const std::vector<Change>& groups = InventoryBase::GetItemData(itemType).affectedPriceChangeType;
        const float move = DrawMove();
        // An item in both groups rises, since the rising group is tested first. An item in neither
        // gets 0 here and can still drift by the nudge below.
        const float directed = Contains(groups, rising) ? move : Contains(groups, falling) ? -move : 0;
        CPlayerData::AddItemPricePercentChange(itemType, directed);
        CPlayerData::AddItemPricePercentChange(itemType, DrawNudge(move));
    }
    // Only the event's expansion is affected, and each pass walks all its cards, so a card can be
    // nudged twice in a day.
    UpdateCardMarketPrice(CPlayerData::m_GameEventExpansionType, rising, true);
    UpdateCardMarketPrice(CPlayerData::m_GameEventExpansionType, falling, false);
}

void PriceChangeManager::UpdateCardMarketPrice(ECardExpansionType expansion, Change type, bool isIncrease) const {
    ForEachVariant(expansion, [&](int index, bool isDestiny) {
        float move = DrawMove();
        if (IsInGroup(CPlayerData::GetCardData(index, expansion, isDestiny), type)) {
            if (!isIncrease) move = -move;
            CPlayerData::AddCardPricePercentChange(index, expansion, isDestiny, move);
        }
        // Outside the `if`, so that cards beyond the group drift too. The nudge is scaled from the
        // same move that the group's change used.
        CPlayerData::AddCardPricePercentChange(index, expansion, isDestiny, DrawNudge(move));
    });
}

// Up to 25 points from the base nothing happens; beyond that, the chance grows with the distance,
// as the distance must exceed a roll. The second bound points back towards the base: with the
// default minimum, -42 gives bounds of 5 and 20, and +42 gives 5 and -20, so a high price can
// still gain a little.
float PriceChangeManager::DrawCrash(float percent) const {
    const float distance = std::abs(percent);
    if (distance <= kCalmPercent || distance <= float(Random::Int(0, 100))) return 0;
    return Random::Float(m_PriceCrashMin, -percent / kDistancePerCrash);
}

void PriceChangeManager::EvaluatePriceCrash() const {
    for (int index = 0; index < ItemTypeCount(); ++index) {
        const float percent = EntryOrEmpty(CPlayerData::m_ItemPricePercentChangeList, index);
        CPlayerData::AddItemPricePercentChange(EItemType(index), DrawCrash(percent));
    }
    using enum ECardExpansionType;
    // Unlike the event's change, crashes reach all the expansions listed here, whichever one the
    // event is about.
    for (const ECardExpansionType expansion : {Dedazive, Destiny, Ghost, ZededevOZU, Ruduvev, RazAve}) {
        ForEachVariant(expansion, [&](int index, bool isDestiny) {
            const float percent = CPlayerData::GetCardPricePercentChange(index, expansion, isDestiny);
            CPlayerData::AddCardPricePercentChange(index, expansion, isDestiny, DrawCrash(percent));
        });
    }
}
