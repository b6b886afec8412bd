/*
 * Runs the whole shop scene and checks the player's modes, view, hands and saved state. The
 * fixture starts the scene, waits for loading to end and frees the player; tests then feed keys
 * and mouse motion or call the controller directly, and step time for changes that take a while to
 * finish. Several tests turn on that delay: leaving a screen or flipping the album is not done at
 * once, and what happens in between matters. Saved hands, cards and coins are read from the static
 * CPlayerData.
 */
#include "engine/physics/Walker.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "game/cards/CardOpeningSequence.h"
#include "game/cards/CollectionBinderFlipAnimCtrl.h"
#include "game/cards/InteractableCard3d.h"
#include "game/cards/InteractableCardCompartment.h"
#include "game/frame/CGameManager.h"
#include "game/frame/DoLoading.h"
#include "game/frame/LoadingScreen.h"
#include "game/management/NotEnoughResourceTextPopup.h"
#include "game/persistence/CPlayerData.h"
#include "game/player/CameraController.h"
#include "game/player/CameraFOVControl.h"
#include "game/player/CenterDot.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractablePackagingBox_Shelf.h"
#include "game/shop/Item.h"
#include "game/shop/ItemSpawnManager.h"
#include "game/shop/Shelf.h"
#include "game/shop/ShelfManager.h"
#include "game/tutorial/IntroHandler.h"
#include "scenes/Scenes.h"
#include "tests/support/SceneTest.h"

namespace {

using Types = std::vector<EItemType>;

// The real shop of a new game, for what a player's input cannot reach or the driver cannot see.
class PlayerControllerTest : public SceneTest {
protected:
    PlayerControllerTest() {
        CGameManager::m_InitLoaded = false;
        IntroHandler::SetTutorialToComplete();  // a returning player, whose eye is not in the intro's flight
        scenes::Start(kShopScene);
        // The count bounds the wait, so a load that never ends leads to failed checks and not to a
        // hang.
        for (int i = 0; i < 1000 && (LoadingScreen::IsBusy() || DoLoading::Instance->IsShown()); ++i) Step();
        CPlayerData::m_TutorialIndex = 1;
        Player().ExitLockMoveMode();
        Step();
    }

    static InteractionPlayerController& Player() { return *InteractionPlayerController::Instance(); }

    // The key is down for one frame and up for two, so a tap always ends with the release handled.
    static void Tap(KeyCode key) {
        InputFeed::Key(key, true);
        Step();
        InputFeed::Key(key, false);
        Step(2);
    }

    // The newest item goes to the front of the hand: holding A and then B gives the order B, A.
    static void Hold(EItemType type) {
        Player().AddHoldItemToFront(ItemSpawnManager::GetItem(Player().m_HoldCardPackPosList.front(), type));
    }

    // The speed is large enough to finish the turn in this one call.
    static void Face(Vec3 point) { Player().m_CameraController->RotateTowardPosition(point, 1e6f); }
};

TEST_F(PlayerControllerTest, AScreenThatOpensAsAnotherClosesKeepsTheInput) {
    for (const auto open :
         {&InteractionPlayerController::EnterUIMode, &InteractionPlayerController::EnterLockMoveMode}) {
        Player().EnterUIMode();
        // Leaving a screen takes effect after a short delay. Whatever opens in that time must
        // cancel the pending exit, or 0.2 seconds later the player would walk about behind an open
        // screen.
        Player().ExitUIMode();
        (Player().*open)();
        StepSeconds(0.2f);
        EXPECT_TRUE(Player().IsInUIMode());
        EXPECT_FALSE(Window::IsPointerCaptured());
    }
    Player().ExitUIMode();
    Step();
    // One frame after the call the exit is still pending; a tenth of a second later it is done and
    // the pointer is captured again.
    EXPECT_TRUE(Player().IsInUIMode());
    StepSeconds(0.1f);
    EXPECT_FALSE(Player().IsInUIMode());
    EXPECT_TRUE(Window::IsPointerCaptured());
}

TEST_F(PlayerControllerTest, ThePointerStaysFreeAtTheCounterWhenAScreenCloses) {
    Player().OnEnterCashCounterMode(FindComponent<InteractableCashierCounter>());
    // The wait outlasts the delay of leaving a screen, so a capture that was merely late would
    // show. The pointer is captured only after the counter itself is left.
    Player().ExitUIMode();
    StepSeconds(0.2f);
    EXPECT_FALSE(Window::IsPointerCaptured());
    Player().OnExitCashCounterMode();
    Step();
    EXPECT_TRUE(Window::IsPointerCaptured());
}

TEST_F(PlayerControllerTest, ABodyThatLeavesTheWorldReturnsToTheSpawnPoint) {
    // One height is below the shop and one above it; both count as outside. The spawn point is
    // where the controller's own node stands, while the walker is the body that moves.
    for (const float height : {-3.0f, 9.0f}) {
        InteractionPlayerController::SetPlayerPos({1, height, 4});
        Step(2);
        EXPECT_LT(Distance(Player().m_WalkerCtrl->Position(), Player().GetNode().Position()), 0.05f);
    }
}

TEST_F(PlayerControllerTest, TheLookKeepsToItsPitchAndToTheAlbumsWindow) {
    CameraController& look = *Player().m_CameraController;
    // The motion is far larger than the allowed range, so the angle read back is the limit itself.
    InputFeed::MouseMotion({0, 5000});
    Step();
    EXPECT_EQ(look.GetCurrentXAngle(), -60);

    // Album mode keeps its own angles, apart from the normal pitch, with a separate limit on each
    // axis. Again the motion overshoots both.
    look.SetRotationAngles(30, 10);
    look.EnterViewCardAlbumMode();
    InputFeed::MouseMotion({5000, -5000});
    Step();
    EXPECT_FLOAT_EQ(look.GetViewCardDeltaAngleX(), 17.5f);
    EXPECT_FLOAT_EQ(look.GetViewCardDeltaAngleY(), 50.5f);
}

TEST_F(PlayerControllerTest, TheViewAndTheCrosshairFollowTheirSliders) {
    CGameManager& settings = *CGameManager::Instance();
    settings.m_CameraFOVSlider = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(Player().m_Cam->fieldOfView, 50);
    // What is held comes nearer as the view widens.
    EXPECT_FLOAT_EQ(Player().m_CameraFOVController->m_PosLocScalerGrp->LocalScale().z, 0.8f);

    // The scale equals the slider within 0.05 and 1: 0.01 is raised, 0.4 passes unchanged and 2 is
    // cut.
    for (const auto& [slider, scale] : {std::pair{0.01f, 0.05f}, {0.4f, 0.4f}, {2.0f, 1.0f}}) {
        settings.m_CenterDotSizeSlider = slider;
        CenterDot::Instance()->EvaluateDot();
        EXPECT_FLOAT_EQ(CenterDot::Instance()->m_DotImage->GetNode().LocalScale().x, scale) << slider;
    }
}

TEST_F(PlayerControllerTest, TurningLandsOnWholeStepsWithTiesToEven) {
    Shelf& shelf = *FindComponent<Shelf>();
    // The turn is added first and the sum rounded to a multiple of 15. 7.5 gives 22.5, or 1.5
    // steps, which rounds to 2 and 30 degrees; 22.5 gives 37.5, or 2.5 steps, which also rounds to
    // 2. Rounding halves up would give 45 there. 350 gives 365, which rounds to 360.
    for (const auto& [from, to] : {std::pair{7.5f, 30.0f}, {22.5f, 30.0f}, {41.0f, 60.0f}, {350.0f, 0.0f}}) {
        shelf.GetNode().SetRotation(Yaw(from));
        shelf.AddObjectRotation(15, 15);
        // Compared as a difference of angles, since 0 and 360 are the same heading.
        EXPECT_NEAR(DeltaAngle(EulerAngles(shelf.GetNode().Rotation()).y, to), 0, 0.01f) << from;
    }
}

TEST_F(PlayerControllerTest, ASaleNeedsAHeldBoxThatIsNotTheLastCounter) {
    const float money = CPlayerData::m_CoinAmount;
    // A Ref and not a plain reference, so that the end of the test can ask whether the shelf still
    // exists.
    const Ref<Shelf> shelf = FindComponent<Shelf>();
    shelf->BoxUpObject(true);
    // F lets go of the box, so the confirmation that follows finds nothing in hand to sell.
    Tap(KeyCode::F);
    Player().ConfirmSellFurniture();

    // This is the shop's only counter, so the sale is refused with a message even though its box
    // is held.
    FindComponent<InteractableCashierCounter>()->BoxUpObject(true);
    Player().ConfirmSellFurniture();
    Step(2);
    EXPECT_EQ(NotEnoughResourceTextPopup::Find()->m_CurrentNotEnoughResourceText,
              ENotEnoughResourceText::CantSellLastCashierCounter);
    Tap(KeyCode::F);

    // No shop sells this, so it has no price.
    shelf->m_ObjectType = EObjectType::Card3d;
    shelf->GetPackagingBoxShelf()->OnMouseButtonUp();
    Player().ConfirmSellFurniture();
    Step(2);

    EXPECT_TRUE(shelf);
    EXPECT_EQ(ShelfManager::GetCashierCounterCount(), 1);
    // Exact equality is right here, as none of the three attempts may touch the amount.
    EXPECT_EQ(CPlayerData::m_CoinAmount, money);
}

TEST_F(PlayerControllerTest, ACardSlotIsChosenOnlyIfTheAlbumOpens) {
    // The album's animation decides when it can open, so the test supplies one if the scene has
    // none.
    if (!Player().m_CollectionBinderFlipAnimCtrl) {
        Player().m_CollectionBinderFlipAnimCtrl = Node::Create("Album").Add<CollectionBinderFlipAnimCtrl>();
    }
    Node& slot = Node::Create("Slot");
    // Two units straight ahead of the camera, on the layer and with the trigger that let the view
    // ray find it.
    slot.SetPosition(Player().m_CameraController->GetNode().ToWorld({0, 0, 2}));
    slot.SetLayer("ItemCompartment");
    slot.Add<BoxCollider>().SetTrigger();
    slot.Add<InteractableCardCompartment>();

    Tap(KeyCode::C);
    // The second tap comes while the album is still opening and is ignored; otherwise it would
    // close the album again.
    Tap(KeyCode::C);
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::ViewAlbumState);
    StepSeconds(0.7f);
    Tap(KeyCode::C);
    Face(slot.Position());
    // The album is still closing, so the click cannot open it. The slot must not be remembered
    // either, or a later opening of the album would put a card there.
    Tap(KeyCode::MouseLeft);
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::DefaultState);
    EXPECT_FALSE(Player().IsPuttingCardOnDisplay());

    StepSeconds(0.7f);
    Tap(KeyCode::MouseLeft);
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::ViewAlbumState);
    EXPECT_TRUE(Player().IsPuttingCardOnDisplay());
}

TEST_F(PlayerControllerTest, TheCardFanLeansByHowManyCardsAreHeld) {
    const auto hold = [] {
        const Node& slot = *Player().m_HoldCardPosList.front();
        InteractionPlayerController::AddHoldCard(
            &InteractableCard3d::Create({.monsterType = EMonsterType::PiggyA}, slot));
    };
    // Waits for the lean to settle, then gives it as a signed angle, so that a hair under zero
    // does not read as nearly 360.
    const auto lean = [] {
        StepSeconds(1.5f);
        return DeltaAngle(0, EulerAngles(Player().m_HoldCardGrpRotation->LocalRotation()).z);
    };
    hold();
    Player().EnterHoldCardMode();
    EXPECT_NEAR(lean(), 0, 0.01f);
    hold();
    // The lean grows evenly from 0 with one card to 15 degrees with eight, that is 15 * (n - 1) /
    // 7; two cards give about 2.14.
    EXPECT_NEAR(lean(), 15.0f / 7, 0.01f);
    while (InteractionPlayerController::HasEnoughSlotToHoldCard()) hold();
    EXPECT_EQ(CPlayerData::m_HoldCardDataList.size(), 8);
    EXPECT_NEAR(lean(), 15, 0.01f);
    // Seven of eight cards go, and the one left stands upright again.
    for (int i = 0; i < 7; ++i) InteractionPlayerController::RemoveCurrentCard();
    EXPECT_NEAR(lean(), 0, 0.01f);
}

TEST_F(PlayerControllerTest, TheCanInUseStaysInTheSavedHandAndEmptiesAfterTheFirstPuff) {
    Hold(EItemType::Deodorant);
    Tap(KeyCode::R);
    EXPECT_EQ(Player().m_CurrentGameState, EGameState::HoldSprayState);
    // The can has moved from the hand into use, yet a save made now still has to contain it.
    EXPECT_EQ(CPlayerData::m_HoldItemTypeList, Types{EItemType::Deodorant});

    InputFeed::Key(KeyCode::T, true);
    StepSeconds(0.25f);
    // A quarter of a second costs nothing. After half a second two portions of 0.008 are gone,
    // which leaves 0.984.
    EXPECT_EQ(Player().m_CurrentHoldSprayItem->GetContentFill(), 1);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(Player().m_CurrentHoldSprayItem->GetContentFill(), 1 - 2 * 0.008f);
    InputFeed::Key(KeyCode::T, false);

    Tap(KeyCode::R);
    // Putting the can back must not list it twice, since it never left the saved hand.
    EXPECT_EQ(Player().GetHoldItemCount(), 1);
    EXPECT_EQ(CPlayerData::m_HoldItemTypeList, Types{EItemType::Deodorant});
}

TEST_F(PlayerControllerTest, AReadiedPackStaysInTheSavedHandUntilItIsTorn) {
    // Asks for the opening sequence before any pack is readied.
    CardOpeningSequence::Instance();
    Hold(EItemType::RareCardPack);
    Hold(EItemType::BasicCardPack);
    Tap(KeyCode::R);
    // The front pack, the basic one, has left the hand but is still saved ahead of the rare one.
    // Only tearing it removes it, so a save in between loses no pack.
    EXPECT_EQ(Player().GetHoldItemCount(), 1);
    // The extra parentheses are needed because braces do not protect a comma inside a macro
    // argument.
    EXPECT_EQ(CPlayerData::m_HoldItemTypeList, (Types{EItemType::BasicCardPack, EItemType::RareCardPack}));
    Player().OnCardPackTorn();
    EXPECT_EQ(CPlayerData::m_HoldItemTypeList, Types{EItemType::RareCardPack});
}

}  // namespace
