#pragma once

#include <string>
#include <vector>

#include "game/frame/CSingleton.h"
#include "game/persistence/MonsterDataAsset.h"
#include "game/persistence/ShelfDataAsset.h"
#include "game/persistence/StockItemDataAsset.h"
#include "game/persistence/TextDataAsset.h"

// The one way to the game's content (docs/CONTENT.md). The tables are read and checked on first use and kept for the
// whole run, so no lookup needs a scene. No lookup fails: a key without an entry gives null or an empty record.
class InventoryBase : public CSingleton<InventoryBase> {
public:
    // The four assets. Only the scenes write to them, to fill the art slots and templates.
    static StockItemDataAsset& Stock();
    static MonsterDataAsset& Monsters();
    static ShelfDataAsset& Objects();
    static TextDataAsset& Texts();

    static const ItemData& GetItemData(EItemType itemType);
    static const ItemMeshData& GetItemMeshData(EItemType itemType);
    static const GameEventData& GetGameEventData(EGameEventFormat format);
    static const RestockData& GetRestockData(int index);
    static int GetRestockDataIndex(EItemType itemType);  // the item's first catalogue line, or -1
    static int GetUnlockItemLevelRequired(EItemType itemType);
    static std::vector<EItemType> GetUnlockableItemTypeAtShopLevel(int level);  // once for each catalogue line

    static const Template<InteractableObject>& GetSpawnInteractableObjectTemplate(EObjectType objectType);
    static void SetSpawnInteractableObjectTemplate(EObjectType objectType, Template<InteractableObject> spawnTemplate);
    static const FurniturePurchaseData* GetFurniturePurchaseData(EObjectType objectType);
    static const FurniturePurchaseData* GetFurniturePurchaseData(int index);

    static std::string GetPriceChangeTypeText(EPriceChangeType priceChangeType, bool isIncrease);
    static std::string GetCardExpansionName(ECardExpansionType expansionType);
    static MaterialPtr GetCurrencyMaterial(EMoneyCurrencyType currencyType);
    static Sprite GetQuestionMarkSprite();

    static const std::vector<EMonsterType>& GetShownMonsterList(ECardExpansionType expansionType);
    static const MonsterData* GetMonsterData(EMonsterType monsterType);
    static const MonsterData* GetMonsterDataMatchWithType(const std::vector<MonsterData>& list,
                                                          EMonsterType monsterType);
    static Sprite GetAncientArtifactSprite(EMonsterType) { return {}; }
    static Sprite GetMonsterGhostIconSprite(EMonsterType) { return {}; }
    static Sprite GetDedaziveIconSprite(EMonsterType monsterType);
    static Sprite GetSpecialCardImage(EMonsterType monsterType);
    static const CardUISetting& GetCardUISetting(ECardExpansionType expansionType);
    static ECardExpansionType GetCardExpansionType(ECollectionPackType packType);
    static ECollectionPackType ItemTypeToCollectionPackType(EItemType itemType);

    StockItemDataAsset* const m_StockItemData_SO = &Stock();
    MonsterDataAsset* const m_MonsterData_SO = &Monsters();
    ShelfDataAsset* const m_ObjectData_SO = &Objects();
    TextDataAsset* const m_TextSO = &Texts();
};
