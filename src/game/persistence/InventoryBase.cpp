/*
 * Answers the game's questions about its content from one set of tables, which the first call
 * loads. Most lookups take one of two paths: a key that is itself a position goes through
 * EntryOrEmpty or EntryAt, and a key stored inside the entries is searched for with FirstWith,
 * where the first match wins. Returned references and pointers mostly lead into the tables
 * themselves, so growing or reordering a list while one is held would leave it dangling.
 */
#include "game/persistence/InventoryBase.h"

#include "engine/platform/Files.h"
#include "engine/platform/Locale.h"
#include "game/persistence/ContentTables.h"
#include "game/persistence/ListLookup.h"

namespace {

// Never destroyed: its art must not be released after the graphics have shut down.
ContentTables& Content() {
    // The static is only a reference to a heap object, so no destructor runs at exit. The language
    // runs the initialiser once, on the first call, even when several threads arrive together.
    static auto& content = *new ContentTables(
        ContentTables::Read([](const std::string& file) { return Files::ReadAsset("content/" + file); }));
    return content;
}

}  // namespace

// These four hand out the live tables, not copies: a write through one of them shows in every
// later lookup.
StockItemDataAsset& InventoryBase::Stock() { return Content().stock; }
MonsterDataAsset& InventoryBase::Monsters() { return Content().monsters; }
ShelfDataAsset& InventoryBase::Objects() { return Content().objects; }
TextDataAsset& InventoryBase::Texts() { return Content().texts; }

// The enum value is the position in the list, so the list must stay in the order of EItemType. The
// same holds for the mesh and event lists below.
const ItemData& InventoryBase::GetItemData(EItemType itemType) {
    return EntryOrEmpty(Stock().m_ItemDataList, itemType);
}
const ItemMeshData& InventoryBase::GetItemMeshData(EItemType itemType) {
    return EntryOrEmpty(Stock().m_ItemMeshDataList, itemType);
}
const GameEventData& InventoryBase::GetGameEventData(EGameEventFormat format) {
    return EntryOrEmpty(Stock().m_GameEventDataList, format);
}
const RestockData& InventoryBase::GetRestockData(int index) { return EntryOrEmpty(Stock().m_RestockDataList, index); }

// FirstWith gives a pointer into the vector's contiguous storage, so subtracting the start gives
// the position: a match on the third line gives 2.
int InventoryBase::GetRestockDataIndex(EItemType itemType) {
    const std::vector<RestockData>& lines = Stock().m_RestockDataList;
    const RestockData* line = FirstWith(lines, &RestockData::itemType, itemType);
    return line ? static_cast<int>(line - lines.data()) : -1;
}

// An item without a catalogue line passes -1 on, which selects the empty record, so the answer is
// then the default level of a RestockData. With several lines, the first one decides.
int InventoryBase::GetUnlockItemLevelRequired(EItemType itemType) {
    return GetRestockData(GetRestockDataIndex(itemType)).licenseShopLevelRequired;
}

// Collects everything up to the level, not just what is new at it: level 5 also lists lines that
// require 3. Lines hidden until unlocked are left out.
std::vector<EItemType> InventoryBase::GetUnlockableItemTypeAtShopLevel(int level) {
    std::vector<EItemType> itemTypes;
    for (const RestockData& line : Stock().m_RestockDataList) {
        if (!line.isHideItemUntilUnlocked && line.licenseShopLevelRequired <= level) itemTypes.push_back(line.itemType);
    }
    return itemTypes;
}

const Template<InteractableObject>& InventoryBase::GetSpawnInteractableObjectTemplate(EObjectType objectType) {
    // Static because the function returns a reference, which must outlive the call when no entry
    // matches.
    static const Template<InteractableObject> none;
    const ObjectData* object = FirstWith(Objects().m_ObjectDataList, &ObjectData::objectType, objectType);
    return object ? object->spawnTemplate : none;
}

// Changes the same first entry that the getter above finds. A type without an entry is ignored and
// the template dropped.
void InventoryBase::SetSpawnInteractableObjectTemplate(EObjectType objectType,
                                                       Template<InteractableObject> spawnTemplate) {
    ObjectData* object = FirstWith(Objects().m_ObjectDataList, &ObjectData::objectType, objectType);
    if (object) object->spawnTemplate = std::move(spawnTemplate);
}

// The argument's type picks the overload: an EObjectType is searched for among the entries, while
// an int is a position in the list. Casting an object type to int would therefore fetch a
// different entry.
const FurniturePurchaseData* InventoryBase::GetFurniturePurchaseData(EObjectType objectType) {
    return FirstWith(Objects().m_FurniturePurchaseDataList, &FurniturePurchaseData::objectType, objectType);
}

const FurniturePurchaseData* InventoryBase::GetFurniturePurchaseData(int index) {
    return EntryAt(Objects().m_FurniturePurchaseDataList, index);
}

std::string InventoryBase::GetPriceChangeTypeText(EPriceChangeType priceChangeType, bool isIncrease) {
    const auto* text =
        FirstWith(Texts().m_PriceChangeTypeTextList, &PriceChangeTypeText::priceChangeType, priceChangeType);
    // A type without an entry reads as having no effect, whichever direction was asked for.
    return text ? text->GetName(isIncrease) : Tr("No effect on card pack price.");
}

std::string InventoryBase::GetCardExpansionName(ECardExpansionType expansionType) {
    const std::string* term = EntryAt(Texts().m_CardExpansionNameList, expansionType);
    return term ? Tr(*term) : "";
}

MaterialPtr InventoryBase::GetCurrencyMaterial(EMoneyCurrencyType currencyType) {
    return EntryOrEmpty(Texts().m_CurrencyMaterialList, currencyType).Get();
}
Sprite InventoryBase::GetQuestionMarkSprite() { return Texts().m_QuestionMarkImage; }

// Every expansion without a list of its own, None included, gets the base list.
const std::vector<EMonsterType>& InventoryBase::GetShownMonsterList(ECardExpansionType expansionType) {
    switch (expansionType) {
        case ECardExpansionType::Ghost: return Monsters().m_ShownGhostMonsterList;
        case ECardExpansionType::Ruduvev: return Monsters().m_ShownRuduvevList;
        case ECardExpansionType::ZededevOZU: return Monsters().m_ShownZededevOZUList;
        case ECardExpansionType::RazAve: return Monsters().m_ShownRazAveList;
        default: return Monsters().m_ShownMonsterList;
    }
}

const MonsterData* InventoryBase::GetMonsterData(EMonsterType monsterType) {
    const MonsterDataAsset& asset = Monsters();
    // The bounds must be tested in ascending order, as each test relies on the earlier ones having
    // failed. A type equal to MAX is no longer a base monster and goes to the Ruduvev list. All
    // four choices are lists of the same type, so the reference binds to the chosen one without a
    // copy.
    const auto& list = monsterType < EMonsterType::MAX              ? asset.m_DataList
                       : monsterType < EMonsterType::MAX_RUDUVEV    ? asset.m_RuduvevDataList
                       : monsterType < EMonsterType::MAX_ZEDEDEVOZU ? asset.m_ZededevOZUDataList
                                                                    : asset.m_RazAveDataList;
    return GetMonsterDataMatchWithType(list, monsterType);
}

// The result points into the list passed in, so that list must outlive it.
const MonsterData* InventoryBase::GetMonsterDataMatchWithType(const std::vector<MonsterData>& list,
                                                              EMonsterType monsterType) {
    return FirstWith(list, &MonsterData::MonsterType, monsterType);
}

Sprite InventoryBase::GetDedaziveIconSprite(EMonsterType monsterType) {
    const auto& images = Monsters().m_DedaziveImageList;
    // The test for an empty list must come before the remainder below, since dividing by zero is
    // undefined.
    if (monsterType == EMonsterType::None || images.empty()) return {};
    // The remainder reuses the images in turn when there are more monsters than pictures: with 10
    // images, type 23 gets image 3.
    return EntryOrEmpty(images, static_cast<int>(monsterType) % Count(images));
}

Sprite InventoryBase::GetSpecialCardImage(EMonsterType monsterType) {
    const MonsterData* card = GetMonsterDataMatchWithType(Monsters().m_SpecialCardImageList, monsterType);
    // None makes GetIcon look for the picture under the "Special" set when the card's own slot is
    // empty.
    return card ? card->GetIcon(ECardExpansionType::None) : Sprite();
}

const CardUISetting& InventoryBase::GetCardUISetting(ECardExpansionType expansionType) {
    return EntryOrEmpty(Monsters().m_CardUISettingList, expansionType);
}

// The two range tests need each family's pack types to stay next to each other in the enum. A type
// inserted between the basic and the legendary pack would count as part of that expansion.
ECardExpansionType InventoryBase::GetCardExpansionType(ECollectionPackType packType) {
    using enum ECollectionPackType;
    if (packType >= BasicCardPack && packType <= LegendaryCardPack) return ECardExpansionType::Dedazive;
    if (packType >= DestinyBasicCardPack && packType <= DestinyLegendaryCardPack) return ECardExpansionType::Destiny;
    switch (packType) {
        case GhostPack: return ECardExpansionType::Ghost;
        case RuduvevPack: return ECardExpansionType::Ruduvev;
        case ZededevOZUPack: return ECardExpansionType::ZededevOZU;
        case RazAvePack: return ECardExpansionType::RazAve;
        default: return ECardExpansionType::None;
    }
}

ECollectionPackType InventoryBase::ItemTypeToCollectionPackType(EItemType itemType) {
    // The first item types come in pairs, a pack and its box, in the order of the pack types.
    if (itemType >= EItemType::BasicCardPack && itemType <= EItemType::DestinyLegendaryCardBox) {
        // Integer division drops the remainder, so both halves of a pair meet: item values 6 and 7
        // both give pack type 3. This holds only while each pack has an even value and its box the
        // next one.
        return static_cast<ECollectionPackType>(static_cast<int>(itemType) / 2);
    }
    // Outside the paired range the values follow no such rule, so each pack is named. Anything
    // else gives None.
    switch (itemType) {
        case EItemType::GhostPack: return ECollectionPackType::GhostPack;
        case EItemType::RuduvevPack: return ECollectionPackType::RuduvevPack;
        case EItemType::ZededevOZUPack: return ECollectionPackType::ZededevOZUPack;
        case EItemType::RazAvePack: return ECollectionPackType::RazAvePack;
        default: return ECollectionPackType::None;
    }
}
