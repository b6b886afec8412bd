/*
 * Builds the checkout: counter, queue, camera, till, card terminal and the things that lie on the
 * top. Customers stand on the -z side and the cashier on the +z side. What the cashier handles is
 * therefore placed under nodes turned by 180 degrees, where the same coordinates read from the
 * cashier's point of view. The furniture frame must come first, because later steps look up its
 * footprint, its cut and its model. The cashier's spot must exist before the hint is placed over
 * it.
 */
#include "scenes/templates/CashCounter.h"

#include "art/Logo.h"
#include "art/Mascots.h"
#include "art/Money.h"
#include "art/furniture/Checkout.h"
#include "engine/anim/CameraRig.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavCut.h"
#include "engine/ui/Kit.h"
#include "game/shop/InteractableCashierCounter.h"
#include "scenes/templates/FurnitureFrame.h"
#include "scenes/templates/Marker.h"
#include "scenes/templates/Money.h"

namespace scenes {
namespace {

using Counter = InteractableCashierCounter;

constexpr int kLongestQueue = 10;
constexpr float kStandOff = 0.75f;
constexpr float kCashierRoom = 0.85f;
constexpr float kTop = art::kCounterSize.y;
// Measured in the till's turned frame, so -z here means towards the cashier.
constexpr Vec3 kDrawerOut{0, 0, -art::kDrawerTravel};

// From here the customer's face, the goods, the screen and the open drawer are all in view.
constexpr Vec3 kEye{0.46f, 1.72f, -1.17f};
constexpr float kEyePitch = 25;
constexpr float kFieldOfView = 60;

// The cashier's place, and the camera in it, must not end up in a wall. Paths keep out of it only while it is manned.
void ReserveCashierRoom(Counter& counter) {
    // The footprint grows on the cashier's side alone: it gets deeper by kCashierRoom, and its
    // centre moves by half of that.
    const float depth = art::kCounterSize.z + kCashierRoom;
    Node& footprint = *counter.m_MoveStateValidArea;
    footprint.SetLocalPosition({0, 0, kCashierRoom / 2});
    footprint.SetLocalScale({art::kCounterSize.x, footprint.LocalScale().y, depth});
    // Keeps the cut on the counter itself by undoing the stretch and the shift. The box is in
    // fractions of the footprint: with a counter 0.85 deep, depth is 1.7, so the size becomes 0.5
    // and the offset -0.25, which is 0.425 back.
    counter.m_NavMeshCut->Get<NavCut>()->SetBox({1, 1, art::kCounterSize.z / depth}, {0, 0, -kCashierRoom / 2 / depth});

    counter.m_LockPlayerPos = counter.GetNode().AddChild("CashierSpot", {-0.1f, 0, kStandOff}, Yaw(180));
    counter.m_NavMeshCutWhenManned = counter.m_LockPlayerPos->AddChild("CashierCut");
    counter.m_NavMeshCutWhenManned->Add<NavCut>(Vec3(0.6f, 2, 0.5f));
    // Off at first, as nobody mans a new counter.
    counter.m_NavMeshCutWhenManned->SetActive(false);
}

void AddQueue(Counter& counter) {
    Node& queue = counter.GetNode().AddChild("Queue");
    counter.m_QueueStartPos = queue.AddChild("PayingSpot", {0, 0, -kStandOff});
    // The markers are made up front, hidden and without a position of their own. Their number
    // bounds the queue's list.
    for (int i = 0; i < kLongestQueue; ++i) {
        Node& marker = queue.AddChild("QueueMarker");
        marker.SetActive(false);
        counter.m_QueueTransformList.push_back(marker);
    }
}

void AddAnchors(Counter& counter, Node& cashier) {
    // Pitched, so that goods tip onto their backs and show their print.
    counter.m_CustomerPlaceItemPos = cashier.AddChild("GoodsSpot", {-0.01f, kTop + 0.06f, -0.09f}, Euler(48, 0, 0));
    counter.m_ScannedItemLerpPos = cashier.AddChild("ScannedSpot", {-0.52f, kTop + 0.17f, -0.12f});
    counter.m_ScannedItemLerpPos->SetLocalScale(0.6f);
    counter.m_PlaceMoneyLocation = cashier.AddChild("NoteSpot", {-0.12f, kTop + 0.004f, -0.06f}, Yaw(90));
    counter.m_PlaceCoinLocation = cashier.AddChild("CoinSpot", {-0.2f, kTop + 0.003f, -0.23f});
    counter.m_CounterScreenFollowLoc = cashier.AddChild("ScreenAnchor", art::kTillPosition);

    Node& eye = cashier.AddChild("CounterCamera", kEye, Euler(kEyePitch, 0, 0));
    eye.Add<::VirtualCamera>(kFieldOfView);
    eye.SetActive(false);
    // The camera's node doubles as the rotation for card payment. The raised terminal's target is
    // its child, so it keeps its place in the view.
    counter.VirtualCamera = eye;
    counter.m_CreditCardPlayerLookRot = eye;
    counter.m_CreditCardMachineTargetPos = eye.AddChild("RaisedTerminal", {-0.145f, -0.075f, 0.47f});
}

void AddDrawer(Counter& counter, Node& props) {
    Node& till = props.AddChild("Till", art::kTillPosition);
    // The money slots go onto the drawer's node, so that they slide with it. The clips below move
    // the child called "Drawer", so the name must match theirs.
    AddMoneySlots(counter, art::AddModel(till, "Drawer", art::TillDrawer()));
    counter.m_OpenCloseDrawerAnim =
        till.Add<ClipPlayer>()
            .Add(OpenDrawerClip())
            .Add(Clip("CashRegisterCloseDrawer", 0.2f).Position("Drawer", {{0, kDrawerOut}, {0.2f, {}, Ease::InQuad}}));
}

void AddTerminal(Counter& counter, Node& props) {
    Node& terminal =
        art::AddModel(props, "Terminal", art::CardTerminal(), art::kTerminalPosition, art::kTerminalAngles);
    counter.m_CreditCardMachineModel = terminal;
    counter.m_CreditCardScreenFollowLoc = terminal.AddChild("KeypadAnchor", {0, 0, -art::kTerminalSize.z / 2 - 0.001f});
    // A child of the terminal, so that the card goes along when the terminal is raised.
    counter.m_CreditCardModel =
        art::AddModel(terminal, "InsertedCard", art::BankCard(), {0, -art::kTerminalSize.y / 2, 0}, {0, 0, -90});
    counter.m_CreditCardModel->SetActive(false);
}

// A show card for the shop's own packs. It stands where the bag does, whenever the bag is away.
Node& AddTableAd(Node& props) {
    // Drawn once and kept under its key, so further counters reuse the picture.
    const Sprite print = art::CachedTexture("TableAd", [] {
        art::Svg svg(220, 280);
        svg.Rect(0, 0, 220, 280, art::kPaper, 14).Rect(9, 9, 202, 262, svg.Linear(art::kTeal, art::kPlum), 8);
        art::DrawMascot(svg.Push(110, 176, 0, 0.8f), art::Mascot::Fire);
        svg.Pop();
        art::DrawLogo(svg.Push(14, 10, 0, 0.3f));
        svg.Pop();
        return svg;
    });
    Node& stand = props.AddChild("TableAd", {-0.52f, kTop, -0.12f}, Euler(18, -35, 0));
    Canvas& card = kit::WorldCanvas(stand, "Card", {220, 280}, 0.0007f);
    // Raised by half its height, 280 * 0.0007 / 2 = 0.098, so that the card's lower edge meets the
    // top of the counter.
    card.GetNode().SetLocalPosition({0, 0.098f, 0});
    card.lit = card.twoSided = true;
    kit::Picture(card, print, {}).Fill();
    stand.SetActive(false);
    return stand;
}

}  // namespace

Clip OpenDrawerClip() {
    // OutBack carries the drawer slightly past its end before it settles. The clip works on
    // whichever node plays it, given a child called "Drawer".
    return Clip("CashRegisterOpenDrawer", 0.35f).Position("Drawer", {{0, {}}, {0.35f, kDrawerOut, Ease::OutBack}});
}

InteractableObject& BuildCashCounter(Node& node, EObjectType type) {
    auto& counter = node.Add<Counter>();
    AddFurnitureFrame(counter, type, art::CashCounter(), art::kCounterSize, Snap::Never);
    counter.m_IsGenericObject = true;
    counter.m_GameActionInputDisplayList.push_back(EGameAction::StartCounter);
    ReserveCashierRoom(counter);
    AddQueue(counter);
    // Over the cashier's place, where clicking the counter puts the player.
    counter.hud = AddMarker(node, "CounterHint", counter.m_LockPlayerPos->LocalPosition() + Vec3(0, kTop + 0.45f, 0));
    AddAnchors(counter, node.AddChild("CashierFrame", {}, Yaw(180)));

    // Under the model rather than beside it, so that the props follow whatever moves the model.
    // The half turn matches that of CashierFrame, so positions in both can be compared directly.
    Node& props = node.Find("Model")->AddChild("Props", {}, Yaw(180));
    AddDrawer(counter, props);
    AddTerminal(counter, props);
    counter.m_ScanItemPlasticBag = art::AddModel(props, "Bag", art::CounterBag(), {-0.52f, kTop, -0.12f}, {0, -14, 0});
    counter.m_ScanItemPlasticBag->SetActive(false);
    counter.TableAd = AddTableAd(props);
    return counter;
}

}  // namespace scenes
