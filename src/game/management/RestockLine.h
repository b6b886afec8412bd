#pragma once

#include "game/persistence/StockItemDataAsset.h"

#include <string>
#include <vector>

/// One line of the order catalogue, at today's cost. Each price is to the cent as shown, so that the box costs its
/// units times the unit price shown, and so many boxes that many times the box price shown.
struct RestockLine {
    explicit RestockLine(int index);

    /// "Basic Card Pack (32)".
    std::string Name() const;
    float BoxPrice() const { return PriceOf(1); }
    float PriceOf(int boxCount) const;

    const RestockData& data;
    const ItemData& item;
    int unitsPerBox;
    float unitPrice;
};

/// A line of the catalogue and how many boxes of it.
struct CartLine {
    int index;
    int boxCount;
};

/// In the order in which the lines were first added.
using Cart = std::vector<CartLine>;

/// The most that a box holds: as many as that of the smallest goods.
constexpr int BoxCapacity(bool isBigBox) { return isBigBox ? 64 : 32; }
