/*
 * Draws the crosshair styles as vector shapes, hands them with a colour list to a CenterDot on a
 * HUD canvas, and builds the arrow that a gamepad moves. A crosshair sprite is the same shape
 * drawn twice: swollen in ink, then plain in white on top, so the ink is left showing as a rim.
 */
#include "scenes/screens/Crosshair.h"

#include "art/Svg.h"
#include "engine/ui/Kit.h"
#include "game/player/CenterDot.h"
#include "game/player/PadPointer.h"

namespace scenes {
namespace {

enum class Style { Dot, Ring, Cross, Diamond };

/// `swell` thickens the shape, which makes its outline.
void DrawShape(art::Svg& svg, Style style, Color color, float swell) {
    switch (style) {
        case Style::Dot: svg.Circle(32, 32, 13 + swell, color); break;
        // A stroke grows to both sides of its line, hence twice the swell: 4.5 turns width 8 into
        // 17, a rim of 4.5 inside and outside the ring.
        case Style::Ring: svg.Circle(32, 32, 21, art::kNoFill).Stroke(color, 8 + 2 * swell); break;
        case Style::Cross: svg.Curve("M8 32H56M32 8V56", color, 7 + 2 * swell); break;
        case Style::Diamond: svg.Star(32, 32, 24 + 1.5f * swell, 9 + 1.3f * swell, color, 4); break;
    }
}

// Even the plain ones have a faint rim, or white would vanish on the shop's pale walls.
Sprite CrosshairSprite(Style style, bool isOutlined) {
    art::Svg svg(64, 64);
    DrawShape(svg, style, art::Alpha(art::kInk, isOutlined ? 1 : 0.35f), 4.5f);
    DrawShape(svg, style, kWhite, 0);
    return svg.ToSprite();
}

}  // namespace

void BuildCrosshair(Node& root) {
    Canvas& canvas = kit::Screen(root, "Crosshair", kit::Layer::Hud);
    auto& dot = canvas.GetNode().Add<CenterDot>();
    dot.m_DotImage = kit::Picture(canvas, {}, {56, 56}).At(0, 0).Named("CenterDot");
    dot.m_ColorList = {kWhite, art::kGold, art::kCoral, art::kTeal, art::kGood, art::kPlum};
    // Both lists grow in one pass, so an index means the same style in either.
    for (const Style style : {Style::Dot, Style::Ring, Style::Cross, Style::Diamond}) {
        dot.m_SpriteList.push_back(CrosshairSprite(style, false));
        dot.m_OutlineSpriteList.push_back(CrosshairSprite(style, true));
    }
}

PadPointer& BuildPadPointer(Node& root) {
    art::Svg arrow(64, 64);
    arrow.Path("M4 4V52L17 41L26 60L36 55L27 37H44Z", art::kPaper).Stroke(art::kInk, 4);

    Canvas& canvas = kit::Screen(root, "PadPointer", kit::Layer::Popup, 1);
    Image& cursor = kit::Picture(canvas, arrow.ToSprite(), {36, 36}).Named("PadCursor").Hidden();
    // Puts the pivot on the arrow's tip: the path starts at 4 of 64, about 0.06 from the left and,
    // counted upwards, 0.94.
    cursor.SetPivot({0.06f, 0.94f});
    auto& pointer = canvas.GetNode().Add<PadPointer>();
    pointer.m_Cursor = cursor.GetNode();
    return pointer;
}

}  // namespace scenes
