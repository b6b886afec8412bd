// The formulas for how many customers come and what they are like.

#include "game/npc/CustomerManager.h"
#include "game/npc/Dice.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace {

// One row of a lookup table: percent applies to values up to and including upTo.
struct Band {
    int upTo;
    int percent;
};

int PercentAt(std::span<const Band> bands, int value, int beyond) {
    // The first match wins, so bands must be sorted by rising upTo. In the table for picky
    // customers, level 3 skips {2, 5} and gets 12 from {4, 12}.
    const auto band = std::ranges::find_if(bands, [&](const Band& each) { return value <= each.upTo; });
    return band != bands.end() ? band->percent : beyond;
}

// 1, 2, 2, 3, 3, 3, 4...: each step is one longer than the last.
int TriangularStep(int n) {
    int steps = 0;
    // Pays 0, 1, 2, 3... out of n until the next payment is too large. For n = 3 it pays 0, 1 and
    // 2 and returns 3, while n = 0 gives 1.
    for (int budget = n; budget >= steps; ++steps) budget -= steps;
    return steps;
}

}  // namespace

void CustomerManager::EvaluateMaxCustomerCount() {
    const int level = CPlayerData::m_ShopLevel;
    const int rooms = CPlayerData::m_UnlockRoomCount;

    const int forRooms = RoundToInt(1.25 * TriangularStep(rooms));
    const int forPlayers = CeilToInt(m_PlayTableSitdownCustomerCount / 2.0);
    // Level 6, 3 rooms, 3 seated players and a base of 1 give 4 + 1 + 4 + 2 - 1 = 10.
    m_CustomerCountMax =
        ClampInt(TriangularStep(level) + m_CustomerCountMaxBase + forRooms + forPlayers - 1, 3, kMostCustomers);

    // Falls from 8 seconds towards 4, which is reached when rooms and level add up to 80.
    m_TimePerCustomer = Clamp(8 - 0.05f * float(rooms) - 0.05f * float(level), 4, 10);

    const float forWarehouse =
        400 * float(CPlayerData::m_UnlockWarehouseRoomCount) + (CPlayerData::m_IsWarehouseRoomUnlocked ? 600 : 100);
    m_CustomerMaxMoney = Clamp(100 * float(level) + 250 * float(rooms) + forWarehouse, 100, 30000);
}

float CustomerManager::GetCustomerMaxMoney() const {
    // Rare rolls make big spenders. The cap on money is at least 100 once evaluated, so even the
    // 300 to 4 * cap range stays in order.
    const int rank = Random::Int(0, 1000);
    if (rank < 3) return Random::Float(300, 4 * m_CustomerMaxMoney);
    if (rank < 50) return Random::Float(40, 2 * m_CustomerMaxMoney);
    return Random::Float(20, m_CustomerMaxMoney);
}

std::vector<EItemType> CustomerManager::RollWantedItems() {
    constexpr Band kPickyByLevel[] = {{2, 5}, {4, 12}, {9, 25}, {19, 30}, {29, 40}, {39, 50}, {59, 60}, {69, 65}};
    if (!RollPercent(PercentAt(kPickyByLevel, CPlayerData::m_ShopLevel, 70))) return {};

    const std::vector<EItemType> known = InventoryBase::GetUnlockableItemTypeAtShopLevel(CPlayerData::m_ShopLevel + 1);
    if (known.empty()) return {};
    const int size = int(known.size());
    // Draws below 1 all become 1, which makes short lists common.
    const int byRange = std::max(Random::Int(-(size / 2), size), 1);
    std::vector<EItemType> wanted(std::min(byRange, Random::Int(0, 4) + 1));
    // Picks are independent, so a type can appear twice. TakeItemFromShelf strikes off one entry
    // at a time.
    for (EItemType& type : wanted) type = Random::Pick(known);
    return wanted;
}

int CustomerManager::GetCustomerBuyItemChance(float currentPrice, float marketPrice) {
    constexpr Band kChanceByMarkup[] = {{-20, 100}, {-10, 95}, {0, 90}, {10, 75}, {20, 60},
                                        {30, 45},   {40, 15},  {50, 5}, {60, 1}};
    const float percentAbove = (currentPrice - marketPrice) / marketPrice * 100;
    // Something that has no market price passes for a bargain.
    if (std::isinf(percentAbove)) return 100;

    // Nobody minds a few cents on something cheap.
    const float damping = 1 + 9 * Clamp01((2 - marketPrice) / 2);
    return PercentAt(kChanceByMarkup, RoundToInt(Round(percentAbove) / damping), 0);
}

void CustomerManager::AddCustomerExactChangeChance() { m_CustomerExactChangeChance += Random::Int(5, 15); }

int CustomerManager::GetCustomerModelIndex(bool isMale) {
    std::vector<int>& bag = isMale ? m_CustomerMaleModelIndexList : m_CustomerFemaleModelIndexList;
    if (bag.empty()) {
        // The maximum is itself a valid index, hence the extra slot: 23 gives 0 to 23. The last
        // index of one round can also be the first of the next.
        bag.resize((isMale ? m_MaxMaleModelIndex : m_MaxFemaleModelIndex) + 1);
        std::iota(bag.begin(), bag.end(), 0);
    }
    const int index = Random::Pick(bag);
    std::erase(bag, index);
    return index;
}
