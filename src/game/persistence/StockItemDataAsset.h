#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderFwd.h"
#include "engine/render/Sprite.h"
#include "game/persistence/ArtSlot.h"
#include "game/persistence/ContentEnums.h"

// One kind of goods.
struct ItemData {
    std::string name;
    ArtSlot<Sprite> icon;
    float baseCost = 0;
    float marketPriceMinPercent = 0;  // market price over cost, as a factor; 0 selects the default range
    float marketPriceMaxPercent = 0;
    EItemType boxFollowItemPrice = EItemType::None;  // for a box of packs: the pack whose prices it follows
    bool isNotBoosterPack = false;
    bool isTallItem = false;
    bool isHideItemUntilUnlocked = false;
    float posYOffsetInBox = 0;
    float scaleOffsetInBox = 0;
    Vec3 itemDimension{0};  // grid cells across, deep and up
    Vec3 colliderPosOffset{0};
    Vec3 colliderScale{0};  // the model's size in metres
    std::vector<EPriceChangeType> affectedPriceChangeType;

    std::string GetName() const;
    float GetItemVolume() const { return itemDimension.x * itemDimension.y * itemDimension.z * (isTallItem ? 2 : 1); }
};

struct ItemMeshData {
    ArtSlot<MeshPtr> mesh;
    ArtSlot<MeshPtr> meshDistant;  // with the same material, or null
    ArtSlot<MaterialPtr> material;
    ArtSlot<MeshPtr> meshSecondary;
    ArtSlot<MaterialPtr> materialSecondary;
};

// One line of the order catalogue. Its position in the list is its licence's index in the save.
struct RestockData {
    bool isBigBox = false;
    bool ignoreDoubleImage = false;
    int licenseShopLevelRequired = 0;  // the level as shown to the player
    float licensePrice = 0;
    EItemType itemType = EItemType::None;
    bool isHideItemUntilUnlocked = false;
};

// One play-table event format.
struct GameEventData {
    std::string name;
    EGameEventFormat format = EGameEventFormat::Standard;
    int unlockPlayCountRequired = 0;
    int hostEventCost = 0;
    float baseFee = 0;
    EPriceChangeType positivePriceChangeType{};
    EPriceChangeType negativePriceChangeType{};

    std::string GetName() const;
};

struct StockItemDataAsset {
    // The pages of the order and price screens.
    std::vector<EItemType> m_ShownAllItemType;
    std::vector<EItemType> m_ShownItemType;
    std::vector<EItemType> m_ShownAccessoryItemType;
    std::vector<EItemType> m_ShownFigurineItemType;

    std::vector<ItemData> m_ItemDataList;          // by EItemType
    std::vector<ItemMeshData> m_ItemMeshDataList;  // by EItemType
    std::vector<RestockData> m_RestockDataList;
    std::vector<GameEventData> m_GameEventDataList;  // by EGameEventFormat
};
