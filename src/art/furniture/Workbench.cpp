/*
 * Builds the packing bench, its open box, one flap and the cards inside as simple models. Each
 * public function gives Cached a name and a builder that adds the parts. The bench comes from
 * helpers that share one MeshBuilder and measure heights from the floor, with the front towards -z
 * and the tool board at +z. Many literals are fitted to the sizes in the header, so a change there
 * has to be followed here.
 */
#include "art/furniture/Workbench.h"

#include "art/furniture/PlayTable.h"

namespace art {
namespace {

constexpr float kTop = kWorkbenchSize.y;
constexpr float kBoard = kToolBoardCentre.z;

void AddFrameAndTop(MeshBuilder& b) {
    // The slab spans 0.86 to 0.92, so its upper face is kTop. The front legs end under it at 0.86,
    // while the back posts run on to 1.64 to carry the shelf.
    b.Box({0, kTop - 0.03f, 0}, {kWorkbenchSize.x, 0.06f, kWorkbenchSize.z}, kOak, 0.012f);
    for (const float x : {-0.72f, 0.72f}) {
        b.Box({x, 0.43f, -0.29f}, {0.07f, 0.86f, 0.07f}, kTeal);
        b.Box({x, 0.82f, kBoard}, {0.07f, 1.64f, 0.07f}, kTeal);
    }
    b.Box({0, 0.22f, 0}, {1.44f, 0.035f, 0.62f}, kBirch);
    b.Box({0, 0.79f, 0}, {1.4f, 0.14f, 0.6f}, Darker(kTeal, 0.15f));
    for (const float x : {-0.34f, 0.34f}) {
        b.Panel({x, 0.79f, -0.302f}, {0.6f, 0.1f}, kBirch);
        b.Box({x, 0.79f, -0.31f}, {0.12f, 0.016f, 0.02f}, kSlate);
    }
    b.Box({-0.38f, 0.37f, 0}, {0.44f, 0.27f, 0.4f}, kCardboard, 0.008f);
    for (int sheet = 0; sheet < 3; ++sheet) {
        // Sheets are 0.025 thick and 0.03 apart, so they do not touch; they are turned by -7, 0
        // and 7 degrees.
        const auto flat = b.At({0.3f, 0.252f + 0.03f * float(sheet), 0}, {0, 7 * float(sheet - 1), 0});
        b.Box({}, {0.55f, 0.025f, 0.42f}, Darker(kCardboard, 0.06f * float(sheet)));
    }
}

void AddScissors(MeshBuilder& b, Vec3 pivot) {
    for (const float turn : {-14.f, 14.f}) {
        const auto half = b.At(pivot, {0, 0, turn});
        b.Extrude({}, {{-0.012f, 0.04f}, {0.012f, 0.04f}, {0, -0.14f}}, 0.006f, kSteel);
        // The grip sits on the side opposite to the turn: 14 degrees gives x -0.014.
        const auto grip = b.At({-turn * 0.001f, 0.065f, 0}, {-90, 0, 0});
        b.Lathe({}, {{0.03f, 0}, {0.03f, 0.012f}, {0.018f, 0.012f}, {0.018f, 0}}, kCoral, 8);
    }
}

void AddTapeRoll(MeshBuilder& b, Color color) {
    b.Lathe({}, {{0.055f, 0}, {0.055f, 0.04f}, {0.033f, 0.04f}, {0.033f, 0}}, color, 10);
}

void AddToolBoard(MeshBuilder& b) {
    constexpr float kFace = kBoard - 0.012f;
    b.Box({0, 1.27f, kBoard}, {1.38f, 0.7f, 0.02f}, kBirch);
    b.Box({0, 1.66f, kBoard - 0.04f}, {1.56f, 0.04f, 0.16f}, kOak, 0.008f);
    for (int hole = 0; hole < 44; ++hole) {
        // Eleven columns and four rows: hole 13 is column 2 of row 1, at x -0.36 and y 1.2.
        const Vec3 centre{0.12f * float(hole % 11 - 5), 1.04f + 0.16f * float(hole / 11), kFace};
        b.Panel(centre, Vec2(0.012f), Darker(kBirch, 0.45f));
    }
    AddScissors(b, {-0.48f, 1.36f, kFace - 0.008f});
    b.Box({-0.28f, 1.32f, kFace - 0.004f}, {0.04f, 0.4f, 0.006f}, kGold);
    for (int mark = -6; mark <= 6; ++mark) {
        // A negative odd mark leaves -1, which still counts as true, so odd marks are short on
        // both sides of zero.
        const float length = mark % 2 ? 0.01f : 0.02f;
        b.Panel({-0.3f + length / 2, 1.32f + 0.03f * float(mark), kFace - 0.008f}, {length, 0.003f}, kInk);
    }
    for (const int roll : {0, 1}) {
        const auto peg = b.At({-0.1f, 1.44f - 0.17f * float(roll), kFace}, {-90, 0, 0});
        AddTapeRoll(b, roll ? kCoral : kPlum);
    }
    for (int card = 0; card < 4; ++card) {
        const auto pinned = b.At({0.13f + 0.14f * float(card), 1.38f, kFace - 0.003f}, {-90, 0, 0});
        AddPrintedCard(b, {}, card % 2 ? 5 : -4, card, 0.11f);
    }
}

void AddPile(MeshBuilder& b, Vec3 base, float height, float yaw, int face) {
    const auto pile = b.At(base, {0, yaw, 0});
    b.Box({0, height / 2, 0}, {0.08f, height, 0.112f}, kPaper);
    AddPrintedCard(b, {0, height + 0.001f, 0}, 0, face, 0.08f);
}

void AddClutter(MeshBuilder& b) {
    const Color mat = Rgb(0x2F7D57);
    b.Tile({0.22f, kTop + 0.002f, -0.03f}, {0.72f, 0.46f}, mat);
    for (int line = -4; line <= 4; ++line) {
        b.Tile({0.22f + 0.08f * float(line), kTop + 0.004f, -0.03f}, {0.002f, 0.42f}, Lighter(mat, 0.3f));
        // The mat is less deep than wide, so just the five middle steps, up to 0.16 from its
        // centre, get a cross line.
        if (std::abs(line) <= 2)
            b.Tile({0.22f, kTop + 0.004f, -0.03f + 0.08f * float(line)}, {0.68f, 0.002f}, Lighter(mat, 0.3f));
    }
    // The pile is 0.036 high and its top card lies at 0.957, just under kCardHeap.y.
    AddPile(b, {kCardHeap.x, kTop, kCardHeap.z}, kCardHeap.y - kTop - 0.004f, 0, kCardBack);
    AddPile(b, {-0.3f, kTop, 0.02f}, 0.07f, 12, 0);
    AddPile(b, {-0.44f, kTop, -0.1f}, 0.03f, -20, 1);
    AddPile(b, {-0.56f, kTop, 0.1f}, 0.1f, 4, 2);
    AddPile(b, {0.02f, kTop, 0.13f}, 0.02f, -10, 3);
    const auto corner = b.At({0.68f, kTop, -0.12f});
    AddTapeRoll(b, kGold);
}

}  // namespace

const Model& Workbench() {
    return Cached("Workbench", [](MeshBuilder& b) {
        AddFrameAndTop(b);
        AddToolBoard(b);
        AddClutter(b);
        b.ShadeByHeight(0, 0.5f, 0.2f);
    });
}

const Model& PackingBox() {
    return Cached("PackingBox", [](MeshBuilder& b) {
        constexpr float kWall = 0.004f;
        const Vec3 size = kPackingBoxSize;
        b.Tile({0, 0.003f, 0}, {size.x, size.z}, kCardboard);
        for (const float side : {-0.5f, 0.5f}) {
            b.Box({side * size.x, size.y / 2, 0}, {kWall, size.y, size.z}, kCardboard);
            b.Box({0, size.y / 2, side * size.z}, {size.x, size.y, kWall}, kCardboard);
        }
        b.Extrude({0, size.y / 2, -size.z / 2 - 0.002f}, StarOutline(0.035f, 0.016f), 0.002f, kPlum);
        b.ShadeByHeight(0, size.y, 0.3f);
    });
}

const Model& PackingFlap() {
    return Cached("PackingFlap", [](MeshBuilder& b) {
        const Vec3 size = kPackingBoxSize;
        // The flap runs from 0.001 to 0.099 of a half width of 0.1, so two closed flaps leave a
        // gap of 0.002.
        b.Box({size.x / 4, 0, 0}, {size.x / 2 - 0.002f, 0.004f, size.z}, Lighter(kCardboard, 0.12f));
    });
}

const Model& PackedCards() {
    return Cached("PackedCards", [](MeshBuilder& b) {
        const Color edges[] = {kPaper, kPlum, kPaper, kTeal, kPaper, kCoral};
        for (int wad = 0; wad < 12; ++wad) {
            for (const int row : {0, 1}) {
                const Vec3 centre{0.092f * (float(row) - 0.5f), 0.05f, 0.013f * (float(wad) - 5.5f)};
                // Adding 2 for the second row keeps odd and even apart: paper stands beside paper,
                // and wad 1 is plum in one row and teal in the other.
                b.Box(centre, {0.082f, 0.1f, 0.011f}, edges[(wad + 2 * row) % 6]);
            }
        }
    });
}

}  // namespace art
