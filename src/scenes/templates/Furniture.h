#pragma once

namespace scenes {

// Gives the content tables the template and the icon of each kind of furniture in Furniture.cpp's table.
void RegisterFurniture();

}  // namespace scenes
