/*
 * Draws small tiles as Svg pictures and lays them over floors and walls as repeating materials. A
 * getter pairs a tile with the metres that one repeat covers and keeps it for the rest of the run.
 * The cover functions divide positions by those metres to get texture coordinates, so the pattern
 * hangs on the coordinates and not on the rectangle, and neighbouring rectangles of one surface
 * line up.
 */
#include "art/Surfaces.h"

#include "art/Svg.h"

namespace art {
namespace {

Surface Repeating(const Svg& svg, Vec2 metres) { return {PrintMaterial(svg.ToTexture(1, {.repeat = true})), metres}; }

// 0..1, the same every time: patterns must not draw on the game's random source.
float Scatter(int a, int b) {
    // Unsigned arithmetic wraps, so overflow is harmless here. Eight bits of the hash are kept and
    // divided by 255, so both 0 and 1 can come out.
    unsigned hash = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u + 97u;
    hash = (hash ^ (hash >> 13)) * 1274126177u;
    return static_cast<float>((hash >> 16) & 255) / 255;
}

// Courses of blocks, every other one shifted by half a block.
Svg Bond(float side, int columns, int rows, float joint, Color mortar, Color dark, Color light) {
    Svg svg(side, side);
    svg.Background(mortar);
    const Vec2 block(side / columns, side / rows);
    for (int row = 0; row < rows; ++row) {
        // One extra block fills the right end of the shifted rows. With side 512 and 4 columns, an
        // odd row starts at -64 and its fifth block at 448: two halves of one block across the
        // seam, given one shade by `column % columns`. `rows` must be even, or the shift would
        // break where the tile repeats.
        for (int column = 0; column <= columns; ++column) {
            svg.Rect((column - 0.5f * (row % 2)) * block.x + joint / 2, row * block.y + joint / 2, block.x - joint,
                     block.y - joint, Mix(dark, light, Scatter(column % columns, row)), joint);
        }
    }
    return svg;
}

Svg DrawPlanks() {
    constexpr float kSide = 512, kWidth = 64, kLength = 256;
    Svg svg(kSide, kSide);
    svg.Background(Rgb(0x96653C));
    for (int column = 0; column < 8; ++column) {
        // 3 and 8 share no factor, so the eight columns get eight different shifts: 0, 96, 192, 32
        // and so on.
        const float x = column * kWidth, shift = (column * 3 % 8) * kLength / 8;
        for (int row = -1; row < 2; ++row) {
            // Rows -1 and 1 are both plank 1, 512 pixels apart, so what is cut off at the bottom
            // comes back at the top with the same shade and grain.
            const int plank = (row + 2) % 2;
            const float y = row * kLength + shift;
            const Color wood = Mix(Rgb(0xC48C54), Rgb(0xDDAE74), Scatter(column, plank));
            svg.Rect(x + 1, y + 0.5f, kWidth - 2, kLength - 1, wood, 1);
            for (int grain = 0; grain < 5; ++grain) {
                const float start = 8 + 110 * Scatter(column * 5 + grain, plank + 7);
                svg.Ellipse(x + 9 + grain * 11.5f, y + start + 62, 1.3f, 62, Alpha(kWalnut, 0.13f));
            }
        }
    }
    return svg;
}

Svg DrawWallpaper() {
    Svg svg(128, 128);
    svg.Background(kWhite).Rect(0, 0, 64, 128, Rgb(0xF9F4EB));
    svg.Star(32, 32, 11, 4, Rgb(0xEFDDBB), 4).Star(96, 96, 11, 4, Rgb(0xF2E3C6), 4);
    return svg;
}

Svg DrawPanelling() {
    Svg svg(128, 256);
    svg.Background(Rgb(0xF0F0F0));
    // Two offset rectangles leave a dark rim at the left and top and a white one at the right and
    // bottom, so the panel looks sunken.
    svg.Rect(13, 32, 102, 172, Rgb(0xBDBDBD), 2).Rect(16, 36, 99, 168, kWhite, 2);
    svg.Rect(16, 36, 96, 165, svg.Linear(Rgb(0xDADADA), Rgb(0xE6E6E6)), 2);
    return svg;
}

// The boards overrun the tile at its top and bottom, so no line shows where it repeats upwards.
Svg DrawBoards() {
    Svg svg(256, 16);
    svg.Background(Rgb(0xCDB9A4));
    for (int board = 0; board < 8; ++board)
        svg.Rect(board * 32 + 1, -1, 30, 18, Mix(Rgb(0xF4E8DA), kWhite, Scatter(board, 3)));
    return svg;
}

Svg DrawSlats() {
    Svg svg(16, 32);
    svg.Background(svg.Linear({{0, Rgb(0xB4B4BC)}, {0.2f, Rgb(0xEDEDED)}, {1, kWhite}}));
    return svg;
}

}  // namespace

const Surface& Planks() {
    // The square tile is stretched to 2 by 4 metres, which makes a plank 0.25 m wide and 2 m long.
    static const Surface surface = Repeating(DrawPlanks(), {2, 4});
    return surface;
}

const Surface& Paving() {
    static const Surface surface = Repeating(Bond(512, 4, 8, 3, Rgb(0xC4BFB8), Rgb(0xE9E6E2), kWhite), {4, 4});
    return surface;
}

const Surface& Bricks() {
    static const Surface surface =
        Repeating(Bond(256, 4, 12, 2.5f, kWhite, Rgb(0xCFC8C6), Rgb(0xF2EEEA)), {1.6f, 1.6f});
    return surface;
}

const Surface& Wallpaper() {
    static const Surface surface = Repeating(DrawWallpaper(), {0.5f, 0.5f});
    return surface;
}

const Surface& Panelling() {
    static const Surface surface = Repeating(DrawPanelling(), {2.f / 3, 1});
    return surface;
}

const Surface& Boards() {
    static const Surface surface = Repeating(DrawBoards(), {2, 4});
    return surface;
}

const Surface& Slats() {
    static const Surface surface = Repeating(DrawSlats(), {4, 0.2f});
    return surface;
}

const Surface& Slabs() {
    static const Surface surface = Repeating(Bond(256, 2, 2, 1.5f, Rgb(0xB8B8B8), Rgb(0xEAEAEA), kWhite), {4, 4});
    return surface;
}

void CoverFloor(MeshBuilder& b, const Surface& surface, Vec2 min, Vec2 max, float y, Color color) {
    b.Use(surface.material);
    const Vec2 centre = (min + max) / 2.f;
    // The z axis is negated for the texture. Planks from (0, 0) to (4, 2) get coordinates (0,
    // -0.5) to (2, 0): two repeats across and half a one deep.
    b.Tile({centre.x, y, centre.y}, max - min, color,
           {Vec2(min.x, -max.y) / surface.metres, Vec2(max.x, -min.y) / surface.metres});
    b.UsePaint();
}

void CoverWall(MeshBuilder& b, const Surface& surface, Vec2 min, Vec2 max, float z, Color top, Color bottom) {
    b.Use(surface.material);
    // Height is negated too, as texture rows run downwards. A panelled wall from 0 to 3 runs from
    // -3 at the top to 0 at the floor, three whole repeats.
    b.Gradient({min.x, max.y, z}, {max, z}, {max.x, min.y, z}, {min, z}, top, bottom,
               {Vec2(min.x, -max.y) / surface.metres, Vec2(max.x, -min.y) / surface.metres});
    b.UsePaint();
}

void CoverWall(MeshBuilder& b, const Surface& surface, Vec2 min, Vec2 max, float z, Color color) {
    CoverWall(b, surface, min, max, z, color, color);
}

}  // namespace art
