/*
 * Checks the card code on a built shop floor: what one face displays, when a 3D card's face is
 * hidden and reused, and how the expansion picker, pack opening, album and decorations behave as
 * time passes. The fixture builds the shared card scenery for each test; those that need pack
 * opening or the album build these themselves before they ask for the instances. Tests then
 * trigger something, advance the world with Step or StepSeconds, and read the components' state.
 * The last two tests need no scene and drive a CardPrints cache directly, one of them with a clock
 * moved by hand.
 */
#include "game/cards/CardUI.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/TextureBudget.h"
#include "engine/ui/Label.h"
#include "game/cards/BinderPageGrp.h"
#include "game/cards/Card3dUIGroup.h"
#include "game/cards/Card3dUISpawner.h"
#include "game/cards/CardDecorations.h"
#include "game/cards/CardExpansionSelectScreen.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/CardPrints.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/cards/CollectionBinderUI.h"
#include "game/cards/InteractableCard3d.h"
#include "game/persistence/InventoryBase.h"
#include "scenes/screens/CardPickers.h"
#include "scenes/shop/Album.h"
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
        // The scope covers all three builders. Tests that build more open a short scope of their
        // own and close it before using what was built.
        const BuildScope scope;
        scenes::BuildCardArt(Node::Create("Managers"));
        scenes::BuildCardPool(root);
        scenes::BuildCardPickers(root);
    }

    // Default member initializers run before the constructor body, so the node already exists when
    // the builders above receive it.
    Node& root = Node::Create("Cards");
};

// One face is reused for every row, so the order matters: a row that expects an empty edition
// after "EX" or "1st Edition" also proves that the earlier text was cleared. The numbers depend on
// border and foil as well as on the monster: monster 1 is 001 as Base, 002 as FirstEdition and 011
// as a foil EX.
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
        // Glitter is expected for foils, and for the Special layout even though that row's card is
        // not a foil.
        EXPECT_EQ(face.GetGlitter(glitter), card.isFoil || layout == Layout::Special) << number;
    }

    // The same plain card gave Layout::Normal in the loop, so the FullArt result can only come
    // from the nested mark.
    face.MarkAsNestedFullArt(true);
    face.SetCardUI(cases[0].card);
    EXPECT_EQ(face.GetFace().m_Layout, Layout::FullArt);
    face.SetAncientArtifactCardUI(EMonsterType::PiggyA);
    EXPECT_EQ(face.GetFace().m_Layout, Layout::AncientArtifact);
    EXPECT_TRUE(face.GetPicture(100));
}

// Places foil cards around the player's eye and checks which faces stay active, then destroys a
// hidden card and checks that the next card gets the same face in a fresh state.
TEST_F(CardUITest, FacesAreCulledByPlaceAndComeBackFromThePoolAsNew) {
    const Node& eye = Player().m_Cam->GetNode();
    const auto cardAt = [&](Vec3 position, float yaw) -> InteractableCard3d& {
        auto& card = InteractableCard3d::Create({.monsterType = EMonsterType::PiggyA, .isFoil = true}, eye);
        // The pose is given in the eye's space, so z is the distance ahead and the cases hold
        // wherever the player stands or looks. The two steps that follow let the culling see the
        // new pose.
        card.GetNode().SetPose(eye.ToWorld(position), eye.Rotation() * Yaw(yaw));
        Step(2);
        return card;
    };
    const auto isShown = [](const InteractableCard3d& card) { return card.m_Card3dUI->m_CardUIAnimGrp->IsActive(); };
    EXPECT_GT(cardAt({0, -0.5f, 1}, 0).m_Card3dUI->m_CardUI->GetSheen(), 0);
    // Straight ahead at 5 is shown. The two cards after it are nearer but hidden, one because it
    // is turned by 180 degrees and the other because it lies far to the side, 5 across for 1
    // ahead.
    EXPECT_TRUE(isShown(cardAt({0, 0, 5}, 0)));
    EXPECT_FALSE(isShown(cardAt({0, 0, 2}, 180)));
    EXPECT_FALSE(isShown(cardAt({5, 0, 1}, 0)));

    InteractableCard3d& distant = cardAt({0, 0, 10}, 0);
    // Keeps hold of the face itself, so that it can still be compared after the card that used it
    // is gone.
    const Ref<Card3dUIGroup> face = distant.m_Card3dUI;
    EXPECT_FALSE(isShown(distant));
    EXPECT_EQ(face->m_CardUI->GetSheen(), 0);
    distant.OnDestroyed();
    Step();
    const InteractableCard3d& next = InteractableCard3d::Create({.monsterType = EMonsterType::PiggyB}, eye);
    // The face must be the very object the distant card gave back. No step has run since Create,
    // so it has to be active at once, without the hidden state its last user left on it.
    EXPECT_EQ(next.m_Card3dUI.Get(), face.Get());
    EXPECT_TRUE(isShown(next));

    // Without a player there is nothing to cull against.
    Player().GetNode().Destroy();
    // No expectation follows: the cards made above only have to get through three frames once the
    // player's node has been destroyed.
    Step(3);
}

TEST_F(CardUITest, BackingOutOfAPickerLeavesNoSecondHighlight) {
    CardExpansionSelectScreen::OpenScreen(Ghost);
    CardExpansionSelectScreen::Instance()->OnPressBackButton();
    CardExpansionSelectScreen::OpenScreen(Destiny);
    // The counter is compared before it goes up, so the label at Destiny's index must be coloured
    // and all others white. A highlight left behind by the Ghost visit would fail here.
    for (int i = 0; const Label* label : CardExpansionSelectScreen::Instance()->m_BtnHighlightList)
        EXPECT_EQ(label->GetColor() != kWhite, i++ == int(Destiny));
}

// With two monsters to draw from, the pack deals two cards, and the opening has to reach Done
// without waiting for the places that stay empty.
TEST_F(CardUITest, APackOfFewerThanSevenCardsIsRevealedToItsEnd) {
    auto& monsters = InventoryBase::Monsters().m_ShownMonsterList;
    // The list is shared content held by reference, so the last line puts it back. The checks
    // between use EXPECT, which carries on after a failure, so that line is still reached.
    const auto wholeSet = std::exchange(monsters, {EMonsterType::PiggyA, EMonsterType::PiggyB});
    {
        const BuildScope scope;
        scenes::BuildPackOpening(root);
    }
    // Lets the opening move from card to card by itself, since this test presses nothing.
    CGameManager::Instance()->m_OpenPacAutoNextCard = true;
    CardOpeningSequence& opening = *CardOpeningSequence::Instance();
    opening.OpenScreen(ECollectionPackType::BasicCardPack);
    StepSeconds(10);
    EXPECT_EQ(opening.GetState(), EPackOpeningState::Done);
    EXPECT_EQ(std::ranges::count_if(opening.m_Card3dUIList, [](auto& card) { return card->GetNode().IsActive(); }), 2);
    monsters = wholeSet;
}

TEST_F(CardUITest, FinishingDuringACelebrationLeavesNothingToFireLater) {
    {
        const BuildScope scope;
        scenes::BuildPackOpening(root);
    }
    CGameManager::Instance()->m_OpenPacAutoNextCard = true;
    CardOpeningSequence& opening = *CardOpeningSequence::Instance();
    // With the threshold at zero the test need not depend on a costly card being drawn to see a
    // celebration.
    opening.m_HighValueCardThreshold = 0;
    opening.OpenScreen(ECollectionPackType::BasicCardPack);
    // The loop is bounded, so an opening that never celebrates ends in the ASSERT below instead of
    // hanging the run.
    for (int frame = 0; frame < 600 && opening.GetState() != EPackOpeningState::Celebrating; ++frame) Step();
    ASSERT_EQ(opening.GetState(), EPackOpeningState::Celebrating);
    opening.OnPressFinishGetCard();
    // Two seconds give any delayed step of the interrupted celebration time to fire. If one did,
    // it would move the state away from Finishing.
    StepSeconds(2);
    EXPECT_EQ(opening.GetState(), EPackOpeningState::Finishing);
}

TEST_F(CardUITest, TheAlbumFillsAPageByMonsterAndOffersTheSetsAlone) {
    {
        const BuildScope scope;
        scenes::BuildPackOpening(root);
        scenes::BuildAlbum(root);
    }
    CollectionBinderFlipAnimCtrl& album = *Player().m_CollectionBinderFlipAnimCtrl;
    // Index 19 is written as 12 + 7 because a page covers twelve entries. Pages count from one, so
    // page 2 starts at entry 12 and this card belongs in pocket 7.
    const CardData owned = CPlayerData::GetCardData(12 + 7, Dedazive, false);
    CPlayerData::AddCard(owned, 3);
    BinderPageGrp& page = *album.m_BinderPageGrpList.front();
    page.SetCard(2, Dedazive, false);
    // Only the owned card's pocket may be active; the entries the player has none of leave theirs
    // off.
    for (int i = 0; const Card3dUIGroup* pocket : page.m_CardList) EXPECT_EQ(pocket->GetNode().IsActive(), i++ == 7);
    EXPECT_EQ(page.m_CardList[7]->m_CardCountText->Text(), "X 3");

    album.StartShowCardAlbum(&root);
    StepSeconds(1.5f);
    // The same call opens the menu and closes it again. The odd number of calls leaves it open,
    // which the choice of Ghost below needs in order to show that choosing closes it.
    for (const bool isOpen : {true, false, true}) {
        album.OpenExpansionSelectScreen();
        EXPECT_EQ(album.m_CollectionBinderUI->IsMenuOpen(), isOpen);
    }
    album.m_CollectionBinderUI->OnPressSwitchExpansion(int(Ghost));
    EXPECT_FALSE(album.m_CollectionBinderUI->IsMenuOpen());
    EXPECT_EQ(album.m_ExpansionType, Ghost);
}

TEST_F(CardUITest, AGlidingFaceHopsAndThenFollowsItsTarget) {
    Card3dUIGroup& face = *Card3dUISpawner::Instance()->GetCardUI();
    Node& target = root.AddChild("Target", {1, 0, 0});
    face.SmoothLerpToTransform(&target, &root);
    StepSeconds(0.3f);
    // The target lies at height 0, so a face above 0.05 on the way there is on the arc of its hop.
    EXPECT_GT(face.GetNode().Position().y, 0.05f);
    // Moving the target after the glide has begun shows that the face follows the node itself, not
    // the place where it stood at the start.
    target.SetPosition({0, 0, 2});
    StepSeconds(2);
    EXPECT_LT(Distance(face.GetNode().Position(), target.Position()), 0.001f);
}

// Covers three separate helpers in one scene: the pool that lends play cards, the component that
// deals a random card to each listed face, and the one that scrolls a glow texture.
TEST_F(CardUITest, DecorationsLendDealAndScroll) {
    PlayCard& playCard = root.AddChild("PlayCard").Add<PlayCard>();
    playCard.m_ParentRoot = playCard.GetNode();
    playCard.m_CardGrp = playCard.GetNode().AddChild("Cards");
    Card3dUIGroup& shown = scenes::BuildCardFace(root.AddChild("Shown"));
    const MaterialPtr glow = Material::Unlit();
    {
        const BuildScope scope;
        Node::Create("Pool").Add<PlayCardPool>().m_PlayCardPoolList = {playCard};
        root.Add<SetRandomCard>().m_CardList = {shown};
        auto& panner = root.Add<LegendCardGlowTexturePanner>();
        panner.m_Material1 = Material::Unlit();
        panner.m_Material2 = glow;
        panner.m_SpeedX2 = 3;
    }
    StepSeconds(1);
    EXPECT_TRUE(shown.m_CardUI->GetCardData().IsValid());
    // A speed of 3 over one second gives an offset of 3; the tolerance leaves room for the frame
    // steps.
    EXPECT_NEAR(glow->uv.topLeft.x, 3, 0.1f);

    PlayCardPool& pool = *PlayCardPool::Instance();
    // The pool holds one card, so a second request gets null until EndPlay hands the card back.
    EXPECT_EQ(pool.FindPlayCard(), &playCard);
    EXPECT_EQ(pool.FindPlayCard(), nullptr);
    // The card group is moved under another node first, so EndPlay has to bring it home as well as
    // free the card.
    playCard.ParentCardGrpToObj(&root);
    playCard.EndPlay();
    EXPECT_EQ(playCard.m_CardGrp->Parent(), &playCard.GetNode());
    EXPECT_EQ(pool.FindPlayCard(), &playCard);
}

// Each print is 10 by 10, or 100 pixels, so three fit into 300. Keys 1, 2 and 3 are printed, 1 is
// found again, and 4 pushes out 2, the one unused for longest. The final 1 and 3 are still there,
// which makes four prints. Dropping the oldest print instead would lose 1 and print it again.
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

// A print that takes longer than a frame's time for pictures is given out only once it is ready.
TEST(CardPrintsTest, GivesOutAPrintOnceItsPreparationIsDone) {
    TextureBudget::Clock::time_point now{};
    TextureBudget::SetClock([&] { return now; });
    CardPrints prints(1000);
    int steps = 0;
    const auto print = [&] {
        TexturePtr texture = Texture::Target(10, 10);
        texture->SetPreparation([&] {
            // Each step costs 4 ms on the hand-moved clock and the print needs five. It is missing
            // in two frames and ready in the third, which fits two steps a frame: 2, 2 and 1.
            now += std::chrono::milliseconds(4);
            return ++steps < 5 ? Progress::More : Progress::Done;
        });
        return texture;
    };
    std::vector<bool> given;
    for (int frame = 0; frame < 4; ++frame) {
        TextureBudget::BeginFrame(false);
        given.push_back(prints.Get(7, print) != nullptr);
        TextureBudget::EndFrame();
    }
    EXPECT_EQ(given, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(prints.Find(7));

    // A screenshot waits for it.
    TextureBudget::BeginFrame(true);
    EXPECT_TRUE(prints.Get(8, print));
    TextureBudget::EndFrame();
    // The clock function refers to a local variable, so it must be removed before the test
    // returns.
    TextureBudget::SetClock({});
}

}  // namespace
