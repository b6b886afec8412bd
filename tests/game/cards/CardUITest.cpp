#include "game/cards/CardUI.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/CardExpansionSelectScreen.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/CardPrints.h"
#include "game/cards/InteractableCard3d.h"
#include "game/persistence/InventoryBase.h"
#include "scenes/screens/CardPickers.h"
#include "scenes/shop/PackOpening.h"
#include "scenes/templates/Cards.h"
#include "tests/support/ShopFloorTest.h"

namespace {

using enum ECardBorderType;
using enum ECardExpansionType;
using Layout = CardFace::Layout;

class CardUITest : public ShopFloorTest {
protected:
    CardUITest() {
        const BuildScope scope;
        scenes::BuildCardArt(Node::Create("Managers"));
        scenes::BuildCardPool(root);
        scenes::BuildCardPickers(root);
    }

    Node& root = Node::Create("Cards");
};

TEST_F(CardUITest, OneFaceShowsEachKindOfCardInTurn) {
    const struct {
        CardData card;
        Layout layout;
        const char *number, *edition;
    } cases[] = {
        {{Dedazive, EMonsterType(1), Base}, Layout::Normal, "001", ""},
        {{Dedazive, EMonsterType(1), EX, true}, Layout::Normal, "011", "EX"},
        {{Destiny, EMonsterType(2), FullArt, true}, Layout::FullArt, "024", ""},
        {{Ghost, EMonsterType(3), Base, false, true}, Layout::GhostBlack, "010", ""},
        {{Dedazive, EMonsterType(1), FirstEdition}, Layout::Normal, "002", "1st Edition"},
        {{Dedazive, EMonsterType(1), Silver, false, false, true}, Layout::FullArt, "006", ""},
        {{Dedazive, EMonsterType::EarlyPlayer}, Layout::Special, "", ""},
    };
    CardUI& face = scenes::AddCardPicture(root, 100);
    for (const auto& [card, layout, number, edition] : cases) {
        face.SetCardUI(card);
        EXPECT_EQ(face.GetFace().m_Layout, layout) << number;
        EXPECT_EQ(face.GetFace().m_NumberText.text, number);
        EXPECT_EQ(face.GetFace().m_FirstEditionText.text, edition);
        Material glitter;
        EXPECT_EQ(face.GetGlitter(glitter), card.isFoil || layout == Layout::Special) << number;
    }
}

TEST_F(CardUITest, FacesAreCulledByPlaceAndComeBackFromThePoolAsNew) {
    const Node& eye = Player().m_Cam->GetNode();
    const auto cardAt = [&](Vec3 position, float yaw) -> InteractableCard3d& {
        auto& card = InteractableCard3d::Create({.monsterType = EMonsterType::PiggyA, .isFoil = true}, eye);
        card.GetNode().SetPose(eye.ToWorld(position), eye.Rotation() * Yaw(yaw));
        Step(2);
        return card;
    };
    const auto isShown = [](const InteractableCard3d& card) { return card.m_Card3dUI->m_CardUIAnimGrp->IsActive(); };
    EXPECT_GT(cardAt({0, -0.5f, 1}, 0).m_Card3dUI->m_CardUI->GetSheen(), 0);
    EXPECT_TRUE(isShown(cardAt({0, 0, 5}, 0)));
    EXPECT_FALSE(isShown(cardAt({0, 0, 2}, 180)));
    EXPECT_FALSE(isShown(cardAt({5, 0, 1}, 0)));

    InteractableCard3d& distant = cardAt({0, 0, 10}, 0);
    const Ref<Card3dUIGroup> face = distant.m_Card3dUI;
    EXPECT_FALSE(isShown(distant));
    EXPECT_EQ(face->m_CardUI->GetSheen(), 0);
    distant.OnDestroyed();
    Step();
    const InteractableCard3d& next = InteractableCard3d::Create({.monsterType = EMonsterType::PiggyB}, eye);
    EXPECT_EQ(next.m_Card3dUI.Get(), face.Get());
    EXPECT_TRUE(isShown(next));

    // Without a player there is nothing to cull against.
    Player().GetNode().Destroy();
    Step(3);
}

TEST_F(CardUITest, BackingOutOfAPickerLeavesNoSecondHighlight) {
    CardExpansionSelectScreen::OpenScreen(Ghost);
    CardExpansionSelectScreen::Instance()->OnPressBackButton();
    CardExpansionSelectScreen::OpenScreen(Destiny);
    for (int i = 0; const Label* label : CardExpansionSelectScreen::Instance()->m_BtnHighlightList)
        EXPECT_EQ(label->GetColor() != kWhite, i++ == int(Destiny));
}

TEST_F(CardUITest, APackOfFewerThanSevenCardsIsRevealedToItsEnd) {
    auto& monsters = InventoryBase::Monsters().m_ShownMonsterList;
    const auto wholeSet = std::exchange(monsters, {EMonsterType::PiggyA, EMonsterType::PiggyB});
    {
        const BuildScope scope;
        scenes::BuildPackOpening(root);
    }
    CGameManager::Instance()->m_OpenPacAutoNextCard = true;
    CardOpeningSequence& opening = *CardOpeningSequence::Instance();
    opening.OpenScreen(ECollectionPackType::BasicCardPack);
    StepSeconds(10);
    EXPECT_EQ(opening.GetState(), EPackOpeningState::Done);
    EXPECT_EQ(std::ranges::count_if(opening.m_Card3dUIList, [](auto& card) { return card->GetNode().IsActive(); }), 2);
    monsters = wholeSet;
}

TEST(CardPrintsTest, KeepsWhatWasSeenLastWithinItsBudget) {
    CardPrints prints(300);
    int printed = 0;
    for (const size_t key : {1, 2, 3, 1, 4, 1, 3}) {
        prints.Get(key, [&] {
            ++printed;
            return Texture::Target(10, 10);
        });
    }
    EXPECT_EQ(printed, 4);
    EXPECT_EQ(prints.PixelCount(), 300u);
}

}  // namespace
