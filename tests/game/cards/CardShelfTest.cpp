/*
 * Puts cards on a shelf by hand and from saved data, and checks that the player's hand, the slots,
 * the price tickets and the save stay in agreement. Cards go from the hand through a slot's mouse
 * handlers, and Saved runs a real save to see what the shelf holds. Other tests box, move and
 * destroy the shelf, and set one up for show only.
 */
#include "game/cards/CardShelf.h"

#include "game/cards/Card3dUIGroup.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/cards/InteractableCardPriceTag.h"
#include "game/shop/UI_PriceTag.h"
#include "tests/support/CardFloorTest.h"

#include <set>

namespace {

using Cards = std::vector<std::optional<CardData>>;

class CardShelfTest : public CardFloorTest {
protected:
    static void Hold(const CardData& card) {
        Player().AddHoldCard(&InteractableCard3d::Create(card, Player().GetNode()));
        Player().EnterHoldCardMode();
    }

    // Saves first, because the list is only as fresh as the last save. It reads the first shelf
    // saved.
    static Cards Saved() {
        ShelfManager::SaveInteractableObjectData();
        return CPlayerData::m_CardShelfSaveDataList.at(0).cardDataList;
    }

    InteractableCardCompartment& Slot(int index) const { return *m_Shelf.GetCardCompartment(index); }
    UI_PriceTag& Ticket(int index) const { return *Slot(index).m_InteractablePriceTagList[0]->GetPriceTagUI(); }

    CardShelf& m_Shelf = Place<CardShelf>(EObjectType::CardShelf);
};

TEST_F(CardShelfTest, ACardIsInTheHandOrInItsSlotButNeverInBoth) {
    for (int i = 0; i < 8; ++i) Hold(Card(i));
    // The front card of the hand goes to the slot. The save shows it there at once, before any
    // step has moved it.
    Slot(2).OnMouseButtonUp();
    EXPECT_EQ(Saved()[2], Card(0));
    EXPECT_EQ(CPlayerData::m_HoldCardDataList.front(), Card(1));
    EXPECT_TRUE(Ticket(2).GetNode().IsActive());

    ExpectRefused(Refusal::GenericNoSlot, [&] { Slot(2).OnMouseButtonUp(); });
    // One card has left the hand, so this fills it to eight again and taking a card back must be
    // refused.
    Hold(Card(8));
    ExpectRefused(Refusal::HandFull, [&] { Slot(2).OnRightMouseButtonUp(); });
    EXPECT_EQ(CPlayerData::m_HoldCardDataList.size(), 8u);

    // Taken back in mid-flight.
    Slot(3).OnMouseButtonUp();
    // Three steps leave the card on its way. Taken back now, it joins the end of the hand, and
    // slot 3 must be saved as empty with its ticket hidden.
    Step(3);
    Slot(3).OnRightMouseButtonUp();
    EXPECT_EQ(CPlayerData::m_HoldCardDataList.back(), Card(1));
    EXPECT_EQ(Saved(), (Cards{{}, {}, Card(0), {}, {}, {}, {}, {}}));
    EXPECT_FALSE(Ticket(3).GetNode().IsActive());
}

TEST_F(CardShelfTest, LoadingSkipsWhatIsNoCardAndWhatHasNoSlot) {
    CardData unknown = Card(0);
    unknown.borderType = ECardBorderType(99);
    // Slot 2 gets a blank card and slot 3 one with an impossible border, and both stay empty. The
    // list is padded to the eight slots, so Card(30) is a ninth entry without a slot.
    Cards saved{{}, Card(5), CardData(), unknown, Card(17)};
    saved.resize(8);
    saved.push_back(Card(30));
    CPlayerData::SetCardPrice(Card(5), 12.5f);
    m_Shelf.LoadCardCompartment(saved);

    EXPECT_EQ(Saved(), (Cards{{}, Card(5), {}, {}, Card(17), {}, {}, {}}));
    EXPECT_EQ(Ticket(1).m_PriceText->Text(), GameInstance::GetPriceString(12.5f));
    EXPECT_TRUE(Ticket(4).m_IsPriceZero);

    std::set<InteractableCardCompartment*> targets;
    // The pick varies, so 50 draws are collected: both filled slots must turn up, and no empty
    // one.
    for (int i = 0; i < 50; ++i) targets.insert(m_Shelf.GetCustomerTargetCardCompartment());
    EXPECT_EQ(targets, (std::set{&Slot(1), &Slot(4)}));
}

TEST_F(CardShelfTest, CardsStayWithABoxedShelfAndGoWithADestroyedOne) {
    // Counted before the shelf takes a card, so the last check can tell whether the card's face
    // was given back.
    const int freeFaces = FreeFaces();
    m_Shelf.LoadCardCompartment({Card(5)});
    const Node& face = Slot(0).m_StoredCardList[0]->m_Card3dUI->GetNode();

    m_Shelf.BoxUpObject(false);
    EXPECT_FALSE(face.IsActiveInHierarchy());
    EXPECT_EQ(Saved()[0], Card(5));
    m_Shelf.OnStartMoveObject();
    // Looks at the face's own flag, whereas the check on the boxed shelf included its parents.
    EXPECT_TRUE(face.IsActive());

    m_Shelf.OnDestroyed();
    Step();
    EXPECT_EQ(FreeFaces(), freeFaces);
}

TEST_F(CardShelfTest, AShelfForShowHoldsCardsWithoutTickets) {
    auto& shelf = dynamic_cast<CardShelf&>(*ShelfManager::SpawnInteractableObject(EObjectType::VintageCardTable));
    // The flag is set before Init and before the cards are loaded.
    shelf.m_ItemNotForSale = true;
    shelf.Init();
    shelf.LoadCardCompartment({Card(5)});
    // A currency update must not bring the hidden ticket back.
    Announce(CEventPlayer_OnMoneyCurrencyUpdated());
    EXPECT_TRUE(shelf.HasCardOnShelf());
    EXPECT_FALSE(shelf.GetCardCompartment(0)->m_InteractablePriceTagList[0]->GetNode().IsActive());
}

}  // namespace
