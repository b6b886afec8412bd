/*
 * Draws a currency's figures on one sheet and builds cash meshes whose UVs point into that sheet.
 * The meshes are cached by slot and hold no face value, so changing the material changes the
 * currency. NoteCorner and CoinCorner serve both the drawing and the UVs, which keeps the two in
 * step.
 */
#include "art/Money.h"

#include <fmt/format.h>

#include "art/Svg.h"

namespace art {
namespace {

constexpr Vec2 kNoteSize{0.088f, 0.172f};
constexpr float kCoinThickness = 0.005f;

// The sheet is white round its prints, so that unprinted faces show their paint.
constexpr Vec2 kSheetSize{512, 296};
constexpr Vec2 kNotePrint{94, 190};
constexpr float kCoinPrint = 64;

// Slots 0 to 4 start at x = 10, 109, 208, 307 and 406. The last print ends at 500 and the row at y
// = 202, above the coins at 218.
Vec2 NoteCorner(int slot) { return {10 + 99 * float(slot), 12}; }
Vec2 CoinCorner(int slot) { return {12 + 70 * float(slot - kFirstCoinSlot), 218}; }

UvRect UvOf(Vec2 corner, Vec2 size) { return {corner / kSheetSize, (corner + size) / kSheetSize}; }

void PrintNote(Svg& sheet, int slot, const std::string& figure) {
    const Color paper = MoneyColor(slot), ink = Darker(paper, 0.68f);
    const Vec2 middle = kNotePrint / 2.f;
    sheet.Push(NoteCorner(slot).x, NoteCorner(slot).y);
    sheet.Rect(0, 0, kNotePrint.x, kNotePrint.y, Lighter(paper, 0.5f));
    sheet.Rect(6, 6, kNotePrint.x - 12, kNotePrint.y - 12, paper, 6).Stroke(ink, 2);
    sheet.Circle(middle.x, middle.y, 29, Lighter(paper, 0.65f)).Stroke(ink, 2);
    sheet.Star(middle.x, middle.y + 1, 22, 10, Darker(paper, 0.35f));
    for (const float y : {34.f, kNotePrint.y - 34}) sheet.Text(middle.x, y, figure, 42, ink, kNotePrint.x - 22);
    sheet.Pop();
}

float CoinRadius(int slot) { return 0.0225f - 0.0009f * float(slot - kFirstCoinSlot); }

void AddNote(MeshBuilder& b, int slot, float height) {
    b.Tile({0, height, 0}, kNoteSize, kWhite, UvOf(NoteCorner(slot), kNotePrint));
}

// Slots 3 and 4 have the colours of note paper, so their coins are gold instead.
void AddCoins(MeshBuilder& b, int slot, Vec3 base, int count) {
    const Color metal = slot < kNoteSlots ? kGold : MoneyColor(slot);
    const float height = kCoinThickness * float(count);
    // Not a Cylinder, whose sides would show the sheet's prints.
    constexpr int kSides = 10;
    const Vec3 up = kUp * height;
    const auto rim = [&](int side) { return base + Yaw(360.f * float(side) / kSides) * kForward * CoinRadius(slot); };
    for (int side = 0; side < kSides; ++side) {
        b.Triangle(base + up, rim(side) + up, rim(side + 1) + up, metal);
        // The empty UV rectangle falls on the sheet's white corner, so the side shows plain metal.
        b.Quad(rim(side + 1) + up, rim(side) + up, rim(side), rim(side + 1), Darker(metal, 0.15f), UvOf({}, {}));
    }
    // The figure lies just above the top face so that the two don't flicker. Its corners are 0.94
    // radii from the centre, within the ten-sided rim, which comes no nearer than 0.95.
    b.Tile(base + kUp * (height + 0.0004f), Vec2(CoinRadius(slot) * 1.33f), metal,
           UvOf(CoinCorner(slot), Vec2(kCoinPrint)));
}

}  // namespace

// The slot indexes the table directly and must be from 0 to 9.
Color MoneyColor(int slot) {
    constexpr unsigned kColors[] = {0xC3AEF2, 0x93D6A0, 0xF7B39A, 0x8FD3DE, 0xE9DB9A,
                                    0xF5C860, 0xDDE2EA, 0xC0C8D6, 0xE3B877, 0xE09E72};
    return Rgb(kColors[slot]);
}

MaterialPtr CurrencyMaterial(std::span<const float> faceValues) {
    Svg sheet(kSheetSize.x, kSheetSize.y);
    sheet.Background(kWhite);
    for (int slot = 0; slot < int(faceValues.size()); ++slot) {
        const float value = faceValues[slot];
        // Values below one are shown in hundredths: 0.25 prints as 25. Four significant digits
        // hide the float error of the multiplication.
        const std::string figure = fmt::format("{:.4g}", value < 1 ? value * 100 : value);
        if (slot < kNoteSlots) PrintNote(sheet, slot, figure);
        // Slots 3 and 4 pass both tests and are printed twice, as a note and as a coin.
        if (slot < kFirstCoinSlot) continue;
        const Vec2 middle = CoinCorner(slot) + kCoinPrint / 2;
        sheet.Text(middle.x, middle.y, figure, 56, kSlate, kCoinPrint - 6);
    }
    return PrintMaterial(sheet.ToTexture());
}

const Model& Note(int slot) {
    return Cached(fmt::format("Note{}", slot), [=](MeshBuilder& b) { AddNote(b, slot, 0); });
}

const Model& NoteStack(int slot) {
    return Cached(fmt::format("NoteStack{}", slot), [=](MeshBuilder& b) {
        constexpr float kHeight = 0.018f;
        b.Box({0, kHeight / 2, 0}, {kNoteSize.x, kHeight, kNoteSize.y}, Darker(MoneyColor(slot), 0.1f));
        // Named so that the turn lasts until the note is added; the box before it stays straight.
        const auto askew = b.At({}, {0, slot % 2 ? 2 : -2, 0});
        AddNote(b, slot, kHeight + 0.001f);
    });
}

const Model& Coin(int slot) {
    return Cached(fmt::format("Coin{}", slot), [=](MeshBuilder& b) { AddCoins(b, slot, {}, 1); });
}

const Model& CoinHeap(int slot) {
    return Cached(fmt::format("CoinHeap{}", slot), [=](MeshBuilder& b) {
        // Slot 4 gives piles of 4, 4 and 2 coins, slot 5 gives 5, 3 and 2.
        AddCoins(b, slot, {-0.024f, 0, 0.022f}, 4 + slot % 2);
        AddCoins(b, slot, {0.024f, 0, 0.02f}, 5 - slot % 3);
        AddCoins(b, slot, {0, 0, -0.018f}, 2);
    });
}

const Model& FanOfNotes() {
    return Cached("FanOfNotes", [](MeshBuilder& b) {
        for (const float yaw : {0.f, 180.f}) {
            for (const int slot : {1, 2, 3}) {
                const auto face = b.At({}, {0, yaw, 0});
                // The notes turn by 20, 0 and -20 degrees about a point 0.06 below their centres.
                // Each lies 0.001 further out than the one before, so that they overlap without
                // flickering.
                const auto spread = b.At({0, -0.06f, -0.001f * float(slot)}, {0, 0, 20 * float(2 - slot)});
                b.Panel({0, 0.06f, 0}, kNoteSize * 0.9f, kWhite, UvOf(NoteCorner(slot), kNotePrint));
            }
        }
    });
}

const Model& BankCard() {
    return Cached("BankCard", [](MeshBuilder& b) {
        b.Extrude({}, RoundedOutline({0.13f, 0.082f}, 0.009f, 2), 0.003f, kPlum);
        for (const float yaw : {0.f, 180.f}) {
            const auto face = b.At({}, {0, yaw, 0});
            // The panels sit at 0.002, just clear of the card's half thickness of 0.0015.
            b.Panel({-0.036f, 0.01f, -0.002f}, {0.024f, 0.019f}, kGold);
            b.Panel({0.042f, 0.024f, -0.002f}, {0.026f, 0.012f}, kCoral);
            for (const float x : {-0.039f, -0.013f, 0.013f, 0.039f})
                b.Panel({x, -0.018f, -0.002f}, {0.02f, 0.007f}, kPaper);
        }
    });
}

}  // namespace art
