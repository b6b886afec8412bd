#pragma once

namespace save {

/// The largest ordinary game: level 70, day 60 at 08:00 and open, with every room and licence, 60 full shelves, 10
/// racks of boxes, 6 card shelves, 8 tables, 3 counters and 8 workers. The game's budgets are measured in it.
void BuildLateShop();
/// Lists that many more full big boxes, each on one of the delivery points in turn, as a save whose list of boxes has
/// been repeated over and over would hold them.
void AddRepeatedDeliveries(int count);

}  // namespace save
