/*
 * Draws the four mascots from simple shapes around the origin, and the trading card that frames
 * one of them. DrawMascot and MascotColor both look up the enum's value in a table, and
 * DrawMascotCard joins the two. Within a mascot, the parts behind the body are painted first and
 * the face last, so the body hides their inner ends.
 */
#include "art/Mascots.h"

namespace art {
namespace {

constexpr float kLine = 5;

// Runs the drawing twice, first mirrored in x and then as given, so callers describe the right
// half alone. Each Push needs its Pop, or the mirroring would carry over into what follows.
void BothSides(Svg& svg, const std::function<void()>& draw) {
    for (float side : {-1.f, 1.f}) {
        svg.Push(0, 0, 0, {side, 1});
        draw();
        svg.Pop();
    }
}

void DrawFace(Svg& svg, float y) {
    // A plain loop instead of BothSides, because the white glint sits at x + 3 in both eyes;
    // mirroring would send the two glints opposite ways.
    for (float x : {-25.f, 25.f}) {
        svg.Ellipse(x, y, 9, 12, kInk).Circle(x + 3, y - 5, 3.8f, kWhite);
        svg.Ellipse(x * 1.7f, y + 17, 9, 5.5f, Alpha(Rgb(0xFF8E8E), 0.75f));
    }
}

// A round cub with a candle flame for a forelock.
void DrawFire(Svg& svg) {
    svg.Path("M45 70 C105 75 108 20 88 -8 C84 14 66 14 62 36 Z", kGold).Stroke(kInk, kLine);
    svg.Path("M-24 -40 C-40 -70 -10 -76 2 -104 C8 -82 42 -72 24 -40 Z", kGold).Stroke(kInk, kLine);
    BothSides(svg, [&] {
        svg.Path("M28 -44 Q58 -76 74 -66 Q78 -36 58 -14 Z", kCoral).Stroke(kInk, kLine);
        svg.Path("M44 -40 Q58 -58 65 -55 Q66 -40 58 -28 Z", kPaper);
        svg.Ellipse(32, 80, 21, 12, Darker(kCoral, 0.2f)).Stroke(kInk, kLine);
    });
    svg.Ellipse(0, 16, 70, 66, svg.Linear(Rgb(0xFF8A5C), kCoral)).Stroke(kInk, kLine);
    svg.Ellipse(0, 53, 38, 25, kPaper).Curve("M-12 14 Q-6 23 0 14 Q6 23 12 14", kInk, 4);
    DrawFace(svg, 0);
}

// A small whale with its spout up.
void DrawWater(Svg& svg) {
    const Color skin = Rgb(0x4CC4D9);
    BothSides(svg, [&] {
        svg.Path("M0 -40 C2 -95 50 -104 46 -72 C30 -82 14 -70 0 -40 Z", Rgb(0xD5F6FF)).Stroke(kInk, kLine);
        svg.Path("M62 22 Q104 26 100 60 Q74 66 54 50 Z", Darker(skin, 0.15f)).Stroke(kInk, kLine);
    });
    svg.Ellipse(0, 18, 78, 64, svg.Linear(skin, kTeal)).Stroke(kInk, kLine);
    svg.Path("M-66 46 Q0 26 66 46 Q44 80 0 79 Q-44 80 -66 46 Z", kPaper);
    for (float x : {-26.f, 0.f, 26.f}) svg.Line(x, 48, x * 0.85f, 70, Rgb(0xC9DDD8), 4);
    svg.Path("M-11 14 H11 Q10 30 0 30 Q-10 30 -11 14 Z", kCoral).Stroke(kInk, 4);
    DrawFace(svg, 2);
}

// An acorn that has sprouted feet.
void DrawEarth(Svg& svg) {
    svg.Path("M0 -62 C4 -100 40 -104 58 -94 C48 -66 22 -60 0 -62 Z", kLeaf).Stroke(kInk, kLine);
    BothSides(svg, [&] {
        svg.Ellipse(30, 82, 20, 12, kWalnut).Stroke(kInk, kLine);
        svg.Ellipse(68, 36, 16, 11, kOak).Stroke(kInk, kLine);
    });
    svg.Ellipse(0, 20, 65, 66, svg.Linear(kBirch, kOak)).Stroke(kInk, kLine);
    svg.Path("M-76 -12 C-78 -84 78 -84 76 -12 Q0 -26 -76 -12 Z", Rgb(0x94603C)).Stroke(kInk, kLine);
    // The square term lowers the outer dots to follow the cap's curve: y is about -43 at x = 15
    // and about -37 at x = 44.
    for (float x : {-44.f, -15.f, 15.f, 44.f}) svg.Circle(x, -44 + x * x / 260, 6, kOak);
    svg.Curve("M-11 30 Q0 41 11 30", kInk, 4);
    DrawFace(svg, 14);
}

// An owlet in its first flight.
void DrawWind(Svg& svg) {
    BothSides(svg, [&] {
        svg.Path("M56 -4 Q86 -46 104 -38 Q108 -14 94 -4 Q104 12 86 24 Q86 44 58 48 Z", kPaper).Stroke(kInk, kLine);
        svg.Path("M18 -50 Q40 -84 60 -82 Q62 -52 50 -30 Z", kLeaf).Stroke(kInk, kLine);
        svg.Ellipse(22, 82, 13, 9, kGold).Stroke(kInk, kLine);
    });
    svg.Ellipse(0, 12, 66, 68, svg.Linear(kWind, Rgb(0x7CC47C))).Stroke(kInk, kLine);
    // These patches share the centre of the eyes, x = 25 and y = -4, so they move together with
    // the DrawFace call below.
    BothSides(svg, [&] { svg.Circle(25, -4, 26, kPaper).Curve("M6 46 Q16 58 26 46", kLeaf, 5); });
    svg.Polygon({{-9, 10}, {9, 10}, {0, 26}}, kGold).Stroke(kInk, 4);
    DrawFace(svg, -4);
}

}  // namespace

Color MascotColor(Mascot mascot) {
    // Indexed by the enum's value, so the order must match Mascot, and a value outside 0 to 3
    // would read past the end. The table in DrawMascot follows the same rule.
    constexpr Color kColors[] = {kCoral, kTeal, kGold, kPlum};
    return kColors[static_cast<int>(mascot)];
}

void DrawMascot(Svg& svg, Mascot mascot) {
    constexpr void (*kDrawings[])(Svg&) = {DrawFire, DrawWater, DrawEarth, DrawWind};
    kDrawings[static_cast<int>(mascot)](svg);
}

void DrawMascotCard(Svg& svg, Mascot mascot) {
    const Color color = MascotColor(mascot);
    // The stroke is centred on the edge, so 194 + 6 and 274 + 6 give the full 200 by 280.
    svg.Rect(-97, -137, 194, 274, kPaper, 16).Stroke(kInk, 6);
    svg.Rect(-85, -125, 170, 250, color, 9);
    svg.Rect(-75, -115, 150, 160, svg.Radial(kPaper, Lighter(color, 0.5f)), 6);
    // At 0.68 a mascot 200 units wide becomes 136, which fits the window of 150.
    svg.Push(0, -28, 0, 0.68f);
    DrawMascot(svg, mascot);
    svg.Pop();
    svg.Rect(-75, 55, 150, 60, kPaper, 6);
    for (float x : {-34.f, 0.f, 34.f}) svg.Star(x, 86, 16, 8, kGold).Stroke(kInk, 3);
}

}  // namespace art
