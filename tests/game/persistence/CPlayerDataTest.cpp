/*
 * Checks the arithmetic and the lists of the static player data: money, fame, shop levels, bills,
 * prices and cards. Changes to money, fame and experience are sent as events, and listeners set up
 * beforehand collect what is announced in return. Prices and cards are set by direct calls and
 * read back both through the getters and from the lists themselves, because saves store those
 * lists by index.
 */
#include "engine/core/Lists.h"
#include "game/persistence/InventoryBase.h"
#include "tests/game/persistence/PlayerDataTest.h"

namespace {

using Player = CPlayerData;
using Expansion = ECardExpansionType;
// The tests read this item at index 0 of the item lists, so it has to be the type whose value is
// 0.
constexpr EItemType kPack = EItemType::BasicCardPack;

// A debt is allowed: 1000 - 1250 leaves -250. A fall as deep as 200 million is taken as broken
// instead, so the money is set to 0 and this is announced once. Fame is held between 0 and
// 99,999,999, but the total of fame added still counts the full 50.
TEST_F(PlayerDataTest, MoneyAndFameStayWithinTheirBounds) {
    EXPECT_EQ(Player::m_CoinAmount, 1000);
    Send(CEventPlayer_ReduceCoin(1250));
    EXPECT_EQ(Player::m_CoinAmount, -250);

    const auto& resets = Listen<CEventPlayer_SetCoin>();
    Send(CEventPlayer_AddCoin(-200'000'000));
    EXPECT_EQ(Player::m_CoinAmount, 0);
    EXPECT_EQ(resets.size(), 1u);

    Send(CEventPlayer_SetFame(99'999'990));
    Send(CEventPlayer_AddFame(50));
    EXPECT_EQ(Player::m_FamePoint, 99'999'999);
    EXPECT_EQ(Player::m_TotalFameAdd, 50);
    Send(CEventPlayer_SetFame(-5));
    EXPECT_EQ(Player::m_FamePoint, 0);
}

// The first two levels take 710 of the 1000 points, so 290 are left, and a single event names the
// level reached.
TEST_F(PlayerDataTest, SeveralLevelsAtOnceAreAnnouncedOnceAndOnlyEarnedOnesAreBooked) {
    const auto& levelUps = Listen<CEventPlayer_ShopLeveledUp>();
    Send(CEventPlayer_AddShopExp(1000));
    EXPECT_EQ(Player::m_ShopExpPoint, 290);
    ASSERT_EQ(levelUps.size(), 1u);
    EXPECT_EQ(levelUps[0].m_ShopLevel, 2);

    // Setting 690 points fills level 2 exactly and raises the shop to level 3 with 0 left, so
    // taking 10 away gives -10. The level reached this way is not booked: the report stays at 2
    // levels, and its experience is 1000 - 10 = 990.
    Send(CEventPlayer_SetShopExp(690));
    Send(CEventPlayer_AddShopExp(-10));
    EXPECT_EQ(Player::m_ShopLevel, 3);
    EXPECT_EQ(Player::m_ShopExpPoint, -10);
    EXPECT_EQ(Player::m_GameReportDataCollect.storeLevelGained, 2);
    EXPECT_EQ(Player::m_GameReportDataCollectPermanent.storeExpGained, 990);
    ASSERT_EQ(Player::m_TutorialDataList.size(), 1u);
    EXPECT_EQ(Player::m_TutorialDataList[0], (TutorialData{ETutorialTaskCondition::ShopLevel, 2}));
}

TEST_F(PlayerDataTest, RoomPricesRiseInStepsAndABillStartsWithItsFirstAmount) {
    EXPECT_EQ(Player::GetUnlockShopRoomCost(3), 600);
    EXPECT_EQ(Player::GetUnlockShopRoomCost(4), 900);
    EXPECT_EQ(Player::GetUnlockWarehouseRoomCost(3), 3100);

    // No rent bill exists yet, so the 99 is lost. Once GetBill has been called the updates count,
    // but the first one brings no amount and so its day is not counted either; the 30 starts the
    // bill, and the 0 after it adds a second day.
    Player::UpdateBill(EBillType::Rent, 1, 99);
    Player::GetBill(EBillType::Rent);
    for (const float amount : {0.f, 30.f, 0.f}) Player::UpdateBill(EBillType::Rent, 1, amount);
    EXPECT_EQ(Player::GetBill(EBillType::Rent), (BillData{EBillType::Rent, 2, 30}));
}

TEST_F(PlayerDataTest, APriceFallsBackToTheAverageCostAndThenToTheMarket) {
    Player::m_GeneratedCostPriceList[0] = 1.5f;
    Player::m_GeneratedMarketPriceList[0] = 4;
    EXPECT_EQ(Player::GetItemPrice(kPack, false), 0);
    EXPECT_EQ(Player::GetItemPrice(kPack, true), 4);

    Player::UpdateAverageItemCost(kPack, 0, 9);
    EXPECT_EQ(Player::m_AverageItemCostList[0], 1.5f) << "nothing divided by nothing";
    // Ten packs at 4 and ten at 6 average 5, which now takes the place of the market price of 4.
    Player::UpdateAverageItemCost(kPack, 10, 4);
    Player::UpdateAverageItemCost(kPack, 10, 6);
    EXPECT_EQ(Player::GetItemPrice(kPack, true), 5);

    // A fall of 100 percent stops at a fifth of the base: the market goes from 4 to 0.8 and the
    // generated cost from 1.5 to 0.3. The average of 5 is more than 5 x 0.8 = 4, so it gives way
    // to the generated cost.
    Player::AddItemPricePercentChange(kPack, -100);
    EXPECT_EQ(Player::GetItemMarketPrice(kPack), 0.8f);
    EXPECT_FLOAT_EQ(Player::GetAverageItemCost(kPack), 0.3f) << "over five times the crashed market";

    Player::AddCurrentTotalItemCount(kPack, -25);
    EXPECT_EQ(Player::GetCurrentTotalItemCount(kPack), 0);
    EXPECT_EQ(Player::GetItemPrice(EItemType::None, true), 0);
}

TEST_F(PlayerDataTest, HistoriesKeepTheLastThirtyDays) {
    // The item's change grows by 1 a day, and of the 31 entries the first is dropped, so the
    // oldest one left is 2. The card would reach 310 percent but is held at 200.
    for (int day = 0; day < 31; ++day) {
        Player::AddItemPricePercentChange(kPack, 1);
        Player::AddCardPricePercentChange(5, Expansion::RazAve, false, 10);
        Player::UpdateItemPricePercentChange();
        Player::UpdatePastCardPricePercentChange();
    }
    const std::vector<float>& item = Player::m_ItemPricePercentPastChangeList[0].floatDataList;
    EXPECT_EQ(item.size(), 30u);
    EXPECT_EQ(item.front(), 2);
    EXPECT_EQ(Player::GetPastCardPricePercentChange(5, Expansion::RazAve, false)->back(), 200);
}

TEST_F(PlayerDataTest, EveryCardHasASaveIndexOfItsOwn) {
    // Saves depend on this numbering, so one index is fixed by hand; the round trip below would
    // also pass with any other numbering that is consistent with itself.
    EXPECT_EQ(Player::GetCardSaveIndex({Expansion::Dedazive, EMonsterType::PiggyC, ECardBorderType::Gold, true}), 33);
    for (int set = 0; set <= int(Expansion::RazAve); ++set) {
        const auto expansion = Expansion(set);
        const int count =
            Count(InventoryBase::GetShownMonsterList(expansion)) * Player::GetCardAmountPerMonsterType(expansion, true);
        // Going from index to card and back to the same index shows that no two indexes share a
        // card. The first index past the end must give an invalid card.
        for (int index = 0; index < count; ++index) {
            const CardData card = Player::GetCardData(index, expansion, false);
            ASSERT_TRUE(card.IsValid());
            ASSERT_EQ(Player::GetCardSaveIndex(card), index);
        }
        EXPECT_FALSE(Player::GetCardData(count, expansion, false).IsValid());
    }
}

// The two ghost lists share one set of prices, so a black card's price has to be looked up in the
// white list at the same index. Two cards at 0.12 each make 0.24.
TEST_F(PlayerDataTest, ABlackGhostIsCountedInTheBlackListAndPricedInTheWhiteOne) {
    const CardData card = Player::GetCardData(7, Expansion::Ghost, true);
    Player::AddCard(card, 2);
    Player::SetCardGeneratedMarketPrice(7, Expansion::Ghost, true, 0.125f);
    EXPECT_EQ(Player::m_CardCollectedListGhostBlack[7], 2);
    EXPECT_TRUE(Player::m_IsCardCollectedListGhostBlack[7]);
    EXPECT_EQ(Player::m_GenCardMarketPriceListGhost[7].generatedMarketPrice, 0.125f);
    EXPECT_EQ(Player::GetCardAlbumTotalValue(Expansion::Ghost, true), 0.24f) << "12.5 cents round to even";

    Player::AddCard({Expansion::VodudeDA, EMonsterType::PiggyA}, 1);
    // Three cards have been added by now, yet the total counts just one.
    EXPECT_EQ(Player::GetTotalCardCollectedAmount(), 1);
}

TEST_F(PlayerDataTest, FameAndTypeNameFollowBorderRarityAndFoil) {
    using enum ECardBorderType;
    // A ghost card goes by the name Full Art even with a base border, as the last case shows.
    const struct {
        CardData card;
        int fame;
        const char* name;
    } cases[] = {
        {{Expansion::Dedazive, EMonsterType::PiggyA, Base}, 1, "Basic Common"},
        {{Expansion::Dedazive, EMonsterType::PiggyD, FullArt, true}, 1812, "Full Art Legendary Foil"},
        {{Expansion::Destiny, EMonsterType::PiggyB, EX}, 156, "EX Rare"},
        {{Expansion::Ghost, EMonsterType::PiggyD, Base}, 1120, "Full Art Legendary"},
    };
    for (const auto& [card, fame, name] : cases) {
        EXPECT_EQ(Player::GetCardFameAmount(card), fame) << name;
        EXPECT_EQ(Player::GetFullCardTypeName(card), name);
    }
}

}  // namespace
