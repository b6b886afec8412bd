#pragma once

#include "engine/render/RenderFwd.h"

// The pictures that hang on the shop's walls and lie on its floor, and those that stand in for joinery.
namespace art {

const MaterialPtr& PosterPrint(int index);      // 2:3; any index
const MaterialPtr& MascotCardPrint(int index);  // 5:7, cut out; any index
const MaterialPtr& BannerPrint();               // 2:1, the logo
const MaterialPtr& NoticeBoardPrint();          // 3:2
const MaterialPtr& RoomToGrowPrint();           // 3:2
const MaterialPtr& ToLetPrint();                // 2:1
const MaterialPtr& StockroomPrint();            // 6:1
const MaterialPtr& ChalkboardPrint();           // 2:3
const MaterialPtr& RugPrint();                  // 2:3
const MaterialPtr& DoormatPrint();              // 2:1
const MaterialPtr& DeliveryBayPrint();          // 17:10, see-through
const MaterialPtr& WindowPrint();               // 2:3
const MaterialPtr& LitWindowPrint();            // the same with the lamp on
const MaterialPtr& DoorPrint();                 // 1:2, pale, to be painted
const MaterialPtr& HaloPrint();                 // a round glow that adds its paint to what is behind it

}  // namespace art
