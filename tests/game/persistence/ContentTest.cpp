/*
 * Checks the game's content tables and pins facts that play and saves depend on. The first test
 * feeds ContentTables::Read with texts in which one spot was edited and compares the FatalError
 * message that comes back. The tests after it mainly query InventoryBase for texts, prices, unlock
 * levels, list order and keys outside the enums. The expected numbers are written out here, so a
 * deliberate change to the content may need a matching change in this code.
 */
#include "engine/core/FatalError.h"
#include "engine/core/Lists.h"
#include "engine/platform/Locale.h"
#include "game/persistence/ContentTables.h"
#include "game/persistence/InventoryBase.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using Content = SceneTest;

// The edit is made in memory while the reader asks for the file, so the asset itself stays as it
// is. Just the first match of from is replaced. It must occur in the file: otherwise find gives
// npos and replace throws std::out_of_range, which the catch below does not take.
std::string ComplaintAbout(const std::string& brokenFile, const std::string& from, const std::string& to) {
    try {
        ContentTables::Read([&](const std::string& file) {
            std::string text = Files::ReadAsset("content/" + file);
            return file == brokenFile ? text.replace(text.find(from), from.size(), to) : text;
        });
    } catch (const FatalError& error) {
        return error.what();
    }
    // Reached when the edited tables load without a FatalError. None of the expected complaints is
    // part of this word, so such a case fails.
    return "none";
}

TEST_F(Content, ABrokenTableNamesFileEntryAndField) {
    // A row holds the file, the text to find, its replacement and a part of the message. A cost of
    // 5 would become -5 in the first row, and turning the first PiggyB of cards.json into PiggyA
    // makes shownBase[1] repeat an earlier entry. The messages contain indexes, so reordering the
    // first entries of a file changes what is expected here.
    const std::array<std::string, 4> cases[] = {
        {"items.json", "\"baseCost\": ", "\"baseCost\": -",
         "items.json: items[0] (BasicCardPack): baseCost must be above 0."},
        {"items.json", "\"isPack\"", "\"isPak\"", "items[0] (BasicCardPack): isPak is not a known field"},
        {"items.json", "\"follows\": \"BasicCardPack\"", "\"follows\": \"GhostPack\"",
         "follows must name an earlier item"},
        {"catalogue.json", "\"BasicCardPack\"", "\"Max\"",
         "catalogue.json: lines[0]: item must name a value of EItemType"},
        {"events.json", "\"baseFee\"", "\"fee\"", "events.json: formats[0]: baseFee is missing"},
        {"monsters.json", "\"PiggyA\"", "\"PiggyB\"", "base[0] (PiggyB): type must be \"PiggyA\""},
        {"cards.json", "\"PiggyB\"", "\"PiggyA\"", "cards.json: shownBase[1] is listed twice"},
        {"texts.json", "{", "", "texts.json is not valid JSON"},
    };
    for (const auto& [file, from, to, complaint] : cases) {
        EXPECT_THAT(ComplaintAbout(file, from, to), testing::HasSubstr(complaint));
    }
}

// A term that en.txt lacks is logged as an error, which fails the test.
TEST_F(Content, EveryTextIsTranslatedAndEveryMonsterHasANameOfItsOwn) {
    for (const ItemData& item : InventoryBase::Stock().m_ItemDataList) item.GetName();
    for (const GameEventData& event : InventoryBase::Stock().m_GameEventDataList) event.GetName();
    for (const ObjectData& object : InventoryBase::Objects().m_ObjectDataList) object.GetName();
    for (const auto& furniture : InventoryBase::Objects().m_FurniturePurchaseDataList) furniture.GetDescription();
    for (const auto set : EnumValues<ECardExpansionType>()) InventoryBase::GetCardExpansionName(set);
    for (const auto change : EnumValues<EPriceChangeType>()) InventoryBase::GetPriceChangeTypeText(change, true);

    std::set<std::string> names;
    for (const EMonsterType type : EnumValues<EMonsterType>()) {
        const MonsterData* monster = InventoryBase::GetMonsterData(type);
        // An enumerator may have no monster behind it, in which case the lookup gives null and
        // there is no name to count.
        if (!monster) continue;
        names.insert(monster->GetName());
        const std::string texts = monster->GetDescription() + monster->GetRoleName() + monster->GetElementName();
        EXPECT_THAT(texts, testing::Not(testing::ContainsRegex("XXX|YYY|ZZZ")));
    }
    // The set merges equal names, so two monsters sharing one would give 323. Adding a monster
    // with a new name raises the number as well.
    EXPECT_EQ(names.size(), 324u);
}

TEST_F(Content, TheCatalogueCarriesTheOpeningTasksAndEveryLineEarnsMoney) {
    EXPECT_LE(InventoryBase::GetFurniturePurchaseData(EObjectType::PlayTable)->levelRequirement, 2);
    EXPECT_LE(InventoryBase::GetFurniturePurchaseData(EObjectType::CardShelf)->levelRequirement, 3);
    EXPECT_THAT(InventoryBase::GetUnlockableItemTypeAtShopLevel(3),
                testing::IsSupersetOf({EItemType::BasicCardBox, EItemType::Deodorant}));
    // Level 99 stands far above the levels asked for elsewhere in this test, and the ghost pack
    // must still stay out of the list.
    EXPECT_THAT(InventoryBase::GetUnlockableItemTypeAtShopLevel(99),
                testing::Not(testing::Contains(EItemType::GhostPack)));

    for (const EItemType type : EnumValues<EItemType>()) {
        const bool canBeOpened = InventoryBase::ItemTypeToCollectionPackType(type) != ECollectionPackType::None;
        // Reads as "if it can be opened, it has a restock line"; a negative index means that no
        // line was found.
        EXPECT_TRUE(!canBeOpened || InventoryBase::GetRestockDataIndex(type) >= 0) << EnumName(type);
    }
    for (const RestockData& line : InventoryBase::Stock().m_RestockDataList) {
        const ItemData& item = InventoryBase::GetItemData(line.itemType);
        // A box of packs costs up to 1.15 times its packs, and its market price builds on theirs.
        const float packMarkup = InventoryBase::GetItemData(item.boxFollowItemPrice).marketPriceMinPercent;
        // The lowest markup of a box is scaled by that of its packs. At 1.2 for the box and 1.3
        // for the packs this gives 1.2 * 1.3 / 1.15, about 1.36, which passes; with packs at 1.15
        // it gives 1.2, which fails. An item whose followed entry has no markup is judged by its
        // own figure alone.
        const float worstMarkup = item.marketPriceMinPercent * (packMarkup > 0 ? packMarkup / 1.15f : 1);
        EXPECT_GE(worstMarkup, 1.25f) << item.name;
    }
}

// A card's place in a save is its place in these lists, so nothing may move.
TEST_F(Content, TheCollectionOrderIsTheOneThatSavesWereWrittenWith) {
    using enum ECardExpansionType;
    // A run is a set, its first monster number and its length: Ruduvev must hold 1000 to 1112 in
    // places 0 to 112. Entries after the run are not looked at, so appending to a list passes
    // while inserting or sorting does not.
    const std::tuple<ECardExpansionType, int, int> runs[] = {
        {Dedazive, 1, 121}, {Ruduvev, 1000, 113}, {ZededevOZU, 2000, 50}, {RazAve, 3000, 40}};
    for (const auto& [set, first, count] : runs) {
        for (int i = 0; i < count; ++i) ASSERT_EQ(int(InventoryBase::GetShownMonsterList(set).at(i)), first + i);
    }
    // These numbers follow no fixed step, so they are spelt out in list order.
    const int ghosts[] = {4, 8, 12, 16, 20, 24, 28, 32, 42, 50, 51, 52, 53, 54, 59, 63, 67, 71, 75, 78};
    for (int i = 0; i < Count(ghosts); ++i) EXPECT_EQ(int(InventoryBase::GetShownMonsterList(Ghost).at(i)), ghosts[i]);
}

TEST_F(Content, KeysOutOfRangeGiveNothing) {
    // Two keys lie below the enums and one far above. The lookups must answer with an empty
    // record, zero or null instead of indexing a table with them.
    for (const int key : {-5, -1, 5000}) {
        EXPECT_EQ(InventoryBase::GetItemData(EItemType(key)).GetName(), "");
        EXPECT_FALSE(InventoryBase::GetItemMeshData(EItemType(key)).mesh.Get());
        EXPECT_EQ(InventoryBase::GetGameEventData(EGameEventFormat(key)).baseFee, 0);
        EXPECT_EQ(InventoryBase::GetUnlockItemLevelRequired(EItemType(key)), 0);
        EXPECT_FALSE(InventoryBase::GetFurniturePurchaseData(key));
        EXPECT_FALSE(InventoryBase::GetSpawnInteractableObjectTemplate(EObjectType(key)));
        EXPECT_FALSE(InventoryBase::GetMonsterData(EMonsterType(key)));
        EXPECT_FALSE(InventoryBase::GetCardUISetting(ECardExpansionType(key)).showName);
        EXPECT_FALSE(InventoryBase::Monsters().GetCardFrontSprite(EElementIndex(key)));
    }
    // A declared enumerator can lack data too, so callers have to test the pointer even for a
    // named type.
    EXPECT_FALSE(InventoryBase::GetMonsterData(EMonsterType::MAX_RUDUVEV));
}

TEST_F(Content, ALongLineOfRolesShowsOnlyTheFirst) {
    using enum EMonsterRole;
    // The two joined lines differ by one character: this one has 27 and is shown whole, the next
    // would have 28 and falls back to its first role.
    EXPECT_EQ((MonsterData{.Roles = {PhysicalAttacker, Defender}}.GetRoleName()), "Physical Attacker, Defender");
    EXPECT_EQ((MonsterData{.Roles = {PhysicalAttacker, Disruptor}}.GetRoleName()), "Physical Attacker");
}

}  // namespace
