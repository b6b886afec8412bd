/*
 * Builds the cash counter with its till, and as separate models the drawer, the card terminal and
 * a paper bag. The cabinet and till are drawn in the cashier's frame, and CashCounter turns them
 * round as a whole. The slot functions and TillDrawer share the same pitch and floor height, so
 * that money placed by slot lies between the drawer's walls. The models are built once and cached.
 */
#include "art/furniture/Checkout.h"

#include "art/Money.h"

namespace art {
namespace {

constexpr float kSlotPitch = 0.116f;
// The top of the tray in TillDrawer and the height at which DrawerSlotPosition puts money; both
// must change together.
constexpr float kDrawerFloor = 0.014f;

void AddCabinet(MeshBuilder& b) {
    b.Box({0, 0.04f, 0}, {1.86f, 0.08f, 0.64f}, kInk);
    b.Box({0, 0.51f, 0}, {1.92f, 0.86f, 0.7f}, kTeal, 0.015f);
    for (const float x : {-0.62f, 0.f, 0.62f}) {
        // The customer's side, at +z, gets the bright panels; the doors and handles at -z are the
        // cashier's.
        b.Box({x, 0.5f, 0.352f}, {0.54f, 0.68f, 0.012f}, x == 0 ? kPaper : Lighter(kTeal, 0.22f));
        b.Box({x, 0.5f, -0.352f}, {0.58f, 0.76f, 0.012f}, kBirch);
        b.Box({x - 0.22f, 0.68f, -0.366f}, {0.02f, 0.14f, 0.016f}, kSlate);
    }
    b.Extrude({0, 0.52f, 0.362f}, StarOutline(0.19f, 0.09f), 0.014f, kGold);
    // Shading comes before the worktop is added, so that the top keeps its full colour.
    b.ShadeByHeight(0, 0.6f);
    b.Box({0, 0.925f, 0}, {1.95f, 0.04f, 0.74f}, kCoral);
    // Its upper face is at 0.97 + 0.03 = 1, the height on which the till, the mat and the
    // terminal's stand are set.
    b.Box({0, 0.97f, 0}, {kCounterSize.x, 0.06f, kCounterSize.z}, kOak, 0.015f);
    // The mat that goods and change are laid on.
    const auto top = b.At({-0.02f, 1, -0.01f}, {90, 0, 0});
    b.Extrude({}, RoundedOutline({0.58f, 0.68f}, 0.05f), 0.002f, Lighter(kTeal, 0.3f));
    // Smaller but thicker than the layer below, so it lies on top and leaves a border of 0.015.
    b.Extrude({}, RoundedOutline({0.55f, 0.65f}, 0.04f), 0.004f, Darker(kTeal, 0.5f));
}

void AddTill(MeshBuilder& b) {
    const auto till = b.At(kTillPosition);
    b.Box({0, 0.05f, 0.005f}, {0.65f, 0.1f, 0.35f}, kSlate, 0.012f);
    // The dark opening behind the drawer. The front plate of the shut drawer ends at z = -0.173,
    // just before it.
    b.Panel({0, 0.042f, -0.171f}, {0.61f, 0.07f}, kInk);
    b.Box({0, 0.24f, 0.14f}, {0.09f, 0.3f, 0.04f}, kSteel);
    // The receipt printer and the scanner.
    b.Box({0.21f, 0.115f, -0.08f}, {0.14f, 0.03f, 0.11f}, kPaper, 0.008f);
    b.Quad({0.17f, 0.16f, -0.06f}, {0.25f, 0.16f, -0.06f}, {0.25f, 0.13f, -0.09f}, {0.17f, 0.13f, -0.09f}, kWhite);
    b.Box({-0.23f, 0.118f, -0.08f}, {0.12f, 0.036f, 0.09f}, kInk, 0.008f);
    b.Tile({-0.23f, 0.137f, -0.08f}, {0.08f, 0.012f}, kCoral);

    // Nested in the till's frame, so the offset counts from the till's base.
    const auto monitor = b.At(kMonitorOffset, kMonitorAngles);
    b.Extrude({0, 0, 0.018f}, RoundedOutline(kMonitorSize + 0.04f, 0.03f), 0.03f, kInk);
    b.Extrude({0, 0, 0.036f}, RoundedOutline(kMonitorSize - 0.02f, 0.04f), 0.016f, kPaper);
    // On the back of the screen, where the customer sees it.
    b.Extrude({0, 0.08f, 0.046f}, StarOutline(0.09f, 0.042f), 0.006f, kCoral);
}

}  // namespace

Vec3 DrawerSlotPosition(int slot) {
    // Slots from kNoteSlots on form the front row and start again at the same x as slot 0. Column
    // 2 is at x = 0: slot 0 lies at -0.232 and slot 3 at 0.116.
    return {float(slot % kNoteSlots - 2) * kSlotPitch, kDrawerFloor, slot < kNoteSlots ? 0.052f : -0.108f};
}

Vec2 DrawerSlotSize(int slot) { return {kSlotPitch, slot < kNoteSlots ? 0.2f : 0.12f}; }

const Model& CashCounter() {
    return Cached("CashCounter", [](MeshBuilder& b) {
        // Half a turn, so that the customer's side comes to -z. It has to stay alive until the
        // stand is in.
        const auto cashier = b.At({}, {0, 180, 0});
        AddCabinet(b);
        AddTill(b);
        b.Cone({kTerminalPosition.x, 1, kTerminalPosition.z}, 0.06f, 0.025f, 0.09f, kSlate, 8);
    });
}

const Model& TillDrawer() {
    return Cached("TillDrawer", [](MeshBuilder& b) {
        constexpr float kWidth = kSlotPitch * kNoteSlots;
        b.BoxBetween({-kWidth / 2, 0.008f, -0.17f}, {kWidth / 2, kDrawerFloor, 0.16f}, kInk);
        // One wall more than there are slots, since both ends need one.
        for (int wall = 0; wall <= kNoteSlots; ++wall)
            b.Box({float(wall) * kSlotPitch - kWidth / 2, 0.028f, -0.005f}, {0.008f, 0.03f, 0.33f}, kSlate);
        b.Box({0, 0.024f, -0.048f}, {kWidth, 0.022f, 0.008f}, kSlate);
        // Wider than the tray by 0.03, so that it covers the tray's sides when seen from the
        // front.
        b.Box({0, 0.034f, -0.18f}, {kWidth + 0.03f, 0.052f, 0.014f}, kSteel, 0.004f);
        b.Box({0, 0.034f, -0.19f}, {0.12f, 0.012f, 0.01f}, kGold);
    });
}

const Model& CardTerminal() {
    return Cached("CardTerminal", [](MeshBuilder& b) {
        b.Extrude({}, RoundedOutline(Vec2(kTerminalSize), 0.016f), kTerminalSize.z, kInk);
        // The shell is wider but thinner and set back, so the dark face with the keys stands 0.01
        // proud of it in front.
        b.Extrude({0, 0, 0.006f}, RoundedOutline(Vec2(kTerminalSize) + 0.008f, 0.02f), 0.022f, kTeal);
    });
}

const Model& CounterBag() {
    return Cached("CounterBag", [](MeshBuilder& b) {
        b.Box({0, 0.13f, 0}, {0.26f, 0.26f, 0.16f}, kPaper, 0.006f);
        b.Box({0, 0.235f, 0}, {0.264f, 0.04f, 0.164f}, kCoral);
        // The bag is a solid box; this dark patch just above its top makes it look open.
        b.Tile({0, 0.261f, 0}, {0.245f, 0.145f}, Darker(kCardboard, 0.55f));
        for (const float side : {-1.f, 1.f}) {
            const float z = side * 0.081f;
            b.Extrude({0, 0.11f, z}, StarOutline(0.07f, 0.033f), 0.003f, kTeal);
            // The handle's bends, joined by three rods.
            const Vec3 handle[] = {{-0.055f, 0.25f, z}, {-0.035f, 0.33f, z}, {0.035f, 0.33f, z}, {0.055f, 0.25f, z}};
            for (int i = 0; i < 3; ++i) b.Rod(handle[i], handle[i + 1], 0.005f, kWalnut, 4);
        }
    });
}

}  // namespace art
