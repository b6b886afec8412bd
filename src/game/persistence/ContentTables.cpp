/*
 * Reads seven JSON tables into the four assets and checks the values on the way, so that a broken
 * rule ends the read with a complaint placed at the entry. ContentTables::Read runs one reader for
 * each table, and readers that share an asset add to it in turn; the cards can only be checked
 * once the monsters are in. Lists that are indexed by an enum are held to its order by
 * KeyAtPosition. Some lists only get their length here and keep default entries.
 */
#include "game/persistence/ContentTables.h"

#include "game/persistence/CPlayerData.h"
#include "game/persistence/ContentEntry.h"
#include "game/persistence/Keybinds.h"
#include "game/persistence/ListLookup.h"

namespace {

// How many values an enum has from 0 up, not counting an end marker.
constexpr int kItemCount = static_cast<int>(EItemType::Max);
// Standard is 0 and Foil is 11, so MAX is 12, the number of formats that ReadEvents asks for.
constexpr int kFormatCount = static_cast<int>(EGameEventFormat::MAX);
constexpr int kObjectCount = static_cast<int>(EObjectType::MAX);
constexpr int kExpansionCount = static_cast<int>(ECardExpansionType::MAX);
// The four counts without an end marker take a named value plus one: MYR is 7, so kCurrencyCount
// is 8. A name appended after the one used here is not counted until the constant names it
// instead.
constexpr int kRarityCount = static_cast<int>(ERarity::SuperLegend) + 1;
constexpr int kElementCount = static_cast<int>(EElementIndex::VodudeDAJP) + 1;
constexpr int kCurrencyCount = static_cast<int>(EMoneyCurrencyType::MYR) + 1;
constexpr int kPadButtonCount = static_cast<int>(EGamepadControlBtn::Home) + 1;

constexpr int kCardsInAPack = 7;

// The key of an entry in a list that is indexed by it.
template <class E>
E KeyAtPosition(const ContentEntry& key, int position) {
    // Position 3 of the items must be RareCardBox, for example. A swapped or missing entry would
    // otherwise shift the data of all that follow to the wrong type. Position is an enum value, so
    // a set that starts at 1000 passes 1000 plus the index.
    const E expected = static_cast<E>(position);
    key.Require(key.Enum<E>() == expected,
                fmt::format("must be \"{}\": the list follows the enum", EnumName(expected)));
    return expected;
}

// Needs isNotBoosterPack to be set already, because the volume check at the end chooses its bounds
// by it.
void ReadItemShape(const ContentEntry& entry, ItemData& item) {
    item.isTallItem = entry.Flag("isTall");
    item.itemDimension = entry["cells"].Vector();
    item.colliderScale = entry["size"].Vector();
    // Half the height lifts a centred box so that its bottom is at 0: a size of 0.4 in y gives an
    // offset of 0.2.
    item.colliderPosOffset = {0, item.colliderScale.y / 2, 0};
    item.posYOffsetInBox = entry["offsetInBox"].Float();
    // The table gives a factor, but the record holds its difference from 1: 0.8 is stored as -0.2.
    // When the field is left out, the record keeps its default.
    if (entry.Has("scaleInBox")) item.scaleOffsetInBox = entry["scaleInBox"].PositiveFloat() - 1;
    // Goes through the components of both vectors one at a time, so that PositiveFloat can refuse
    // a zero or negative extent.
    for (const char* field : {"cells", "size"}) {
        for (const ContentEntry& extent : entry[field].Elements()) extent.PositiveFloat();
    }
    // For other goods both ends of the range are allowed, so 2 and 32 pass; a pack must give
    // exactly 1.
    const float volume = item.GetItemVolume();
    entry["cells"].Require(item.isNotBoosterPack ? volume >= 2 && volume <= 32 : volume == 1,
                           "must give a volume of 1 for a pack and of 2 to 32 for other goods");
}

ItemData ReadItem(const ContentEntry& entry, int position) {
    entry.AllowOnly({"type", "name", "baseCost", "market", "follows", "isPack", "isTall", "isHidden", "cells", "size",
                     "offsetInBox", "scaleInBox", "affectedBy"});
    const auto type = KeyAtPosition<EItemType>(entry["type"], position);
    ItemData item;
    item.name = entry["name"].Text();
    item.baseCost = entry["baseCost"].PositiveFloat();
    const std::vector<ContentEntry> market = entry["market"].Elements(2);
    item.marketPriceMinPercent = market[0].Float(0);
    // The lower bound is the least value allowed for the upper one, so the range can't be
    // inverted, though both ends may be equal.
    item.marketPriceMaxPercent = market[1].Float(item.marketPriceMinPercent);
    if (entry.Has("follows")) {
        item.boxFollowItemPrice = entry["follows"].Enum<EItemType>();
        // The strict comparison also keeps an item from following itself, and rules out loops.
        // RareCardBox (3) may follow RareCardPack (2) but not EpicCardPack (4).
        entry["follows"].Require(item.boxFollowItemPrice < type,
                                 "must name an earlier item, whose price is drawn first");
    }
    // The record holds the opposite of the table's flag, so an entry without isPack counts as
    // other goods.
    item.isNotBoosterPack = !entry.Flag("isPack");
    item.isHideItemUntilUnlocked = entry.Flag("isHidden");
    item.affectedPriceChangeType = entry["affectedBy"].Enums<EPriceChangeType>();
    ReadItemShape(entry, item);
    return item;
}

void ReadItems(const ContentEntry& table, StockItemDataAsset& stock) {
    for (const ContentEntry& entry : table["items"].Elements(kItemCount)) {
        // The count is taken before the entry is added, so it is the index that this entry will
        // get.
        stock.m_ItemDataList.push_back(ReadItem(entry, Count(stock.m_ItemDataList)));
    }
    // Keeps this list as long as the item list, so that one item type indexes both.
    stock.m_ItemMeshDataList.resize(kItemCount);
}

void ReadCatalogue(const ContentEntry& table, StockItemDataAsset& stock) {
    stock.m_ShownItemType = table["pageCards"].Enums<EItemType>();
    stock.m_ShownAccessoryItemType = table["pageAccessories"].Enums<EItemType>();
    stock.m_ShownFigurineItemType = table["pageFigurines"].Enums<EItemType>();
    // The joined list must be complete before the lines are read, since each line's item is looked
    // up in it.
    for (const auto* page : {&stock.m_ShownItemType, &stock.m_ShownAccessoryItemType, &stock.m_ShownFigurineItemType}) {
        stock.m_ShownAllItemType.insert(stock.m_ShownAllItemType.end(), page->begin(), page->end());
    }

    std::vector<RestockData>& lines = stock.m_RestockDataList;
    for (const ContentEntry& entry : table["lines"].Elements()) {
        entry.AllowOnly({"item", "level", "licensePrice", "isBigBox", "ignoreDoubleImage", "isHidden"});
        lines.push_back({.isBigBox = entry.Flag("isBigBox"),
                         .ignoreDoubleImage = entry.Flag("ignoreDoubleImage"),
                         .licenseShopLevelRequired = entry["level"].Int(1),
                         .licensePrice = entry["licensePrice"].Float(0),
                         .itemType = entry["item"].Enum<EItemType>(),
                         .isHideItemUntilUnlocked = entry.Flag("isHidden")});
        // A count of 0 means that no page shows the item; 2 or more means that it is repeated, on
        // one page or across pages.
        entry["item"].Require(std::ranges::count(stock.m_ShownAllItemType, lines.back().itemType) == 1,
                              "must be on exactly one page");
    }
    table["lines"].Require(Count(lines) <= CPlayerData::kItemListLength, "has more lines than a save has licences");
    // EntryOrEmpty stands in for lines[0], which an empty list doesn't have.
    const RestockData& first = EntryOrEmpty(lines, 0);
    table["lines"].Require(first.itemType == EItemType::BasicCardPack && first.licenseShopLevelRequired == 1,
                           "must start with BasicCardPack at level 1, which needs no licence");
}

void ReadEvents(const ContentEntry& table, StockItemDataAsset& stock) {
    std::vector<GameEventData>& events = stock.m_GameEventDataList;
    for (const ContentEntry& entry : table["formats"].Elements(kFormatCount)) {
        events.push_back({.name = entry["name"].Text(),
                          .format = KeyAtPosition<EGameEventFormat>(entry["format"], Count(events)),
                          .unlockPlayCountRequired = entry["playsRequired"].Int(0),
                          .hostEventCost = entry["hostCost"].Int(0),
                          .baseFee = entry["baseFee"].Float(1),
                          .positivePriceChangeType = entry["rises"].Enum<EPriceChangeType>(),
                          .negativePriceChangeType = entry["falls"].Enum<EPriceChangeType>()});
        // By now the entry has been added, so Count is 1 for the first format alone and later
        // formats may need any number of plays from 0 up.
        entry["playsRequired"].Require(Count(events) > 1 || events[0].unlockPlayCountRequired == 0,
                                       "must be 0 for the first format");
    }
}

void ReadFurniture(const ContentEntry& table, ShelfDataAsset& objects) {
    // Both lists go through this one function, so a type listed for sale can't come again under
    // notForSale. The records stay in file order, so they have to be found by objectType and not
    // by index.
    const auto addObject = [&](const ContentEntry& entry) {
        const auto type = entry["type"].Enum<EObjectType>();
        entry["type"].Require(!FirstWith(objects.m_ObjectDataList, &ObjectData::objectType, type), "is listed twice");
        objects.m_ObjectDataList.push_back({.name = entry["name"].Text(), .objectType = type});
        return type;
    };
    for (const ContentEntry& entry : table["forSale"].Elements()) {
        // Building the purchase record also adds the object record, as a side effect of the
        // addObject call in its last field.
        objects.m_FurniturePurchaseDataList.push_back({.name = entry["name"].Text(),
                                                       .description = entry["description"].Text(),
                                                       .levelRequirement = entry["level"].Int(1),
                                                       .price = entry["price"].PositiveFloat(),
                                                       .objectType = addObject(entry)});
    }
    for (const ContentEntry& entry : table["notForSale"].Elements()) addObject(entry);
    // Comparing counts is enough: repeats have been refused, and Enum accepts neither None nor
    // MAX, so 34 entries can only be the 34 different types.
    table.Require(Count(objects.m_ObjectDataList) == kObjectCount, "must list every EObjectType");
}

MonsterLook ReadLook(const ContentEntry& entry) {
    return {.bodyPlan = entry["bodyPlan"].Text(),
            .subject = entry["subject"].Text(),
            .features = entry["features"].Texts(),
            .mainColor = entry["mainColor"].HexColor(),
            .accentColor = entry["accentColor"].HexColor()};
}

// Works out family and stage from the monster that this one evolves from. That one has been read
// already, so its own values are final, and a chain can't loop.
void ReadEvolution(const ContentEntry& entry, const std::vector<MonsterData>& earlier, MonsterData& monster) {
    // A monster that evolves from nothing heads its own family.
    monster.Look.family = monster.MonsterType;
    if (!entry.Has("evolvesFrom")) return;
    monster.PreviousEvolution = entry["evolvesFrom"].Enum<EMonsterType>();
    const MonsterData* previous = FirstWith(earlier, &MonsterData::MonsterType, monster.PreviousEvolution);
    // The lines below follow this pointer, so they rely on Require not returning when nothing was
    // found.
    entry["evolvesFrom"].Require(previous, "must name an earlier monster of the same set");
    // Takes the family of the previous monster, not its type, so a whole chain shares one: if
    // PiggyB evolves from PiggyA and PiggyC from PiggyB, all three have family PiggyA, and PiggyC
    // is two stages above PiggyA.
    monster.Look.family = previous->Look.family;
    monster.Look.stage = previous->Look.stage + 1;
}

MonsterData ReadMonster(const ContentEntry& entry, const std::vector<MonsterData>& earlier) {
    entry.AllowOnly(
        {"type", "name", "element", "rarity", "evolvesFrom", "roles", "stats", "effect", "amounts", "artist", "look"});
    MonsterData monster;
    monster.MonsterType = entry["type"].Enum<EMonsterType>();
    monster.Name = entry["name"].Text();
    monster.ArtistName = entry["artist"].Text();
    monster.ElementIndex = entry["element"].Enum<EElementIndex>();
    monster.Rarity = entry["rarity"].Enum<ERarity>();
    monster.Roles = entry["roles"].Enums<EMonsterRole>();
    const std::vector<ContentEntry> stats = entry["stats"].Elements(6);
    monster.BaseStats = {stats[0].Int(0), stats[1].Int(0), stats[2].Int(0),
                         stats[3].Int(0), stats[4].Int(0), stats[5].Int(0)};
    if (entry.Has("effect")) {
        monster.Description = entry["effect"].Text();
        monster.EffectAmount = entry["amounts"].Vector();
    }
    // This replaces the whole Look, so it has to come before ReadEvolution, which sets the family
    // and stage inside it.
    monster.Look = ReadLook(entry["look"]);
    ReadEvolution(entry, earlier, monster);
    return monster;
}

// The range includes first and leaves out end, so the list needs end minus first entries, in enum
// order.
std::vector<MonsterData> ReadMonsterSet(const ContentEntry& list, EMonsterType first, EMonsterType end) {
    std::vector<MonsterData> set;
    for (const ContentEntry& entry : list.Elements(static_cast<int>(end) - static_cast<int>(first))) {
        // Called only for its check; ReadMonster reads the type again. In a set that starts at
        // Alpha (1000), the entry at index 2 must be Gamma (1002).
        KeyAtPosition<EMonsterType>(entry["type"], static_cast<int>(first) + Count(set));
        // The set passed in doesn't hold this monster yet, so evolvesFrom can reach only those
        // before it.
        set.push_back(ReadMonster(entry, set));
    }
    return set;
}

void ReadMonsters(const ContentEntry& table, MonsterDataAsset& asset) {
    using Type = EMonsterType;
    asset.m_DataList = ReadMonsterSet(table["base"], Type::PiggyA, Type::MAX);
    asset.m_RuduvevDataList = ReadMonsterSet(table["ruduvev"], Type::Alpha, Type::MAX_RUDUVEV);
    asset.m_ZededevOZUDataList = ReadMonsterSet(table["zededevOZU"], Type::Archer, Type::MAX_ZEDEDEVOZU);
    asset.m_RazAveDataList = ReadMonsterSet(table["razAve"], Type::EX0Teacher, Type::MAX_RAZAVE);
    // EarlyPlayer is -1 and None is 0, so this set has exactly one entry.
    asset.m_SpecialCardImageList = ReadMonsterSet(table["special"], Type::EarlyPlayer, Type::None);
}

// Reads which monsters of a set an expansion shows, in the order of the table. The set must be
// filled beforehand, or each name would be refused as foreign to it.
std::vector<EMonsterType> ReadShownList(const ContentEntry& list, const std::vector<MonsterData>& set,
                                        ECardExpansionType expansion) {
    std::vector<EMonsterType> shown;
    for (const ContentEntry& entry : list.Elements()) {
        const auto type = entry.Enum<EMonsterType>();
        entry.Require(FirstWith(set, &MonsterData::MonsterType, type), "is not a monster of this set");
        entry.Require(!Contains(shown, type), "is listed twice");
        shown.push_back(type);
    }
    // One monster takes up several places in a save, one for each variant of its card, so the
    // limit is on monsters times cards per monster and not on the length of the list.
    const int cardCount = Count(shown) * CPlayerData::GetCardAmountPerMonsterType(expansion, true);
    list.Require(cardCount <= CPlayerData::GetCardCollectionDataCount(), "has more cards than a save has places");
    return shown;
}

// Each of the four main packs is seven different cards of one rarity.
void RequireFullPacks(const ContentEntry& list, const MonsterDataAsset& asset) {
    // Counts only monsters that are both in the base set and shown, so hiding one can break this
    // rule: seven shown Epic monsters pass, six don't. SuperLegend isn't among the rarities
    // checked.
    for (const ERarity rarity : {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary}) {
        const auto count = std::ranges::count_if(asset.m_DataList, [&](const MonsterData& monster) {
            return monster.Rarity == rarity && Contains(asset.m_ShownMonsterList, monster.MonsterType);
        });
        list.Require(count >= kCardsInAPack,
                     fmt::format("must have at least {} {} monsters", kCardsInAPack, EnumName(rarity)));
    }
}

void ReadShownParts(const ContentEntry& hidden, CardUISetting& layout) {
    // The names in the table lead to pointers into the caller's layout, so a write through the map
    // changes that layout directly.
    const std::map<std::string, bool*> parts = {
        {"Name", &layout.showName},       {"NameFullArt", &layout.showNameFullArt},
        {"Number", &layout.showNumber},   {"Rarity", &layout.showRarity},
        {"Edition", &layout.showEdition}, {"Stat1", &layout.showStat1},
        {"Stat2", &layout.showStat2},     {"Stat3", &layout.showStat3},
        {"Stat4", &layout.showStat4},     {"Stat1FullArt", &layout.fullArtShowStat1}};
    // All the parts start as shown, whatever the record's defaults are, and the list then turns
    // some off. An empty list hides nothing, and naming a part twice changes nothing more.
    for (const auto& part : parts) *part.second = true;
    for (const ContentEntry& part : hidden.Elements()) {
        part.Require(parts.contains(part.Text()), "is not a part of a card face");
        *parts.at(part.Text()) = false;
    }
}

void ReadOffsets(const ContentEntry& given, CardUISetting& layout) {
    const std::map<std::string, Vec3*> offsets = {
        {"namePosOffset", &layout.namePosOffset},
        {"numberPosOffset", &layout.numberPosOffset},
        {"editionPosOffset", &layout.editionPosOffset},
        {"famePosOffset", &layout.famePosOffset},
        {"fameScaleOffset", &layout.fameScaleOffset},
        {"monsterImagePosOffset", &layout.monsterImagePosOffset},
        {"monsterImageScaleOffset", &layout.monsterImageScaleOffset},
        {"artworkImagePosOffset", &layout.artworkImagePosOffset},
        {"stat1PosOffset", &layout.stat1PosOffset},
        {"stat1ScaleOffset", &layout.stat1ScaleOffset},
        {"fullArtMonsterImagePosOffset", &layout.fullArtMonsterImagePosOffset},
        {"fullArtMonsterImageScaleOffset", &layout.fullArtMonsterImageScaleOffset},
        {"fullArtArtworkImagePosOffset", &layout.fullArtArtworkImagePosOffset},
        {"fullArtNamePosOffset", &layout.fullArtNamePosOffset},
        {"fullArtFamePosOffset", &layout.fullArtFamePosOffset},
        {"fullArtFameScaleOffset", &layout.fullArtFameScaleOffset},
        {"fullArtBGMaskScaleOffset", &layout.fullArtBGMaskScaleOffset},
    };
    // Only the offsets that the table names are written; the others keep the defaults of
    // CardUISetting.
    for (const std::string& name : given.FieldNames()) {
        // Comes before the lookup because at() would throw for an unknown name without saying
        // where in the table it stands.
        given[name].Require(offsets.contains(name), "is not an offset of a card face");
        *offsets.at(name) = given[name].Vector();
    }
}

CardUISetting ReadLayout(const ContentEntry& entry, int position) {
    entry.AllowOnly({"expansion", "openPackCanUseRarity", "openPackCanHaveDuplicate", "hide", "offsets"});
    CardUISetting layout;
    layout.expansionType = KeyAtPosition<ECardExpansionType>(entry["expansion"], position);
    layout.openPackCanUseRarity = entry.Flag("openPackCanUseRarity");
    layout.openPackCanHaveDuplicate = entry.Flag("openPackCanHaveDuplicate");
    ReadShownParts(entry["hide"], layout);
    ReadOffsets(entry["offsets"], layout);
    return layout;
}

// Relies on ReadMonsters having filled the data lists of the same asset, since the shown lists and
// the pack check look monsters up there.
void ReadCards(const ContentEntry& table, MonsterDataAsset& asset) {
    using enum ECardExpansionType;
    asset.m_ShownMonsterList = ReadShownList(table["shownBase"], asset.m_DataList, Dedazive);
    // Ghost cards have no data list of their own: they show monsters of the base set.
    asset.m_ShownGhostMonsterList = ReadShownList(table["shownGhost"], asset.m_DataList, Ghost);
    asset.m_ShownRuduvevList = ReadShownList(table["shownRuduvev"], asset.m_RuduvevDataList, Ruduvev);
    asset.m_ShownZededevOZUList = ReadShownList(table["shownZededevOZU"], asset.m_ZededevOZUDataList, ZededevOZU);
    asset.m_ShownRazAveList = ReadShownList(table["shownRazAve"], asset.m_RazAveDataList, RazAve);
    // Has to follow the reading of shownBase, whose result it counts.
    RequireFullPacks(table["shownBase"], asset);

    for (const ContentEntry& color : table["rarityColors"].Elements(kRarityCount))
        asset.m_RarityColor.push_back(color.HexColor());
    for (const ContentEntry& entry : table["layouts"].Elements(kExpansionCount)) {
        asset.m_CardUISettingList.push_back(ReadLayout(entry, Count(asset.m_CardUISettingList)));
    }
    // These lists get default entries, and lengths that let a rarity, an element or an expansion
    // serve as the index.
    asset.m_CardBorderList.resize(kRarityCount);
    asset.m_CardBGList.resize(kElementCount);
    asset.m_CardFrontImageList.resize(kElementCount);
    asset.m_CardBackImageList.resize(kExpansionCount);
    asset.m_CardFoilMaskImageList.resize(kExpansionCount);
}

void ReadTexts(const ContentEntry& table, TextDataAsset& texts) {
    texts.m_RandomName1 = table["randomNames1"].Texts();
    texts.m_RandomName2 = table["randomNames2"].Texts();
    texts.m_RandomName3 = table["randomNames3"].Texts();
    for (const ContentEntry& name : table["expansionNames"].Elements(kExpansionCount))
        texts.m_CardExpansionNameList.push_back(name.Text());
    // Each entry carries its own type, so these may come in any order and number, unlike the
    // expansion names, which are matched by position.
    for (const ContentEntry& entry : table["priceChanges"].Elements()) {
        const std::string text = entry["text"].Text();
        // The placeholder may stand anywhere in the text.
        entry["text"].Require(text.find("XXX") != std::string::npos, "must hold the placeholder XXX");
        texts.m_PriceChangeTypeTextList.push_back({text, entry["type"].Enum<EPriceChangeType>()});
    }
    texts.m_CurrencyMaterialList.resize(kCurrencyCount);
    texts.m_PadCtrlBtnSpriteList.resize(kPadButtonCount);
}

}  // namespace

ContentTables ContentTables::Read(const Source& source) {
    // Parses a table just before its reader runs, so a fault in one file is reported before the
    // next is asked for.
    const auto table = [&](const std::string& file) { return ContentEntry::Parse(file, source(file)); };
    ContentTables content;
    ReadItems(table("items.json"), content.stock);
    ReadCatalogue(table("catalogue.json"), content.stock);
    ReadEvents(table("events.json"), content.stock);
    ReadFurniture(table("furniture.json"), content.objects);
    ReadMonsters(table("monsters.json"), content.monsters);
    // Must stay after ReadMonsters: both work on content.monsters, and this one checks against
    // what the other put there.
    ReadCards(table("cards.json"), content.monsters);
    ReadTexts(table("texts.json"), content.texts);
    return content;
}
