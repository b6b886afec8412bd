/*
 * Gives the order catalogue, the bills and the unlocked rooms as Json, worked out afresh from the
 * stock data and CPlayerData at each call.
 */
#include "tools/drive/LaptopState.h"

#include "engine/core/Lists.h"
#include "game/management/RestockLine.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

Json CatalogueState() {
    Json lines = Json::array();
    // The same index picks the catalogue line and its licence, so no line may be skipped or sorted
    // before both are read.
    for (int index = 0; index < Count(InventoryBase::Stock().m_RestockDataList); ++index) {
        const RestockLine line(index);
        // "price" is rounded to thousandths: 1.2344 becomes 1234.4, then 1234, then 1.234. The
        // other amounts go out as they are.
        lines.push_back({{"label", line.Name()},
                         {"type", EnumName(line.data.itemType)},
                         {"units", line.unitsPerBox},
                         {"boxCost", line.BoxPrice()},
                         {"marketPrice", CPlayerData::GetItemMarketPrice(line.data.itemType)},
                         {"price", Round(CPlayerData::GetItemPrice(line.data.itemType) * 1000.0) / 1000},
                         {"averageCost", CPlayerData::GetAverageItemCost(line.data.itemType)},
                         {"licensed", CPlayerData::GetIsItemLicenseUnlocked(index)},
                         {"licensePrice", line.data.licensePrice},
                         {"level", line.data.licenseShopLevelRequired}});
    }
    return lines;
}

Json BillsState() {
    // Starts as an object, so that no bills give an empty one and not null.
    Json bills = Json::object();
    for (const BillData& bill : CPlayerData::m_BillList) {
        // The type is the key, so a second bill of the same type would replace the first.
        bills[std::string(EnumName(bill.billType))] = {{"amount", bill.amountToPay}, {"days", bill.billDayPassed}};
    }
    return bills;
}

Json RoomsState() {
    return {{"shop", CPlayerData::m_UnlockRoomCount},
            {"hasWarehouse", CPlayerData::m_IsWarehouseRoomUnlocked},
            {"warehouse", CPlayerData::m_UnlockWarehouseRoomCount}};
}
