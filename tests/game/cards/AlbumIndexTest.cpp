/*
 * Fills an album with a few owned cards and compares its sorting orders with lists of indices
 * worked out by hand. A second test covers the ghost album, where white and black cards form two
 * halves.
 */
#include "game/cards/AlbumIndex.h"

#include "tests/game/cards/CardsTest.h"

namespace {

using AlbumIndexTest = CardsTest;
using enum ECollectionSortingType;

std::vector<int> First(std::vector<int> order, size_t count) {
    order.resize(count);
    return order;
}

TEST_F(AlbumIndexTest, EachOrderPutsItsOwnCardsFirst) {
    const AlbumIndex album(ECardExpansionType::Dedazive);
    const auto own = [&](int index, int copies, float price) {
        CPlayerData::AddCard(album.CardAt(index), copies);
        CPlayerData::SetCardGeneratedMarketPrice(index, ECardExpansionType::Dedazive, false, price);
    };
    own(5, 1, 50);
    // The highest price belongs to a card with no copies, which must not lead any order.
    own(7, 0, 900);
    own(20, 9, 3);
    own(30, 2, 20);
    own(40, 2, 30);

    const std::pair<ECollectionSortingType, std::vector<int>> cases[] = {
        {Default, {0, 1, 2, 3, 4}},           {Amount, {20, 30, 40, 5, 0}}, {Price, {5, 40, 30, 20, 0}},
        {DuplicatePrice, {40, 30, 20, 5, 0}}, {Type, {0, 12, 24, 36, 48}},  {TotalValue, {40, 5, 30, 20, 0}}};
    for (const auto& [method, expected] : cases)
        EXPECT_EQ(First(album.Sorted(method), 5), expected) << EnumName(method);
    EXPECT_TRUE(std::ranges::is_sorted(album.Sorted(Rarity), {}, [&](int index) {
        return InventoryBase::GetMonsterData(album.CardAt(index).monsterType)->Rarity;
    }));
}

TEST_F(AlbumIndexTest, TheBlackGhostsFollowTheWhite) {
    InventoryBase::Monsters().m_ShownGhostMonsterList = {EMonsterType::PiggyD, EMonsterType::PiggyA};
    const AlbumIndex album(ECardExpansionType::Ghost);
    // Indices 0 to 3 and 4 to 7 are sorted alike but never mixed.
    EXPECT_EQ(album.Sorted(Type), (std::vector{0, 2, 1, 3, 4, 6, 5, 7}));
    EXPECT_EQ(album.Sorted(Rarity), (std::vector{2, 3, 0, 1, 6, 7, 4, 5}));

    CPlayerData::AddCard(album.CardAt(5), 2);
    EXPECT_EQ(album.OwnedAt(5), 2);
    EXPECT_EQ(album.OwnedAt(1), 0);
    // Two copies count as one collected card.
    EXPECT_EQ(album.CollectedCount(), 1);
    EXPECT_EQ(album.PageCount(), 1);
}

}  // namespace
