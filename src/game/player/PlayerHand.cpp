// The goods and cards in the player's hand, and their mirror in the player state.

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Lists.h"
#include "engine/render/MeshRenderer.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/Card3dUISpawner.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/CardUI.h"
#include "game/cards/InteractableCard3d.h"
#include "game/frame/SoundManager.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/Item.h"
#include "game/shop/ItemSpawnManager.h"
#include "game/shop/ShelfManager.h"

namespace {

// Keeps the goods and cards in the player's hand, moves them to their slots and mirrors them in
// CPlayerData, from which the restore methods rebuild the hand. The saved goods are rewritten in
// full after a change, while cards are added to and removed from the live and the saved list in
// step. The front item is the one in use: it decides whether a pack or a box can be opened. A pack
// being opened leaves the list but stays in the mirror until OnCardPackTorn, or until it comes
// back through AddHoldItemToFront.
constexpr int kPacksInBox = 8;
constexpr float kFirstPackDelay = 1.25f;
constexpr float kPackInterval = 0.05f;
constexpr float kFullFanTilt = 15;

// Both bounds are exclusive, so None, Max and numbers beyond them in a saved list are passed over
// when the hand is restored.
bool IsRealItem(EItemType type) { return type > EItemType::None && type < EItemType::Max; }

}  // namespace

EItemType InteractionPlayerController::FrontItemType() const {
    return m_HoldItemList.empty() ? EItemType::None : m_HoldItemList.front()->GetItemType();
}

bool InteractionPlayerController::IsHoldingSpray() const { return FrontItemType() == EItemType::Deodorant; }

// An item that unpacks as a box is ruled out, so this and CanOpenCardBox are never both true for
// the same front item.
bool InteractionPlayerController::CanOpenPack() const { return IsCardPackOrBox(FrontItemType()) && !CanOpenCardBox(); }

bool InteractionPlayerController::CanOpenCardBox() const {
    return CardBoxToCardPack(FrontItemType()) != EItemType::None;
}

// Among the first sixteen item types, each box follows its pack.
EItemType InteractionPlayerController::CardBoxToCardPack(EItemType cardBoxItemType) {
    // Within the range an odd value is a box and its pack lies one below: 5 gives 4, while 4 is
    // itself a pack and gives None.
    const bool isBox = cardBoxItemType >= EItemType::BasicCardBox &&
                       cardBoxItemType <= EItemType::DestinyLegendaryCardBox && int(cardBoxItemType) % 2 == 1;
    return isBox ? EItemType(int(cardBoxItemType) - 1) : EItemType::None;
}

Node* InteractionPlayerController::GoodsSlot(int index) const {
    // Items beyond the last slot share it: with eight slots, index 10 goes to slot 7. The list
    // needs at least one slot, or the index would become -1.
    return m_HoldCardPackPosList[std::min(index, Count(m_HoldCardPackPosList) - 1)];
}

// A pack that waits to be torn and the can in use have left the hand, but a save must still keep them.
void InteractionPlayerController::MirrorHoldItems() {
    std::vector<EItemType>& saved = CPlayerData::m_HoldItemTypeList;
    saved.clear();
    // The order matters, as RestoreHoldItems appends in the same order. The pack goes first and so
    // comes back as the front item, ready to be opened again, while the can goes to the end.
    if (m_ReadiedPack) saved.push_back(m_ReadiedPack->GetItemType());
    for (const Item* item : m_HoldItemList) saved.push_back(item->GetItemType());
    if (m_CurrentHoldSprayItem) saved.push_back(m_CurrentHoldSprayItem->GetItemType());
}

void InteractionPlayerController::ArrangeHoldItems() {
    for (int i = 0; i < GetHoldItemCount(); ++i)
        m_HoldItemList[i]->SmoothLerpToTransform(GoodsSlot(i), GoodsSlot(i), true);
}

void InteractionPlayerController::AppendHoldItem(Item* item, bool ignoreUpForce) {
    // Taken before the item joins the list, when the count still equals the new item's index: with
    // two items held, the third gets slot 2.
    Node* slot = GoodsSlot(GetHoldItemCount());
    item->SmoothLerpToTransform(slot, slot, ignoreUpForce);
    m_HoldItemList.push_back(item);
    MirrorHoldItems();
    m_IsHoldItemMode = true;
    SetCurrentGameState(EGameState::HoldingItemState);
}

void InteractionPlayerController::AddHoldItemToFront(Item* currentItem) {
    // Must be cleared before the mirroring below. Otherwise a pack put back unopened would be
    // saved twice, once as readied and once as part of the list.
    if (m_ReadiedPack == currentItem) m_ReadiedPack = nullptr;
    m_HoldItemList.insert(m_HoldItemList.begin(), currentItem);
    MirrorHoldItems();
    m_IsHoldItemMode = true;
    SetCurrentGameState(EGameState::HoldingItemState);
    ArrangeHoldItems();
}

void InteractionPlayerController::RemoveHoldItem(Item* currentItem) {
    RemoveFirst(m_HoldItemList, currentItem);
    MirrorHoldItems();
    m_IsHoldItemMode = !m_HoldItemList.empty();
    if (!m_IsHoldItemMode) ResetBothPresses();
    // Also with goods left, since the new front item may offer another action.
    SetCurrentGameState(m_IsHoldItemMode ? EGameState::HoldingItemState : EGameState::DefaultState);
    ArrangeHoldItems();
}

void InteractionPlayerController::SetAllHoldItemVisibility(bool isVisible) {
    for (const Item* item : Instance()->m_HoldItemList) item->GetNode().SetActive(isVisible);
}

void InteractionPlayerController::EvaluateOpenCardPack() {
    if (CanOpenCardBox()) return UnpackCardBox();
    if (!CanOpenPack() || !CardOpeningSequence::Find()) return;
    // Set before the removal, because RemoveHoldItem rewrites the saved list. In the other order a
    // save made during the opening would lack this pack.
    m_ReadiedPack = m_HoldItemList.front();
    RemoveHoldItem(m_ReadiedPack);
    CardOpeningSequence::Find()->ReadyingCardPack(m_ReadiedPack);
}

void InteractionPlayerController::OnCardPackTorn() {
    m_ReadiedPack = nullptr;
    // May run again after the pack has gone back to the hand. The list is rebuilt from what is
    // held, so a repeated call changes nothing.
    MirrorHoldItems();
}

void InteractionPlayerController::UnpackCardBox() {
    Item* cardBox = m_HoldItemList.front();
    m_IsOpeningCardBox = true;
    m_OpenCardBoxMesh->mesh = cardBox->m_Mesh->mesh;
    m_OpenCardBoxMesh->materials = cardBox->m_Mesh->materials;
    cardBox->GetNode().SetActive(false);
    m_HoldItemList.clear();
    RemoveToolTip(EGameAction::OpenCardBox);
    SoundManager::PlayAudio("SFX_OpenCardBox", 0.6f);
    m_OpenCardBoxInnerMesh->GetNode().SetActive(true);
    m_OpenCardBoxInnerMesh->Rewind();
    m_OpenCardBoxInnerMesh->Play();

    const EItemType packType = CardBoxToCardPack(cardBox->GetItemType());
    for (int i = 0; i < kPacksInBox; ++i) {
        // Needs at least eight spawn positions. The pack's index in the hand is also its routine's
        // index, which sets both its delay and its slot.
        m_HoldItemList.push_back(ItemSpawnManager::GetItem(m_OpenCardBoxSpawnCardPackPosList[i], packType));
        StartRoutine(DelayLerpSpawnedCardPackToHand(i, m_HoldItemList.back(), cardBox));
    }
    // Done at once, while the packs still wait to fly. A save made during the animation therefore
    // holds the eight packs and not the box.
    MirrorHoldItems();
}

Routine InteractionPlayerController::DelayLerpSpawnedCardPackToHand(int index, Ref<Item> pack, Ref<Item> cardBox) {
    // The packs leave one after another: index 0 after 1.25 seconds, index 1 after 1.30 and index
    // 7 after 1.25 + 7 * 0.05 = 1.60.
    co_await Seconds(kFirstPackDelay + kPackInterval * float(index));
    pack->SmoothLerpToTransform(GoodsSlot(index), GoodsSlot(index), false);
    // The last index has the longest delay, so it alone clears up, after the other packs have
    // left. Cleared any earlier, the box would vanish with packs still lying in it.
    if (index < kPacksInBox - 1) co_return;

    cardBox->DisableItem();
    m_OpenCardBoxInnerMesh->GetNode().SetActive(false);
    m_IsOpeningCardBox = false;
    RestoreHiddenToolTip();
}

void InteractionPlayerController::RestoreHoldItems() {
    // The saved list is moved out before the loop because AppendHoldItem clears and refills that
    // same list through MirrorHoldItems. Walking it directly would break the iteration.
    for (const EItemType type : std::exchange(CPlayerData::m_HoldItemTypeList, {})) {
        if (IsRealItem(type)) AppendHoldItem(ItemSpawnManager::GetItem(GoodsSlot(GetHoldItemCount()), type), false);
    }
}

bool InteractionPlayerController::HasEnoughSlotToHoldCard() {
    return Count(Instance()->m_CurrentHoldingCard3dList) < kHandCapacity;
}

InteractableCard3d* InteractionPlayerController::GetCurrentHoldCard() {
    const auto& cards = Instance()->m_CurrentHoldingCard3dList;
    return cards.empty() ? nullptr : cards.front().Get();
}

void InteractionPlayerController::AddHoldCard(InteractableCard3d* card3d) {
    if (!card3d) return;
    InteractionPlayerController& player = *Instance();
    Card3dUIGroup& face = *card3d->m_Card3dUI;
    face.ShowInFull();

    // The number of cards held is the index of the next free slot. Callers should ask
    // HasEnoughSlotToHoldCard first: without a slot, at() throws before either list has grown, so
    // the two stay equally long.
    Node* slot = player.m_HoldCardPosList.at(player.m_CurrentHoldingCard3dList.size());
    card3d->LerpToTransform(slot, slot);
    player.m_CurrentHoldingCard3dList.push_back(card3d);
    CPlayerData::m_HoldCardDataList.push_back(face.m_CardUI->GetCardData());
    player.TiltCardFan();
}

void InteractionPlayerController::RemoveCurrentCard() {
    InteractionPlayerController& player = *Instance();
    auto& cards = player.m_CurrentHoldingCard3dList;
    if (cards.empty()) return;
    cards.front()->m_Card3dUI->m_IgnoreCulling = false;
    cards.erase(cards.begin());
    // Entry i of the saved list describes card i in the hand, so both lose their first entry
    // together. The cards behind then move down one slot, from 1 to 0 and so on.
    CPlayerData::m_HoldCardDataList.erase(CPlayerData::m_HoldCardDataList.begin());

    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->LerpToTransform(player.m_HoldCardPosList[i], player.m_HoldCardPosList[i]);
    }
    player.TiltCardFan();
    if (cards.empty()) player.ExitHoldCardMode();
}

void InteractionPlayerController::RemoveAllCard() {
    InteractionPlayerController& player = *Instance();
    // The live list is emptied first, so nothing called from the loop can change the cards being
    // walked. The data goes back to the collection before OnDestroyed, as it is read from the card
    // itself.
    for (InteractableCard3d* card : std::exchange(player.m_CurrentHoldingCard3dList, {})) {
        CPlayerData::AddCard(card->m_Card3dUI->m_CardUI->GetCardData(), 1);
        card->OnDestroyed();
    }
    CPlayerData::m_HoldCardDataList.clear();
    player.TiltCardFan();
    player.ExitHoldCardMode();
}

// The fan leans further with each card, which keeps it centred.
void InteractionPlayerController::TiltCardFan() {
    // One card gives a share of 0 and no tilt, a full hand gives 1 and the whole 15. An empty hand
    // comes out below zero and is clamped to 0.
    const float share = float(Count(m_CurrentHoldingCard3dList) - 1) / (kHandCapacity - 1);
    m_HoldCardGrpTargetRotation = Euler(0, 0, kFullFanTilt * Clamp01(share));
}

void InteractionPlayerController::RestoreHoldCards() {
    // Leaves before the saved list is taken, so without a spawner the saved cards are still there
    // for a later call.
    if (!Card3dUISpawner::Find()) return;
    for (const CardData& data : std::exchange(CPlayerData::m_HoldCardDataList, {})) {
        if (!data.IsValid()) continue;
        // Saved cards beyond the capacity go to the collection instead of being lost. The others
        // are written back to the saved list by AddHoldCard.
        if (!HasEnoughSlotToHoldCard()) {
            CPlayerData::AddCard(data, 1);
            continue;
        }
        const Node& slot = *m_HoldCardPosList[m_CurrentHoldingCard3dList.size()];
        AddHoldCard(&InteractableCard3d::Create(data, slot));
    }
    // Entered once, after the loop, and not at all if no valid card was found, so the player
    // doesn't end up in hold mode with an empty hand.
    if (!m_CurrentHoldingCard3dList.empty()) EnterHoldCardMode();
}
