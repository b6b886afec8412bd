#pragma once

class InteractablePackagingBox_Item;
class InteractablePackagingBox_Shelf;
class Item;
class Node;

// Goods, and the boxes that goods and furniture come in.
namespace scenes {

Item& BuildItem(Node& node);
InteractablePackagingBox_Item& BuildSmallBox(Node& node);
InteractablePackagingBox_Item& BuildBigBox(Node& node);
InteractablePackagingBox_Shelf& BuildFurnitureBox(Node& node);

}  // namespace scenes
