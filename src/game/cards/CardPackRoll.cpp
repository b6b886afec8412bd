/*
 * Decides what a pack contains. Roll resets everything, draws monsters from a MonsterBag by
 * rarity, gives each a border and a chance of foil, and may then swap the last card for a ghost.
 * m_RolledCardDataList and m_CardValueList run in parallel, so a change to one must be made in the
 * other. The odds live in the tables at the top; Experience is worked out from the finished cards.
 */
#include "game/cards/CardPackRoll.h"

#include <array>

#include "engine/core/Random.h"
#include "game/persistence/CPlayerData.h"
#include "game/persistence/InventoryBase.h"
#include "game/tutorial/TutorialTask.h"

namespace {

// Chances are out of this.
constexpr int kCertain = 10000;
// That is 5 percent for each card.
constexpr int kFoilChance = 500;
constexpr int kGhostChance = 20;
constexpr int kGhostLevel = 2;
// Limits the draws above common. Guaranteed cards count too, so after seven guaranteed rares no
// further rare can be drawn.
constexpr int kMostRandomOfARarity = 4;
constexpr ETutorialTask kLastTaskWithGiftedFoil = ETutorialTask::RaiseLevel;
constexpr int kFoilExperienceFactor = 8;

/// Tried in this order, each with a draw of its own.
constexpr std::pair<ECardBorderType, int> kBorderChances[] = {{ECardBorderType::FullArt, 25},
                                                              {ECardBorderType::EX, 100},
                                                              {ECardBorderType::Gold, 400},
                                                              {ECardBorderType::Silver, 800},
                                                              {ECardBorderType::FirstEdition, 2000}};

/// Common, rare, epic and legendary.
using ByRarity = std::array<int, 4>;
constexpr int kCommon = 0, kLegendary = 3;

struct RarityOdds {
    // How many of each rarity are handed out before chance decides.
    ByRarity guaranteed;
    /// One draw is compared with these from the legendary down.
    ByRarity below;
};

RarityOdds OddsOf(ECollectionPackType packType) {
    constexpr RarityOdds kByGrade[] = {{{7, 0, 0, 0}, {0, 1000, 200, 10}},
                                       {{0, 7, 0, 0}, {0, 5500, 400, 110}},
                                       {{0, 1, 7, 0}, {0, 7500, 4700, 310}},
                                       {{0, 0, 1, 7}, {0, 7500, 5700, 3510}}};
    constexpr RarityOdds kUngraded{{1, 0, 0, 0}, {0, 1000, 200, 10}};
    // Pack types before GhostPack repeat the four grades in order: type 5 gives 5 % 4 = 1, the
    // second row. The rest use kUngraded.
    return packType < ECollectionPackType::GhostPack ? kByGrade[size_t(packType) % std::size(kByGrade)] : kUngraded;
}

/// The monsters that one roll can still give.
class MonsterBag {
public:
    MonsterBag(ECardExpansionType expansion, RarityOdds odds)
        : m_Setting(InventoryBase::GetCardUISetting(expansion)),
          m_Odds(odds),
          m_All(InventoryBase::GetShownMonsterList(expansion)) {
        for (const EMonsterType monster : m_All) {
            const int rarity = int(InventoryBase::GetMonsterData(monster)->Rarity);
            // A rarity outside the four counts as common, so each monster lands in exactly one
            // bucket.
            m_Buckets[rarity < kCommon || rarity > kLegendary ? kCommon : rarity].push_back(monster);
        }
    }

    bool IsEmpty() const { return m_All.empty(); }

    EMonsterType Draw() {
        const int rarity = ChooseRarity();
        ++m_Taken[rarity];
        // When the set ignores rarity, or the chosen bucket is empty, the pick is made from all
        // the remaining monsters. The chosen rarity has been counted as taken either way.
        const bool usesBucket = m_Setting.openPackCanUseRarity && !m_Buckets[rarity].empty();
        const EMonsterType monster = Random::Pick(usesBucket ? m_Buckets[rarity] : m_All);
        // Without duplicates a drawn monster leaves both the full list and its bucket, so a small
        // set can run dry and end the pack early.
        if (!m_Setting.openPackCanHaveDuplicate) {
            std::erase(m_All, monster);
            for (auto& bucket : m_Buckets) std::erase(bucket, monster);
        }
        return monster;
    }

private:
    int ChooseRarity() const {
        for (int rarity = kLegendary; rarity >= kCommon; --rarity) {
            // Guarantees are met from the legendary down, and one with an empty bucket is passed
            // over. The third grade gives seven epics, then one rare.
            if (m_Taken[rarity] < m_Odds.guaranteed[rarity] && !m_Buckets[rarity].empty()) return rarity;
        }
        const int draw = Random::Int(0, kCertain);
        for (int rarity = kLegendary; rarity > kCommon; --rarity) {
            const bool isOpen = m_Taken[rarity] < kMostRandomOfARarity && !m_Buckets[rarity].empty();
            // The limits overlap, so a rarity's real chance is the gap to the one above. With
            // 1000, 200 and 10, a draw of 5 is legendary, 50 epic, 500 rare and 5000 common. If
            // legendary is closed, the 5 falls through to epic.
            if (isOpen && draw < m_Odds.below[rarity]) return rarity;
        }
        return kCommon;
    }

    const CardUISetting& m_Setting;
    RarityOdds m_Odds;
    std::vector<EMonsterType> m_All;
    std::array<std::vector<EMonsterType>, 4> m_Buckets;
    ByRarity m_Taken{};
};

// A later border is tried just when the earlier ones have failed, so the order matters; about 70
// percent of cards end as Base.
ECardBorderType RollBorder() {
    for (const auto& [border, chance] : kBorderChances) {
        if (Random::Int(0, kCertain) < chance) return border;
    }
    return ECardBorderType::Base;
}

bool IsPlayersFirstPack() {
    return CPlayerData::m_TutorialIndex <= int(kLastTaskWithGiftedFoil) &&
           CPlayerData::m_GameReportDataCollectPermanent.cardPackOpened == 0;
}

}  // namespace

void CardPackRoll::Roll(ECollectionPackType collectionPackType) {
    *this = {};
    m_CollectionPackType = collectionPackType;
    GetPackContent(true);
    RollGhost();
}

void CardPackRoll::GetPackContent(bool clearList, bool isSecondaryRolledData,
                                  ECollectionPackType overrideCollectionPackType) {
    std::vector<CardData>& cards = isSecondaryRolledData ? m_SecondaryRolledCardDataList : m_RolledCardDataList;
    if (clearList) cards.clear();
    if (clearList && !isSecondaryRolledData) m_CardValueList.clear();

    const ECardExpansionType expansion =
        InventoryBase::GetCardExpansionType(isSecondaryRolledData ? overrideCollectionPackType : m_CollectionPackType);
    // The expansion may come from the override, but the odds are always those of the pack being
    // opened.
    MonsterBag bag(expansion, OddsOf(m_CollectionPackType));
    for (int i = 0; i < kCardsInPack && !bag.IsEmpty(); ++i) {
        cards.push_back(RollVariant(bag.Draw(), expansion, i == kCardsInPack - 1));
        if (!isSecondaryRolledData) m_CardValueList.push_back(CPlayerData::GetCardMarketPrice(cards.back()));
    }
}

CardData CardPackRoll::RollVariant(EMonsterType monster, ECardExpansionType expansion, bool isLastCard) {
    CardData card{.expansionType = expansion, .monsterType = monster};
    // In the player's first pack the last card is made foil if none before it was.
    card.isFoil = Random::Int(0, kCertain) < kFoilChance || (isLastCard && !m_HasFoilCard && IsPlayersFirstPack());
    m_HasFoilCard |= card.isFoil;

    // Ghost cards skip the border draw and decide isDestiny card by card; elsewhere it follows
    // from the expansion.
    if (expansion == ECardExpansionType::Ghost) {
        card.isDestiny = Random::Int(0, 2) == 0;
    } else {
        card.borderType = RollBorder();
        card.isDestiny = expansion == ECardExpansionType::Destiny;
    }
    return card;
}

void CardPackRoll::RollGhost() {
    if (m_CollectionPackType >= ECollectionPackType::GhostPack || m_RolledCardDataList.empty()) return;
    const bool isDestiny = InventoryBase::GetCardExpansionType(m_CollectionPackType) == ECardExpansionType::Destiny;
    // Twice the range halves the chance: 20 in 10000 for Destiny packs, 20 in 20000 for the
    // others.
    if (Random::Int(0, isDestiny ? kCertain : 2 * kCertain) >= kGhostChance) return;
    if (CPlayerData::m_ShopLevel < kGhostLevel) return;

    GetPackContent(true, true, ECollectionPackType::GhostPack);
    if (m_SecondaryRolledCardDataList.empty()) return;
    // A whole ghost pack is rolled and one card of it kept. It replaces the last card together
    // with its value, so the count stays the same and the lists still match.
    m_RolledCardDataList.back() = Random::Pick(m_SecondaryRolledCardDataList);
    m_CardValueList.back() = CPlayerData::GetCardMarketPrice(m_RolledCardDataList.back());
}

int CardPackRoll::Experience() const {
    int sum = 0;
    for (const CardData& card : m_RolledCardDataList) {
        // The halving is an integer division, so border values 0 and 1 both give a factor of 1.
        // With 2 from GetCardBorderType and a borderType of 4 it is 3 * 3 = 9, or 72 when foil.
        const int plain = (int(card.GetCardBorderType()) + 1) * (int(card.borderType) / 2 + 1);
        sum += plain * (card.isFoil ? kFoilExperienceFactor : 1);
    }
    return sum;
}
