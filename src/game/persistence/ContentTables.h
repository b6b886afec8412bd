#pragma once

#include "game/persistence/MonsterDataAsset.h"
#include "game/persistence/ShelfDataAsset.h"
#include "game/persistence/StockItemDataAsset.h"
#include "game/persistence/TextDataAsset.h"

#include <functional>
#include <string>

// The four assets, read from the tables that docs/CONTENT.md describes.
struct ContentTables {
    // Gives the text of a table by its file name.
    using Source = std::function<std::string(const std::string& file)>;

    // A table that breaks a rule is a FatalError that names the file, the entry and the field.
    static ContentTables Read(const Source& source);

    StockItemDataAsset stock;
    MonsterDataAsset monsters;
    ShelfDataAsset objects;
    TextDataAsset texts;
};
