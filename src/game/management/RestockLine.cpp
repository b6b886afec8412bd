/*
 * Works out the units, the unit price and the box price of a catalogue line from the stock data
 * and the player's current cost.
 */
#include "game/management/RestockLine.h"

#include "game/frame/GameInstance.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

#include <fmt/format.h>

// Each member uses the ones declared before it, so their order in the struct matters. Goods of
// volume 2 fit 16 to a small box.
RestockLine::RestockLine(int index)
    : data(InventoryBase::GetRestockData(index)),
      item(InventoryBase::GetItemData(data.itemType)),
      unitsPerBox(FloorToInt(float(BoxCapacity(data.isBigBox)) / item.GetItemVolume())),
      unitPrice(GameInstance::RoundToShownCent(CPlayerData::GetItemCost(data.itemType))) {}

std::string RestockLine::Name() const { return fmt::format("{} ({})", item.GetName(), unitsPerBox); }

float RestockLine::PriceOf(int boxCount) const {
    // Starts from the rounded unit price: 1.25 for 32 units gives 40 a box and 120 for 3.
    return GameInstance::RoundToShownCent(unitPrice * float(unitsPerBox) * float(boxCount));
}
