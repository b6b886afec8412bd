/*
 * Checks the delivery of ordered boxes at the door and the prices drawn for a new game. Orders are
 * handed to RestockManager, which brings the boxes over many frames, so the tests step the scene
 * before they count or measure them. The price tests call Init and compare the generated lists
 * with the ranges that the item and monster data allow. Saving and loading have to fit in with
 * both: boxes still on their way are kept and prices are not drawn twice.
 */
#include "engine/core/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/persistence/CSaveLoad.h"
#include "game/persistence/InventoryBase.h"
#include "tests/support/ShopFloorTest.h"

namespace {

using enum ECardExpansionType;
using RestockManagerTest = ShopFloorTest;

// The two lines differ in box size, so a box can be traced back to its order by m_IsBigBox.
const RestockData kBigLine{.isBigBox = true, .itemType = EItemType::BasicCardPack};
const RestockData kSmallLine{.itemType = EItemType::Deodorant};

TEST_F(RestockManagerTest, AnOrderArrivesBoxByBoxAndComesToRestAtTheDoor) {
    RestockManager::SpawnPackageBoxItemMultipleFrame(kBigLine, 10);
    RestockManager::SpawnPackageBoxItemMultipleFrame(kSmallLine, 5);
    const auto& boxes = RestockManager::GetItemPackagingBoxList();
    Step(10);
    // Only 5 of 15 boxes after ten frames: an order is spread out and does not appear at once.
    EXPECT_EQ(Count(boxes), 5);
    StepSeconds(4);
    ASSERT_EQ(Count(boxes), 15);
    for (int i = 0; i < Count(boxes); ++i) {
        // The first ten must all be big, so the second order waits until the first has been
        // brought.
        EXPECT_EQ(boxes[i]->m_IsBigBox, i < 10);
        EXPECT_LT(Distance(boxes[i]->GetNode().Position(), RestockManager::GetRandomPackageSpawnPos()->Position()), 4);
    }
}

TEST_F(RestockManagerTest, ABigOrderStandsInPilesThatFallAsleep) {
    constexpr int kBoxes = 150;
    RestockManager::SpawnPackageBoxItemMultipleFrame(kBigLine, kBoxes);
    const auto& boxes = RestockManager::GetItemPackagingBoxList();
    // Allows 0.04 s for each box and 3 s to settle, 9 s in all. With less time the last boxes
    // could still be falling when they are measured.
    StepSeconds(kBoxes * 0.04f + 3);
    ASSERT_EQ(Count(boxes), kBoxes);
    const Vec3 door = RestockManager::GetRandomPackageSpawnPos()->Position();
    for (const InteractablePackagingBox_Item* box : boxes) {
        const Shape shape = box->m_Collider->WorldShape();
        // The box is shrunk a little so that touching neighbours do not count. It must then find
        // only itself, which means that no two boxes are pushed into each other.
        EXPECT_EQ(Count(Physics::OverlapBox(shape.center, shape.halfExtents - 0.01f, shape.rotation,
                                            Layers::Mask({"Physics"}))),
                  1);
        // Height is left out here and has its own limit below, so a high pile does not count as
        // distance from the door.
        EXPECT_LT(Distance(Flat(shape.center), Flat(door)), 8);
        EXPECT_LT(shape.center.y, 0.33f * RestockManager::kHighestPile);
        // Exactly zero and not merely slow, since resting boxes have to drop out of the
        // simulation.
        EXPECT_EQ(box->m_Rigidbody->Velocity(), Vec3(0)) << "still awake";
    }
}

TEST_F(RestockManagerTest, ASaveHoldsTheBoxesThatWereStillOnTheirWay) {
    // Puts the game into the state of a level that was loaded without an error before it is saved.
    CGameManager::Find()->m_IsGameLevel = true;
    GameInstance::m_HasLoadingError = false;
    GameInstance::m_FinishedSavefileLoading = true;
    RestockManager::SpawnPackageBoxItemMultipleFrame(kBigLine, 3);
    // No frame has passed since the order, so a save that only looked at the boxes in the shop
    // would hold fewer than three.
    ASSERT_TRUE(CGameManager::Find()->SaveShop(1));
    ASSERT_TRUE(CSaveLoad::Load(1));
    EXPECT_EQ(Count(*CSaveLoad::m_SavedGame->m_PackageBoxItemSaveDataList), 3);
    // Saving must neither cancel the delivery nor double it.
    StepSeconds(1);
    EXPECT_EQ(Count(RestockManager::GetItemPackagingBoxList()), 3);
}

TEST_F(RestockManagerTest, GeneratedPricesLieInTheirRanges) {
    RestockManager::Init();
    for (int i = 0; i < int(EItemType::Max); ++i) {
        const ItemData& item = InventoryBase::GetItemData(EItemType(i));
        SCOPED_TRACE(item.name);
        const float cost = RestockManager::GetItemCost(EItemType(i));
        // Some items are priced after another one. They count as eight of it, with up to 15
        // percent on top, while others cost their base plus up to 30 percent.
        const bool follows = item.boxFollowItemPrice != EItemType::None;
        const float costBase = follows ? 8 * RestockManager::GetItemCost(item.boxFollowItemPrice) : item.baseCost;
        // The market price of a following item is measured against eight times the market price of
        // the item it follows, any other against its own drawn cost.
        const float marketBase = follows ? 8 * RestockManager::GetItemMarketPrice(item.boxFollowItemPrice) : cost;
        EXPECT_GT(cost, 0);
        EXPECT_TRUE(cost >= costBase && cost <= costBase * (follows ? 1.15f : 1.3f));
        const float markUp = CPlayerData::m_GeneratedMarketPriceList[i] / marketBase;
        EXPECT_TRUE(markUp >= item.marketPriceMinPercent && markUp <= item.marketPriceMaxPercent);
    }

    // The limits are written as products and sums to show the lowest and highest draw of each
    // part. The Destiny row, for example, runs from 181.8 to 512.2.
    const struct {
        ECardExpansionType expansion;
        ERarity rarity;
        int variant;
        float low, high;
    } cases[] = {
        {Dedazive, ERarity::Common, 0, 0.02f, 0.24f},
        {Dedazive, ERarity::Rare, 1, 0.3f + 0.1f, 1.3f + 0.3f},
        {Destiny, ERarity::Legendary, 9, 1 * 100 * 1.5f * 1.2f + 1.8f, 1.7f * 100 * 2 * 1.5f + 2.2f},
        {Ghost, ERarity::Legendary, 1, 1.15f * 1500 * 1.5f * 2.8f, 1.9f * 1500 * 2 * 3.2f + 3.3f},
    };
    for (const auto& [expansion, rarity, variant, low, high] : cases) {
        const auto& monsters = InventoryBase::GetShownMonsterList(expansion);
        int tested = 0;
        for (int i = 0; i < Count(monsters); ++i) {
            if (InventoryBase::GetMonsterData(monsters[i])->Rarity != rarity) continue;
            // Cards lie monster after monster, each with a fixed number of variants, so the
            // variant is added to the start of the monster's block.
            const int index = i * CPlayerData::GetCardAmountPerMonsterType(expansion) + variant;
            // The last argument alternates with the monster, so both halves of Ghost are drawn on.
            const float price = CPlayerData::GetCardGeneratedMarketPrice(index, expansion, i % 2 == 0);
            EXPECT_TRUE(price >= low && price <= high) << EnumName(expansion) << " " << index << ": " << price;
            ++tested;
        }
        // Without a monster of the wanted rarity the loop would check nothing and still pass.
        EXPECT_GT(tested, 0) << EnumName(expansion);
    }
}

TEST_F(RestockManagerTest, ALoadDrawsNothingAgainNotEvenForACardWorthLessThanACent) {
    RestockManager::Init();
    CPlayerData::SetCardGeneratedMarketPrice(0, Dedazive, false, 0.02f);
    // 80 percent off 0.02 leaves 0.004, which rounds to a market price of 0. The second Init must
    // not take that for a price that was never drawn.
    CPlayerData::AddCardPricePercentChange(0, Dedazive, false, -80);
    ASSERT_EQ(CPlayerData::GetCardMarketPrice(0, Dedazive, false), 0);
    const auto cards = CPlayerData::m_GenCardMarketPriceList;
    const auto costs = CPlayerData::m_GeneratedCostPriceList;

    RestockManager::Init();
    EXPECT_TRUE(CPlayerData::m_GenCardMarketPriceList == cards);
    EXPECT_EQ(CPlayerData::m_GeneratedCostPriceList, costs);
    // The second Init must not add another entry to the history either.
    EXPECT_EQ(Count(CPlayerData::m_ItemPricePercentPastChangeList[0].floatDataList), 1);
}

}  // namespace
