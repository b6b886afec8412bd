/*
 * Rolls thousands of card packs and compares the observed shares with the expected odds, within
 * tolerances that allow for chance. Smaller tests pin the special cases: ghosts, the very first
 * pack, a tiny set of monsters and the experience for a pack. Roll leaves its cards in
 * m_RolledCardDataList, which the tests read or, for the experience, fill themselves.
 */
#include "game/cards/CardPackRoll.h"

#include <map>
#include <set>

#include "tests/game/cards/CardsTest.h"

namespace {

using enum ECollectionPackType;

class CardPackRollTest : public CardsTest {
protected:
    // The very first pack is sure to hold a foil, which would distort the shares, so one pack
    // counts as opened.
    CardPackRollTest() { CPlayerData::m_GameReportDataCollectPermanent.cardPackOpened = 1; }

    /// The share of the cards of many packs that falls under each key.
    template <class KeyOf>
    auto Shares(ECollectionPackType type, int packs, KeyOf keyOf) {
        // A card adds 1 / (7 * packs), so the shares of full packs of seven add up to 1.
        std::map<decltype(keyOf(CardData())), double> shares;
        for (int i = 0; i < packs; ++i) {
            roll.Roll(type);
            for (const CardData& card : roll.m_RolledCardDataList) shares[keyOf(card)] += 1.0 / (7 * packs);
        }
        return shares;
    }

    static ERarity RarityOf(const CardData& card) { return InventoryBase::GetMonsterData(card.monsterType)->Rarity; }

    CardPackRoll roll;
};

TEST_F(CardPackRollTest, BordersAndFoilsComeAtTheirOdds) {
    auto borders = Shares(BasicCardPack, 10000, [](const CardData& card) { return card.borderType; });
    double left = 1;
    // Borders are tried from FullArt downwards, each with its chance of what is left: 0.0025, then
    // 0.9975 * 0.01 = 0.009975, and so on. The last chance of 1 takes the rest.
    for (int border = int(ECardBorderType::FullArt); const double chance : {0.0025, 0.01, 0.04, 0.08, 0.2, 1.0}) {
        const double expected = left * chance;
        // The tolerance is about four standard deviations over 10000 * 7 = 70000 cards, for
        // FullArt about 0.00076.
        EXPECT_NEAR(borders[ECardBorderType(border--)], expected, 4 * std::sqrt(expected / 70000));
        left -= expected;
    }
    EXPECT_NEAR(Shares(RareCardPack, 5000, [](const CardData& card) { return card.isFoil; })[true], 0.05, 0.004);
}

TEST_F(CardPackRollTest, GradedPacksHoldTheirRarityAndTheOthersDrawIt) {
    for (int type = 0; type < int(GhostPack); ++type)
        EXPECT_NEAR(Shares(ECollectionPackType(type), 50, RarityOf)[ERarity(type % 4)], 1, 1e-6) << type;

    auto drawn = Shares(RuduvevPack, 10000, RarityOf);
    // Six of the seven places draw their rarity, so Rare comes to 0.08 * 6 / 7, about 0.069 of all
    // cards.
    EXPECT_NEAR(drawn[ERarity::Rare], 0.08 * 6 / 7, 0.004);
    EXPECT_NEAR(drawn[ERarity::Epic], 0.019 * 6 / 7, 0.002);
    EXPECT_NEAR(drawn[ERarity::Legendary], 0.001 * 6 / 7, 0.0004);
}

TEST_F(CardPackRollTest, AGhostTakesTheLastPlaceOnlyInAShopOfSomeStanding) {
    const auto ghostsIn = [&](ECollectionPackType type, int packs) {
        int ghosts = 0;
        for (int i = 0; i < packs; ++i) {
            roll.Roll(type);
            const CardData& last = roll.m_RolledCardDataList.back();
            if (last.expansionType != ECardExpansionType::Ghost) continue;
            ++ghosts;
            EXPECT_EQ(last.borderType, ECardBorderType::Base);
            // The list of values runs parallel to the cards, so a ghost in the last place must
            // have replaced the value there too.
            EXPECT_EQ(roll.m_CardValueList.back(), CPlayerData::GetCardMarketPrice(last));
        }
        return ghosts;
    };
    CPlayerData::m_ShopLevel = 1;
    EXPECT_EQ(ghostsIn(DestinyBasicCardPack, 4000), 0);
    CPlayerData::m_ShopLevel = 2;
    // 15 in 15000 packs is one in 1000, and the Destiny pack has twice that.
    EXPECT_NEAR(ghostsIn(BasicCardPack, 15000), 15, 8);
    EXPECT_NEAR(ghostsIn(DestinyBasicCardPack, 15000), 30, 10);
}

TEST_F(CardPackRollTest, TheFirstPackAlwaysHoldsAFoil) {
    // The counter stays at 0 through the loop, so every roll is treated as the first pack.
    CPlayerData::m_GameReportDataCollectPermanent.cardPackOpened = 0;
    for (int i = 0; i < 30; ++i) {
        roll.Roll(BasicCardPack);
        EXPECT_TRUE(std::ranges::any_of(roll.m_RolledCardDataList, &CardData::isFoil));
    }
}

TEST_F(CardPackRollTest, ASmallSetWithoutCommonsGivesEachMonsterOnce) {
    auto& monsters = InventoryBase::Monsters().m_ShownMonsterList;
    monsters = {EMonsterType::PiggyB, EMonsterType::PiggyC, EMonsterType::PiggyD};
    roll.Roll(BasicCardPack);
    std::multiset<EMonsterType> rolled;
    for (const CardData& card : roll.m_RolledCardDataList) rolled.insert(card.monsterType);
    // Three monsters give a pack of three cards, not seven. The multiset would reveal a repeated
    // monster.
    EXPECT_EQ(rolled, std::multiset(monsters.begin(), monsters.end()));
}

TEST_F(CardPackRollTest, ExperienceGoesByBorderAndFoil) {
    for (int border = 0; const int experience : {1, 2, 6, 8, 15, 18}) {
        const CardData plain{.borderType = ECardBorderType(border++)};
        roll.m_RolledCardDataList = {plain, {.borderType = plain.borderType, .isFoil = true}};
        // The plain card and its foil together are worth 9 times the figure for the border: 9 for
        // the lowest, 162 for the highest.
        EXPECT_EQ(roll.Experience(), 9 * experience);
    }
    roll.m_RolledCardDataList = {{.expansionType = ECardExpansionType::Ghost}};
    EXPECT_EQ(roll.Experience(), 6);
}

}  // namespace
