/*
 * Checks the smaller fittings of the shop: price labels, the dashed outlines of furniture, the
 * open sign and a door that answers to a key. Labels, sign and door are driven by a price, a
 * click, an event or a key press, and read again after some frames have passed. The other two
 * tests are geometry alone: one asks which labels can be read from a camera, the other measures
 * the outlines in world space.
 */
#include "engine/physics/Walker.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/frame/Events.h"
#include "game/shop/DashedLine.h"
#include "game/shop/Door.h"
#include "game/shop/InteractableOpenCloseSign.h"
#include "game/shop/InteractablePriceTag.h"
#include "game/shop/PriceTagUISpawner.h"
#include "game/shop/UI_PriceTag.h"
#include "tests/support/ShopFloorTest.h"

namespace {

using FittingsTest = ShopFloorTest;

TEST_F(FittingsTest, ALabelFollowsItsOwnPriceOnly) {
    Shelf& shelf = Place(EObjectType::Shelf);
    shelf.LoadItemCompartment({{EItemType::BasicCardPack, 6}});
    UI_PriceTag& label = *shelf.GetItemCompartmentList()[0]->m_InteractablePriceTagList[0]->GetPriceTagUI();
    // No price has been set for the packs yet, so the label shows a dash and its warning.
    EXPECT_EQ(label.m_PriceText->Text(), "-");
    EXPECT_TRUE(label.m_PriceZeroWarningIndicator->IsActive());
    CPlayerData::SetItemPrice(EItemType::BasicCardPack, 4.5f);
    // Set last on purpose: a label that took each price change for its own would now read 9.00.
    CPlayerData::SetItemPrice(EItemType::Deodorant, 9);
    Step();
    EXPECT_EQ(label.m_PriceText->Text(), "4.50");
    EXPECT_FALSE(label.m_PriceZeroWarningIndicator->IsActive());

    using enum ECardExpansionType;
    UI_PriceTag& ticket = *PriceTagUISpawner::SpawnPriceTagCardWorldUIGrp(shelf.m_Shelf_WorldUIGrp, &shelf.GetNode());
    ticket.SetCardData(CPlayerData::GetCardData(2, Ghost, true));
    // The price that counts comes first, and three near misses follow. Each differs from the
    // ticket's card in one part only, be it the flag, the expansion or the index, so a looser
    // comparison would end on 8, 9 or 10.
    CPlayerData::SetCardPrice(CPlayerData::GetCardData(2, Ghost, true), 7);
    CPlayerData::SetCardPrice(CPlayerData::GetCardData(2, Ghost, false), 8);
    CPlayerData::SetCardPrice(CPlayerData::GetCardData(2, Destiny, true), 9);
    CPlayerData::SetCardPrice(CPlayerData::GetCardData(3, Ghost, true), 10);
    Step();
    EXPECT_EQ(ticket.m_PriceText->Text(), "7.00");
}

TEST_F(FittingsTest, OnlyLabelsThatCanBeReadAreDrawn) {
    // The camera stands at the origin and looks along z. A label stops being readable just beyond
    // 6 units, and somewhere between a turn of 105 and 115 degrees. The one at (3, 0, 1) is about
    // 72 degrees off the line of sight and is left out, while one only 0.9 units away is kept
    // although it lies straight to the side.
    const struct {
        Vec3 position;
        float yaw;
        bool isReadable;
    } cases[] = {{{0, 0, 6}, 0, true},    {{0, 0, 6.01f}, 0, false}, {{0, 0, 3}, 105, true},
                 {{0, 0, 3}, 115, false}, {{3, 0, 1}, 0, false},     {{0.9f, 0, 0}, 90, true}};
    const Node& camera = Node::Create("Camera");
    Node& widget = Node::Create("Widget");
    for (const auto& [position, yaw, isReadable] : cases) {
        widget.SetPose(position, Yaw(yaw));
        EXPECT_EQ(PriceTagUISpawner::Find()->IsReadable(widget, camera, Vec3(0)), isReadable)
            << position.z << ", " << yaw;
    }
}

TEST_F(FittingsTest, EveryPlacementOutlineIsATenthOfAMetreWideAndDashedAlongItsLength) {
    const auto& outlines = ShelfManager::Find()->m_DashedLineList;
    // With an empty list the loop would pass without having checked anything.
    ASSERT_FALSE(outlines.empty());
    for (const DashedLine* outline : outlines) {
        const Vec3 size = outline->GetNode().WorldScale();
        const struct {
            const MeshRenderer* side;
            float length;
        } sides[] = {{outline->m_RendererHorizontal1, size.x},
                     {outline->m_RendererHorizontal2, size.x},
                     {outline->m_RendererVertical1, size.z},
                     {outline->m_RendererVertical2, size.z}};
        for (const auto& [side, length] : sides) {
            const Node& node = side->GetNode();
            // A side is one unit long in its own space, from -0.5 to 0.5. Taking both ends to
            // world space includes the scale of its parents, so these are the true width, along
            // local z, and length, along local x.
            EXPECT_NEAR(Distance(node.ToWorld({0, 0, -0.5f}), node.ToWorld({0, 0, 0.5f})), 0.1f, 1e-4f);
            EXPECT_NEAR(Distance(node.ToWorld({-0.5f, 0, 0}), node.ToWorld({0.5f, 0, 0})), length, 1e-3f);
            // The texture repeats in proportion to the length, so dashes keep their size: a side
            // of 2 units gets twice the repeats of a side of 1.
            EXPECT_FLOAT_EQ(side->materials.at(0)->uv.bottomRight.x, outline->m_TilingAmount * length);
        }
    }
}

TEST_F(FittingsTest, TheSignWaitsForTheFirstTasksIgnoresClicksWhileItTurnsAndClosesEachMorning) {
    {
        const BuildScope scope;
        scenes::BuildDoorFittings(Node::Create("Door"));
    }
    auto& sign = *FindComponent<InteractableOpenCloseSign>();
    CPlayerData::m_TutorialIndex = 4;
    sign.OnMouseButtonUp();
    EXPECT_FALSE(CPlayerData::m_IsShopOpen);

    // The first day being over is enough to release the sign, though the tutorial index is still
    // 4.
    CPlayerData::m_CurrentDay = 1;
    sign.OnMouseButtonUp();
    StepSeconds(1);
    // Comes while the sign is still turning and must be ignored. If it counted, it would close the
    // shop again.
    sign.OnMouseButtonUp();
    EXPECT_TRUE(CPlayerData::m_IsShopOpen && CPlayerData::m_IsShopOnceOpen && sign.m_OpenShopMesh->IsActive());

    CEventManager::QueueEvent(CEventPlayer_OnDayStarted());
    Step();
    EXPECT_FALSE(CPlayerData::m_IsShopOpen || CPlayerData::m_IsShopOnceOpen || sign.m_OpenShopMesh->IsActive());
}

TEST_F(FittingsTest, ADoorAnswersItsKeyOnlyWhileThePlayerStandsAtIt) {
    Node& node = WorldRoot().AddChild("Door", {20, 1, 20}, Yaw(300));
    node.Add<BoxCollider>(Vec3(2)).SetTrigger();
    Door& door = node.Add<Door>();
    door.txt = Widget::Create<Label>(node, "Hint");
    const auto pressAndWait = [] {
        InputFeed::Key(KeyCode::E, true);
        InputFeed::Key(KeyCode::E, false);
        StepSeconds(4);
    };
    // The player is not at the door yet, so the key must do nothing.
    pressAndWait();
    EXPECT_FALSE(door.open);

    InteractionPlayerController::SetPlayerPos({20, 0, 20});
    // Gives the trigger a few frames to notice the player before the key goes down.
    Step(4);
    pressAndWait();
    EXPECT_EQ(door.txt->Text(), "Close E");
    // The door starts at 300 degrees and swings by 90. The resulting 390 is read back as 30, and
    // half a degree is allowed for the end of the swing.
    EXPECT_NEAR(EulerAngles(node.Rotation()).y, 30, 0.5f);
}

}  // namespace
