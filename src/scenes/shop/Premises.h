#pragma once

#include "scenes/shop/Masonry.h"

class UnlockRoomManager;

namespace scenes {

// The street, the shop, the warehouse and their locked sections, with colliders, paths, light and sky.
// It starts as a morning with the shop's lights on.
WorldLights BuildPremises(Node& root);

// Its pieces, which the title picture uses too.
WorldLights BuildDaylight(Node& root);
void BuildStreet(Node& root, const WorldLights& lights);
void BuildShopFront(Node& root, const WorldLights& lights);
void BuildShopInterior(Node& root, const WorldLights& lights);
void BuildWarehouse(Node& root, const WorldLights& lights);
// The shutter before the warehouse's door, and the sign that replaces it.
Node& BuildWarehouseShutter(Node& root);
Node& BuildWarehouseSign(Node& root);
Node& BuildGlassDoors(Node& root, int group);
UnlockRoomManager& BuildLockedSections(Node& root);

}  // namespace scenes
