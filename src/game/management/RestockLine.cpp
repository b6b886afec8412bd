#include "game/management/RestockLine.h"

#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"

#include <fmt/format.h>

RestockLine::RestockLine(int index)
    : data(InventoryBase::GetRestockData(index)),
      item(InventoryBase::GetItemData(data.itemType)),
      unitsPerBox(FloorToInt(float(BoxCapacity(data.isBigBox)) / item.GetItemVolume())),
      unitPrice(CPlayerData::GetItemCost(data.itemType)) {}

std::string RestockLine::Name() const { return fmt::format("{} ({})", item.GetName(), unitsPerBox); }
