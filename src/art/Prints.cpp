/*
 * Draws the shop's pictures as vector sheets and turns each into a material the first time it is
 * asked for. The public functions give Print a name, a sheet size and a drawing function, and
 * Print keeps the finished material for later calls. Drawing runs from back to front, so the order
 * of the calls decides what covers what. Each Push is matched by a Pop before anything is drawn in
 * sheet coordinates again.
 */
#include "art/Prints.h"

#include <fmt/format.h>

#include <map>

#include "art/Logo.h"
#include "art/Mascots.h"
#include "art/MeshBuilder.h"
#include "engine/render/Material.h"

namespace art {
namespace {

// The new map entry is empty, which marks a print still to be drawn. Once it is filled, the other
// arguments are ignored, so two pictures must not share a name. The returned reference stays valid
// while further prints are added, because std::map keeps its entries in place.
const MaterialPtr& Print(const std::string& name, Vec2 size, const std::function<void(Svg&)>& draw,
                         BlendMode blend = BlendMode::Opaque, Shading shading = Shading::Lit) {
    static std::map<std::string, MaterialPtr> prints;
    MaterialPtr& print = prints[name];
    if (print) return print;
    Svg svg(size.x, size.y);
    draw(svg);
    print = PrintMaterial(svg.ToTexture());
    print->blend = blend;
    print->shading = shading;
    return print;
}

// The twelve wedges are 30 degrees apart and about 15 wide, so rays and gaps are nearly equal.
// Their length of 460 takes them past the furthest corner of the sheets that use them: on the
// banner that corner is 433 away.
void DrawRays(Svg& svg, float x, float y, Color color) {
    for (int ray = 0; ray < 12; ++ray)
        svg.Push(x, y, ray * 30.f).Polygon({{0, 0}, {-60, -460}, {60, -460}}, color).Pop();
}

void PlaceCard(Svg& svg, float x, float y, float degrees, float scale, Mascot mascot) {
    DrawMascotCard(svg.Push(x, y, degrees, scale), mascot);
    svg.Pop();
}

void DrawMascotPoster(Svg& svg, Mascot mascot) {
    // Both tables are indexed by the mascot's number, so their order must follow the enum.
    constexpr const char* kTitles[] = {"FIRE", "WATER", "EARTH", "WIND"};
    constexpr const char* kLines[] = {"Turn up the heat", "Make a splash", "Stand your ground", "Ride the breeze"};
    const Color color = MascotColor(mascot);
    svg.Background(svg.Linear(Lighter(color, 0.25f), Darker(color, 0.12f)));
    DrawRays(svg, 128, 200, Alpha(kPaper, 0.16f));
    svg.Circle(128, 200, 106, Alpha(kPaper, 0.6f));
    DrawMascot(svg.Push(128, 205, -5, 0.98f), mascot);
    // The Pop comes before the title, which would otherwise share the mascot's tilt and scale.
    svg.Pop().Text(128, 50, kTitles[static_cast<int>(mascot)], 60, kPaper, 214).Stroke(kInk, 6);
    svg.Rect(0, 326, 256, 58, kInk).Text(128, 354, kLines[static_cast<int>(mascot)], 25, kPaper, 228);
}

void DrawTournamentPoster(Svg& svg) {
    svg.Background(svg.Linear(Rgb(0x3B3470), kInk));
    DrawRays(svg, 128, 190, Alpha(kPlum, 0.3f));
    svg.Curve("M78 140 H50 Q48 196 96 204 M178 140 H206 Q208 196 160 204", kGold, 11);
    svg.Path("M74 122 H182 Q184 216 140 230 V262 H166 V284 H90 V262 H116 V230 Q72 216 74 122 Z",
             svg.Linear(Rgb(0xFFE08A), kGold, 0));
    svg.Star(128, 170, 28, 12, kCoral).Rect(74, 282, 108, 20, kWalnut, 4);
    svg.Text(128, 42, "GAME", 46, kPaper)
        .Text(128, 86, "NIGHT", 46, kGold)
        .Text(128, 344, "Bring your deck!", 26, kPaper, 224);
}

void DrawCollectPoster(Svg& svg) {
    svg.Background(svg.Linear(kPaper, Rgb(0xFFD9A8)));
    DrawRays(svg, 128, 230, Alpha(kCoral, 0.14f));
    // The outer cards go first, so that the larger upright one overlaps them.
    PlaceCard(svg, 76, 226, -17, 0.5f, Mascot::Earth);
    PlaceCard(svg, 180, 226, 17, 0.5f, Mascot::Water);
    PlaceCard(svg, 128, 208, 0, 0.56f, Mascot::Fire);
    svg.Text(128, 44, "FIND THE", 38, kInk).Text(128, 90, "FOIL", 56, kCoral).Stroke(kInk, 4);
    svg.Rect(28, 326, 200, 40, kTeal, 20).Text(128, 346, "New packs in", 24, kPaper);
}

// The curtain goes over the glass and the bars over the curtain. Its halves mirror each other
// about x = 64: each x on the right is 128 less its partner on the left.
void DrawWindow(Svg& svg, Color frame, Color glassTop, Color glassBottom, Color curtain) {
    svg.Background(frame).Rect(10, 10, 108, 172, svg.Linear(glassTop, glassBottom));
    svg.Path("M10 10 H56 Q50 84 22 116 L26 182 H10 Z M118 10 H72 Q78 84 106 116 L102 182 H118 Z", curtain);
    svg.Rect(61, 10, 6, 172, frame).Rect(10, 70, 108, 6, frame);
}

}  // namespace

const MaterialPtr& PosterPrint(int index) {
    // Wrapping comes before the name is made, so an index of kMascotCount + 2 shares the print of
    // index 0. The two indices after the mascots are the tournament and the collecting poster.
    index %= kMascotCount + 2;
    return Print(fmt::format("Poster {}", index), {256, 384}, [&](Svg& svg) {
        if (index < kMascotCount) return DrawMascotPoster(svg, static_cast<Mascot>(index));
        index == kMascotCount ? DrawTournamentPoster(svg) : DrawCollectPoster(svg);
    });
}

const MaterialPtr& MascotCardPrint(int index) {
    index %= kMascotCount;
    // No background is drawn, so what lies outside the card stays clear for the cutout.
    const auto draw = [&](Svg& svg) { PlaceCard(svg, 125, 175, 0, 1.25f, static_cast<Mascot>(index)); };
    return Print(fmt::format("Card {}", index), {250, 350}, draw, BlendMode::Cutout);
}

const MaterialPtr& BannerPrint() {
    return Print("Banner", {768, 384}, [](Svg& svg) {
        svg.Background(svg.Radial(Rgb(0x35B8AA), Rgb(0x177A76)));
        DrawRays(svg, 384, 200, Alpha(kPaper, 0.08f));
        DrawLogo(svg.Push(48, 22, 0, 1.05f));
        svg.Pop();
    });
}

const MaterialPtr& NoticeBoardPrint() {
    return Print("NoticeBoard", {384, 256}, [](Svg& svg) {
        svg.Background(Rgb(0xC99A66)).Rect(112, 12, 160, 38, kPaper, 3).Text(192, 31, "TRADES", 28, kInk);
        // The paper is drawn round its own origin, so that it turns about its middle and the pin
        // turns with it.
        const auto note = [&](float x, float y, float degrees, Color paper) {
            svg.Push(x, y, degrees).Rect(-40, -38, 80, 76, paper, 2).Circle(0, -31, 5, kBad);
            // The lines shorten down the note, ending at x = 32, 24 and 16.
            for (float line : {-12.f, 4.f, 20.f}) svg.Line(-28, line, 26 - line / 2, line, Alpha(kInk, 0.45f), 4);
            svg.Pop();
        };
        note(58, 88, -6, kPaper);
        note(152, 200, 5, Rgb(0xFFE48F));
        note(324, 200, -4, Rgb(0xCDEFE6));
        note(246, 102, 4, Rgb(0xFFD0C2));
        PlaceCard(svg, 150, 104, 5, 0.3f, Mascot::Wind);
        PlaceCard(svg, 60, 190, -8, 0.32f, Mascot::Fire);
        PlaceCard(svg, 334, 92, 9, 0.32f, Mascot::Earth);
        PlaceCard(svg, 238, 196, -5, 0.3f, Mascot::Water);
    });
}

const MaterialPtr& RoomToGrowPrint() {
    return Print("RoomToGrow", {384, 256}, [](Svg& svg) {
        svg.Background(kPaper).Rect(0, 0, 384, 26, kGold).Rect(0, 230, 384, 26, kGold);
        // The slanted stripes are 24 wide and repeat every 48. Starting at -20 puts the first
        // one's upper corner on the sheet's edge, and eight steps make up the full 384, so the
        // pattern runs off both ends without a gap.
        for (float x = -20; x < 384; x += 48)
            for (float y : {0.f, 230.f}) svg.Polygon({{x + 20, y}, {x + 44, y}, {x + 24, y + 26}, {x, y + 26}}, kInk);
        DrawMascot(svg.Push(92, 136, -6, 0.76f), Mascot::Earth);
        svg.Pop().Text(272, 84, "ROOM", 54, kInk).Text(272, 128, "TO", 34, kInk).Text(272, 174, "GROW", 54, kTeal);
    });
}

const MaterialPtr& ToLetPrint() {
    return Print("ToLet", {256, 128}, [](Svg& svg) {
        svg.Background(kPaper).Rect(8, 8, 240, 112, kNoFill, 8).Stroke(kCoral, 6).Text(128, 64, "TO LET", 58, kInk);
    });
}

const MaterialPtr& StockroomPrint() {
    return Print("Stockroom", {576, 96}, [](Svg& svg) {
        svg.Background(kInk).Rect(7, 7, 562, 82, kNoFill, 6).Stroke(kGold, 4).Text(288, 48, "WAREHOUSE", 62, kPaper);
    });
}

const MaterialPtr& ChalkboardPrint() {
    return Print("Chalkboard", {192, 288}, [](Svg& svg) {
        svg.Background(Rgb(0x2C3A3E)).Text(96, 42, "BUY", 44, kPaper).Text(96, 92, "TRADE", 44, kGold);
        svg.Text(96, 142, "PLAY", 44, Rgb(0x8FE0D5));
        DrawMascot(svg.Push(96, 228, 0, 0.5f), Mascot::Fire);
        svg.Pop();
    });
}

const MaterialPtr& RugPrint() {
    return Print("Rug", {384, 576}, [](Svg& svg) {
        const Color red = Rgb(0xC9553F), blue = Rgb(0x2F4560), cream = Rgb(0xF1DDB8);
        svg.Background(red).Rect(12, 12, 360, 552, kNoFill).Stroke(cream, 5);
        svg.Rect(52, 52, 280, 472, blue).Stroke(cream, 6);
        // The columns take the corners, with stars from y = 32 to 544. The rows below run from x =
        // 64 to 320, so that no corner star is drawn twice.
        for (float y = 32; y < 560; y += 32)
            for (float x : {32.f, 352.f}) svg.Star(x, y, 12, 8, kGold, 2);
        for (float x = 64; x < 340; x += 32)
            for (float y : {32.f, 544.f}) svg.Star(x, y, 12, 8, kGold, 2);
        svg.Polygon({{192, 92}, {312, 288}, {192, 484}, {72, 288}}, red).Stroke(cream, 6);
        svg.Circle(192, 288, 70, blue).Stroke(cream, 5).Star(192, 288, 58, 24, kGold, 8).Circle(192, 288, 14, red);
        for (float x : {96.f, 288.f})
            for (float y : {104.f, 472.f}) svg.Star(x, y, 28, 10, kTeal, 4);
    });
}

const MaterialPtr& DoormatPrint() {
    return Print("Doormat", {256, 128}, [](Svg& svg) {
        svg.Background(kWalnut).Rect(9, 9, 238, 110, Rgb(0xD9B274), 8).Text(128, 64, "WELCOME", 42, kWalnut);
    });
}

const MaterialPtr& DeliveryBayPrint() {
    const auto draw = [](Svg& svg) {
        // Without a background, the floor shows round the plate, and faintly through it.
        svg.Rect(7, 7, 496, 286, Alpha(kSlate, 0.7f), 14).Stroke(kGold, 12).Text(255, 240, "DELIVERIES", 62, kGold);
        svg.Curve("M255 40 L325 70 V146 L255 180 L185 146 V70 Z M185 70 L255 102 L325 70 M255 102 V180", kGold, 10);
    };
    return Print("DeliveryBay", {510, 300}, draw, BlendMode::Transparent);
}

const MaterialPtr& WindowPrint() {
    return Print("Window", {128, 192},
                 [](Svg& svg) { DrawWindow(svg, kPaper, Rgb(0x8DB8D6), Rgb(0x46608A), Alpha(kPaper, 0.55f)); });
}

const MaterialPtr& LitWindowPrint() {
    // Unlit shading keeps the glass at its full warm colours however dark the scene is.
    const auto draw = [](Svg& svg) { DrawWindow(svg, Rgb(0x6E5A5E), Rgb(0xFFE7A6), Rgb(0xFFBE62), Rgb(0xEE9450)); };
    return Print("LitWindow", {128, 192}, draw, BlendMode::Opaque, Shading::Unlit);
}

const MaterialPtr& DoorPrint() {
    return Print("Door", {128, 256}, [](Svg& svg) {
        // White and greys leave the hue to the mesh's paint, so one print serves doors of
        // different colours.
        svg.Background(kWhite);
        for (float x : {18.f, 70.f}) {
            svg.Rect(x, 20, 40, 104, Rgb(0xDCDCDC), 2).Stroke(Rgb(0xB4B4B4), 3);
            svg.Rect(x, 156, 40, 78, Rgb(0xDCDCDC), 2).Stroke(Rgb(0xB4B4B4), 3);
        }
        svg.Circle(112, 140, 7, Rgb(0x554A38));
    });
}

const MaterialPtr& HaloPrint() {
    const auto draw = [](Svg& svg) {
        // The glow reaches zero at radius 31, just inside the 64-wide sheet, so its square edge
        // doesn't show. The inner circle brightens the middle: 0.8 over 0.4 gives an opacity of
        // 0.88.
        svg.Circle(32, 32, 31, svg.Radial(Alpha(kWhite, 0.4f), Alpha(kWhite, 0)));
        svg.Circle(32, 32, 16, svg.Radial(Alpha(kWhite, 0.8f), Alpha(kWhite, 0)));
    };
    return Print("Halo", {64, 64}, draw, BlendMode::Additive, Shading::Unlit);
}

}  // namespace art
