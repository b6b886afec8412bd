/*
 * Fills `CPlayerData` with a big late game, in stages: past days and unlocks, prices, album,
 * furniture, staff and the open sign. The goods are priced after the past days have moved the
 * market, so they match it as it then stands. One `Dealer` runs through the first room and the
 * sales floor, so the second carries on in the catalogue where the first stopped.
 */
#include "tools/make-save/LateShop.h"

#include "art/furniture/Cartons.h"
#include "art/furniture/Shelving.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/frame/GameInstance.h"
#include "game/management/PriceChangeManager.h"
#include "game/persistence/InventoryBase.h"
#include "tools/make-save/CardKit.h"

namespace save {
namespace {

using enum EObjectType;

constexpr int kDay = 60;
constexpr int kLevel = 70;
constexpr int kWorkerCount = 8;
// The new game's own counter plus the two that `HireEveryone` adds. Change them together, since
// this also sets how many workers stand at counters.
constexpr int kCounterCount = 3;

/// Deals out the catalogue's lines in order, over and over, so that related goods stand together.
class Dealer {
public:
    const RestockData& Next() {
        const std::vector<RestockData>& lines = InventoryBase::Stock().m_RestockDataList;
        // The counter only grows and the modulo wraps it: with three lines it deals 0, 1, 2, 0.
        // The catalogue must not be empty.
        return lines[m_Next++ % lines.size()];
    }

private:
    size_t m_Next = 0;
};

void LiveThroughThePast() {
    // More than the number of cards, so `FinishTasks` clamps it and finishes all of them.
    FinishTasks(100);
    SetLevel(kLevel);
    CPlayerData::m_CoinAmount = 250000;
    // The stored day counts from zero, so day 60 is saved as 59.
    CPlayerData::m_CurrentDay = kDay - 1;
    CPlayerData::m_UnlockRoomCount = plan::kShopSectionCount;
    CPlayerData::m_IsWarehouseRoomUnlocked = true;
    CPlayerData::m_UnlockWarehouseRoomCount = Count(plan::kWarehouseSections);
    for (int line = 0; line < Count(InventoryBase::Stock().m_RestockDataList); ++line)
        CPlayerData::SetUnlockItemLicense(line);

    // Runs 59 times, once for each day before the current one, which gets no report yet.
    for (int day = 1; day < kDay; ++day) {
        PriceChangeManager::Instance()->MovePricesForNewDay();
        // The figures grow in a straight line. Day 59 has 138 customers, 74 checkouts, 8850 earned
        // and 4130 spent, which is stored as a negative.
        const GameReportDataCollect report{.customerVisited = 20 + 2 * day,
                                           .checkoutCount = 15 + day,
                                           .totalItemEarning = 150 * float(day),
                                           .supplyCost = -70 * float(day)};
        CPlayerData::m_GameReportDataCollectPastList.push_back(report);
    }
    CPlayerData::m_GameReportDataCollectPermanent.customerPlayed = 1200;
}

void PriceGoods() {
    for (int index = 0; index < int(EItemType::Max); ++index) {
        const auto item = EItemType(index);
        SetPrice(item, GameInstance::RoundMoney(CPlayerData::GetItemMarketPrice(item)));
        CPlayerData::SetAverageItemCost(item, CPlayerData::GetItemCost(item));
    }
}

void FillAlbum() {
    for (const ECardExpansionType set : {ECardExpansionType::Dedazive, ECardExpansionType::Destiny}) {
        const int variants =
            Count(InventoryBase::GetShownMonsterList(set)) * CPlayerData::GetCardAmountPerMonsterType(set);
        // Draws as many times as there are variants, but with repeats, so some cards pile up and
        // others may stay missing.
        for (int i = 0; i < variants; ++i) CPlayerData::AddCard(Card(Random::Int(0, variants), set), Random::Int(1, 5));
    }
}

/// Side by side, from `start` towards the right of someone who looks at their fronts.
void AddShelfRow(Dealer& dealer, plan::Spot start, const std::vector<EObjectType>& types) {
    // The row's direction turns with its yaw. At 180 it is (-1, 0, 0), so such a row starts at its
    // high x and grows towards lower x.
    const Vec3 along = Yaw(start.yaw) * Vec3(1, 0, 0);
    for (const EObjectType type : types) {
        const art::Shelving& design = art::ShelfDesign(type);
        // Each dealt line takes two neighbouring bays. With five bays the list ends at six items,
        // and `AddFullShelf` leaves the sixth unused.
        std::vector<EItemType> items;
        while (items.size() < design.bays.size()) items.insert(items.end(), 2, dealer.Next().itemType);
        // A pose marks the middle of the shelf's width, while `start` is its edge. A shelf 2 m
        // wide from 0 stands at 1, and the next one starts at 2.01.
        AddFullShelf(type, {start.position + along * (design.size.x / 2), start.yaw}, items);
        start.position += along * (design.size.x + 0.01f);
    }
}

// The rows rise towards the back, so that every one of them shows from the street.
void FurnishFirstRoom(Dealer& dealer) {
    AddShelfRow(dealer, {{1, 0, 3.6f}}, {LongShelfA});
    AddShelfRow(dealer, {{-0.4f, 0, 6}}, {ShelfSmall, RusticShelfA, ShelfSmall});
    AddShelfRow(dealer, {{-2.2f, 0, 8.6f}}, {FancyShelfA, FancyShelfB, FancyShelfA});
    AddShelfRow(dealer, {{-3.15f, 0, 11.7f}}, {HugeShelfB, HugeShelfB});
    AddShelfRow(dealer, {{-3.7f, 0, 8}, 270}, {CabinetA});
}

void FurnishSalesFloor(Dealer& dealer) {
    const std::vector<EObjectType> left{Shelf, ShelfSmall, RusticShelfA, Shelf};
    const std::vector<std::vector<EObjectType>> right{
        {ShelfSmall, LongShelfA, ShelfSmall}, {Shelf, CabinetA, RusticShelfA}, {Shelf, HugeShelfA, RusticShelfA}};
    // The aisles lie at z 7, 10 and 13. Each has two lines of shelves 0.46 m apart that face
    // opposite ways, such as 6.77 and 7.23.
    for (int aisle = 0; aisle < Count(right); ++aisle) {
        const float z = 7 + 3 * float(aisle);
        AddShelfRow(dealer, {{5.7f, 0, z - 0.23f}}, left);
        AddShelfRow(dealer, {{10.56f, 0, z + 0.23f}, 180}, left);
        AddShelfRow(dealer, {{12.2f, 0, z - 0.23f}}, right[aisle]);
        AddShelfRow(dealer, {{16.97f, 0, z + 0.23f}, 180}, right[aisle]);
    }
    // These eight and the three aisles of fourteen make 50 shelves. With the ten of the first room
    // that is the 60 that the header promises.
    AddShelfRow(dealer, {{5.7f, 0, 15.7f}},
                {ShelfSmallB, HugeShelfA, CabinetA, HugeShelfB, CabinetA, HugeShelfA, Shelf, ShelfSmallB});
}

void FurnishCardCorner() {
    AddFullCardShelf(DisplayCardTableA, {{2.7f, 0, 1.7f}});
    AddFullCardShelf(CardShelf, {{14.6f, 0, 3.6f}});
    AddFullCardShelf(VintageCardTable, {{16.4f, 0, 3.6f}}, ECardExpansionType::Destiny);
    AddFullCardShelf(DisplayCardShelfA, {{21.8f, 0, 15.7f}});
    AddFullCardShelf(DisplayCardShelfB, {{16, 0, 0.4f}, 180}, ECardExpansionType::Destiny);
    AddFullCardShelf(DisplayCardShelfA, {{20, 0, 0.4f}, 180});
    for (const float x : {19.3f, 22.3f}) {
        // Tables stand 3 m apart both ways, which is more than the 2 m by 2.4 m that each needs.
        for (const float z : {3.6f, 6.6f, 9.6f, 12.6f}) AddPlayTable({{x, 0, z}});
    }
}

void AddFullRack(Dealer& dealer, EObjectType type, plan::Spot spot) {
    // The rack comes first, because its boxes are stored under its number and take their position
    // from its record.
    const int rack = AddRack(type, spot);
    const std::vector<art::Bay>& bays = art::RackDesign(type).bays;
    for (int bay = 0; bay < Count(bays); ++bay) {
        // The small addition keeps a bay that fits a whole number of slots from losing one to
        // rounding: 2.9999 would otherwise become 2.
        const Vec3 slots = glm::floor(bays[bay].size / art::kRackSlot + 0.01f);
        const EItemType item = dealer.Next().itemType;
        // One box for each slot across and up; depth is not counted. A bay of 3 by 2 slots gets
        // six boxes, all of the same item.
        for (int box = 0; box < int(slots.x * slots.y); ++box) AddStoredBox(FullBox(item, true), true, rack, bay);
    }
}

void FurnishWarehouse() {
    // A dealer of its own, so the racks start again from the first catalogue line whatever the
    // shop floor used.
    Dealer dealer;
    for (int place = 0; place < 5; ++place) {
        const float x = -21 + 2.9f * float(place);
        AddFullRack(dealer, place % 2 ? WarehouseShelfC : WarehouseShelfB, {{x, 0, 11.6f}});
        AddFullRack(dealer, WarehouseShelfB, {{x, 0, 6}});
    }
}

void HireEveryone() {
    for (const float x : {8.f, 12.f}) AddObject(CashCounter, {{x, 0, plan::kCounter.position.z}, plan::kCounter.yaw});
    for (int index = 0; index < kWorkerCount; ++index) {
        // With eight workers and three counters, workers 0 to 4 restock and 5 to 7 man the
        // counters.
        const EWorkerTask task =
            index < kWorkerCount - kCounterCount ? EWorkerTask::RestockShelf : EWorkerTask::ManCounter;
        Hire(index, task, plan::kWorkerRestPoints[index].position);
    }
}

}  // namespace

void BuildLateShop() {
    LiveThroughThePast();
    PriceGoods();
    FillAlbum();
    Dealer dealer;
    FurnishFirstRoom(dealer);
    FurnishSalesFloor(dealer);
    FurnishCardCorner();
    FurnishWarehouse();
    HireEveryone();
    OpenShop();
}

void AddRepeatedDeliveries(int count) {
    Dealer dealer;
    for (int box = 0; box < count; ++box) {
        // The points are used in turn, so boxes pile up on the same spots once `count` exceeds
        // their number. Only x and z are taken from the point; the height is 0.
        const plan::Spot& point = plan::kDeliveryPoints[box % plan::kDeliveryPoints.size()];
        AddBox(FullBox(dealer.Next().itemType, true), true, {{point.position.x, 0, point.position.z}});
    }
}

}  // namespace save
