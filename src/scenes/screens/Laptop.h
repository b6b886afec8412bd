#pragma once

class Node;

namespace scenes {

/// The laptop, its menu, and the apps for stock, furniture, expansions, market prices and bills. Any other app is built
/// after it, with AppKit.h.
void BuildLaptop(Node& root);

// Each enters itself in the `PhoneManager`.
void BuildStockApp(Node& root);
void BuildFurnitureApp(Node& root);
void BuildExpansionApp(Node& root);
void BuildMarketApp(Node& root);
void BuildBillsApp(Node& root);

}  // namespace scenes
