#pragma once

#include "art/MeshBuilder.h"
#include "engine/render/Sprite.h"

namespace art {

// The origin of all three is the middle of the hinge, and they reach from there along -z. The lid lies shut.
const Model& LaptopBase();
const Model& LaptopLid();
const Model& LaptopTrackPad();

Sprite LaptopWallpaper();
// Stands in for goods that are still secret.
Sprite QuestionMark();
// A shop front and a warehouse, 4:3, for the offers of more room.
Sprite ShopPicture();
Sprite WarehousePicture();

}  // namespace art
