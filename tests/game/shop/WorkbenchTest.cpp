/*
 * Drives the workbench through its screen, which turns a hundred spare cards into one bulk box.
 * The tests set card counts, prices and saved settings in CPlayerData, click the bench to open the
 * screen, start a bundle and then look at what was taken and what the player holds. Cards are
 * taken at the start and the task runs for about five seconds, so the timing of the checks
 * matters.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Walker.h"
#include "game/cards/CardRaritySelectScreen.h"
#include "game/persistence/InventoryBase.h"
#include "game/shop/InteractableWorkbench.h"
#include "game/shop/WorkbenchUIScreen.h"
#include "tests/support/CardFloorTest.h"

namespace {

using enum ECardExpansionType;

class WorkbenchTest : public CardFloorTest {
protected:
    // Sets the count outright rather than adding to it, and sets the price that the bench compares
    // with its limit.
    static void Own(int index, int amount, float price = 0.1f, ECardExpansionType set = Dedazive) {
        CPlayerData::SetCard(Card(index, set), amount);
        CPlayerData::SetCardGeneratedMarketPrice(index, set, false, price);
    }

    static int Owned(int index, ECardExpansionType set = Dedazive) {
        return CPlayerData::GetCardAmount(Card(index, set));
    }

    // The rarity's numeric value doubles as the index of its button.
    void PickRarity(ERarity rarity) {
        m_Screen.OnPressChangeRarityButton();
        CardRaritySelectScreen::Find()->OnPressButton(int(rarity));
        Step(2);
    }

    void ExpectTooFew() {
        ExpectRefused(Refusal::NotEnoughCardForBundle, [&] { m_Screen.OpenBundleCardScreen(); });
    }

    // Must stay declared before m_Bench: members are initialized in order, and the count has to be
    // read before the bench is placed.
    const int m_FreeFacesAtStart = FreeFaces();
    InteractableWorkbench& m_Bench = Place<InteractableWorkbench>(EObjectType::Workbench);
    WorkbenchUIScreen& m_Screen = *WorkbenchUIScreen::Find();
};

TEST_F(WorkbenchTest, ItTakesExactlyAHundredCheapSpareCardsOrNone) {
    // Four of each card are kept back, so 64, 43 and 4 give 60 + 39 + 0 = 99, one short. The 500
    // cards at 0.6 are over the price limit and do not count.
    Own(0, 64);
    Own(12, 43);
    Own(24, 4);
    Own(36, 500, 0.6f);
    m_Bench.OnMouseButtonUp();
    ExpectTooFew();
    EXPECT_EQ(Owned(0), 64);

    // One more card makes 60 + 40 = 100, so the bundle goes through and each cheap card is left at
    // 4.
    Own(12, 44);
    m_Screen.OpenBundleCardScreen();
    EXPECT_EQ((std::vector{Owned(0), Owned(12), Owned(24), Owned(36)}), (std::vector{4, 4, 4, 500}));

    // Nothing interrupts the task.
    Own(0, 200);
    m_Screen.OpenBundleCardScreen();
    m_Screen.CloseScreen(true);
    StepSeconds(4.9f);
    EXPECT_TRUE(m_Screen.m_ScreenGrp->IsActive());
    StepSeconds(0.2f);
    EXPECT_FALSE(m_Screen.m_ScreenGrp->IsActive());
    EXPECT_EQ(Owned(0), 200);
    EXPECT_EQ(CPlayerData::m_HoldItemTypeList, std::vector{EItemType::BulkBox_DedaziveBase});
}

TEST_F(WorkbenchTest, TheRarityFilterHoldsUntilAnyIsPickedAndBackingOutDoesNotRestoreIt) {
    // Card 0 is the only card given here, so a Legendary filter must exclude it for the refusal to
    // mean anything.
    ASSERT_NE(InventoryBase::GetMonsterData(Card(0).monsterType)->Rarity, ERarity::Legendary);
    Own(0, 200);
    m_Bench.OnMouseButtonUp();
    PickRarity(ERarity::Legendary);
    ExpectTooFew();

    // Picking None lifts the filter but leaves the saved limit at Legendary. The bundle below
    // still goes through, so backing out did not bring that limit back into use.
    PickRarity(ERarity::None);
    EXPECT_EQ(CPlayerData::m_WorkbenchRarityLimit, ERarity::Legendary);
    m_Screen.OnPressChangeRarityButton();
    CardRaritySelectScreen::Find()->OnPressBackButton();
    Step(2);
    m_Screen.OpenBundleCardScreen();
    EXPECT_EQ(Owned(0), 100);
}

TEST_F(WorkbenchTest, SavedSettingsAreShownAndUsedUnlessOutOfRange) {
    // The settings are stored before the bench is clicked. Destiny is kept, while -500 and 9000
    // are out of range and give way to 4 and 0.5.
    CPlayerData::m_WorkbenchCardExpansionType = Destiny;
    CPlayerData::m_WorkbenchMinimumCardLimit = -500;
    CPlayerData::m_WorkbenchPriceLimit = 9000;
    m_Bench.OnMouseButtonUp();
    EXPECT_EQ(m_Screen.m_CardExpansionText->Text(), InventoryBase::GetCardExpansionName(Destiny));
    EXPECT_EQ(m_Screen.m_MinimumCardText->Text(), "4");
    EXPECT_EQ(m_Screen.m_PriceLimitText->Text(), GameInstance::GetPriceString(0.5f));

    Own(0, 1'000'000, 0.1f, Destiny);
    m_Screen.OpenBundleCardScreen();
    StepSeconds(1.5f);
    const auto isShown = [](ClipPlayer* flight) { return flight->GetNode().IsActive(); };
    // Card 0 alone can supply the whole bundle, so a single visit to it leaves one flight showing.
    EXPECT_EQ(std::ranges::count_if(m_Bench.m_CardEnterBoxAnimList, isShown), 1) << "one visit filled the box";
    StepSeconds(4);
    EXPECT_EQ(CPlayerData::m_HoldItemTypeList, std::vector{EItemType::BulkBox_DedaziveDestiny});
}

TEST_F(WorkbenchTest, ABenchThatFacesAWallDoesNotLeaveThePlayerBehindIt) {
    const auto placeAfterUse = [&](Vec3 bench) {
        m_Bench.GetNode().SetPose(bench, Yaw(90));
        Player().SetPlayerPos({-2, 0, 9});
        m_Bench.OnMouseButtonUp();
        Step(5);
        m_Screen.CloseScreen(true);
        Step(5);
        return Player().m_WalkerCtrl->Position().x;
    };
    // Using the bench moves the player 0.95 towards -x. From a bench at -3.6 that would be -4.55,
    // behind the wall, so the player stays at -2 instead.
    EXPECT_NEAR(placeAfterUse({0, 0, 9}), -0.95f, 0.01f);
    EXPECT_NEAR(placeAfterUse({-3.6f, 0, 9}), -2, 0.01f);
}

TEST_F(WorkbenchTest, ASoldBenchGivesItsFacesBack) {
    m_Bench.OnDestroyed();
    Step();
    EXPECT_EQ(FreeFaces(), m_FreeFacesAtStart);
}

}  // namespace
