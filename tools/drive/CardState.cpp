/*
 * Turns the card side of the game into JSON: the whole collection, the open album page and the
 * pack being opened. Album and pack share `Describe`, so a card looks the same in both. Those two
 * answer null when there is nothing to see, which lets a script wait for them to appear.
 */
#include "tools/drive/CardState.h"

#include "game/cards/AlbumIndex.h"
#include "game/cards/BinderPageGrp.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/CardUI.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"

namespace {

// The price is the market price, passed on unrounded.
Json Describe(const CardData& card) {
    return {{"monster", EnumName(card.monsterType)},
            {"border", EnumName(card.borderType)},
            {"foil", card.isFoil},
            {"owned", CPlayerData::GetCardAmount(card)},
            {"price", CPlayerData::GetCardMarketPrice(card)}};
}

}  // namespace

Json CollectionState() {
    int copies = 0, kinds = 0;
    for (int set = 0; set < CPlayerData::kSortedExpansionCount; ++set) {
        const AlbumIndex album{ECardExpansionType(set)};
        for (int i = 0; i < album.CardCount(); ++i) {
            // Owning 3, 0 and 1 of three cards adds 4 to `copies` but only 2 to `kinds`.
            copies += album.OwnedAt(i);
            kinds += album.OwnedAt(i) > 0;
        }
    }
    return {{"copies", copies},
            {"kinds", kinds},
            {"packsOpened", CPlayerData::m_GameReportDataCollectPermanent.cardPackOpened}};
}

Json AlbumState() {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    const CollectionBinderFlipAnimCtrl* album = player ? player->m_CollectionBinderFlipAnimCtrl.Get() : nullptr;
    // The controller can exist while the album is closed, so the view mode decides as well.
    if (!album || !album->m_IsInViewCardAlbumMode) return {};

    Json pockets = Json::array();
    // Reads the first page group alone. A hidden face gives null instead of being skipped, so a
    // pocket's position in the list stays the same whatever is missing around it.
    for (const Card3dUIGroup* face : album->m_BinderPageGrpList.front()->m_CardList)
        pockets.push_back(face->GetNode().IsActive() ? Describe(face->m_CardUI->GetCardData()) : Json());
    return {{"set", EnumName(album->m_ExpansionType)},
            {"order", EnumName(album->m_SortingType)},
            {"page", album->m_Index},
            {"pages", album->m_MaxIndex},
            {"ready", album->m_CanFlip},
            {"closeUp", album->m_IsHoldingCardCloseUp},
            {"pockets", pockets}};
}

Json OpeningState() {
    const CardOpeningSequence* opening = CardOpeningSequence::Find();
    if (!opening || !opening->IsActive()) return {};
    // Returns before the roll is read, so no `cards` member exists at this stage.
    if (opening->IsReadying()) return {{"state", "Readying"}};

    Json cards = Json::array();
    for (const CardData& card : opening->GetRoll().m_RolledCardDataList) cards.push_back(Describe(card));
    return {{"state", EnumName(opening->GetState())}, {"cards", cards}};
}
