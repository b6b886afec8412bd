#include "art/PadGlyphs.h"

#include "art/Svg.h"

namespace art {
namespace {

using Button = EGamepadControlBtn;

/// Left, right, up and down, in the order in which the pad's directions are numbered.
constexpr Vec2 kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

void DrawFaceButton(Svg& svg, int litSide, Color color) {
    for (int side = 0; side < 4; ++side) {
        const Vec2 at = Vec2(32) + kSides[side] * 18.0f;
        if (side == litSide) {
            svg.Circle(at.x, at.y, 11.5f, color).Stroke(kPaper, 3);
        } else {
            svg.Circle(at.x, at.y, 8, Alpha(kSteel, 0.55f));
        }
    }
}

void DrawPlate(Svg& svg, std::string_view shape, std::string_view name) {
    svg.Path(shape, kPaper).Stroke(kSlate, 2).Text(32, 33, name, 28, kInk, 46);
}

void DrawDirection(Svg& svg, int side) {
    const Vec2 along = kSides[side], across{along.y, along.x};
    const Vec2 base = Vec2(32) + along * 16.0f;
    svg.Polygon({base + across * 8.0f, base - across * 8.0f, base + along * 11.0f}, kCoral);
}

}  // namespace

Sprite PadGlyph(EGamepadControlBtn button) {
    constexpr std::string_view kShoulder = "M3 46V30Q3 16 17 16H47Q61 16 61 30V46Q61 50 57 50H7Q3 50 3 46Z";
    constexpr std::string_view kTrigger = "M7 52V26Q7 6 32 6Q57 6 57 26V52Q57 57 52 57H12Q7 57 7 52Z";
    constexpr std::string_view kRound = "M3 32A29 29 0 1 1 61 32A29 29 0 1 1 3 32Z";
    constexpr std::string_view kCross = "M21 3H43V21H61V43H43V61H21V43H3V21H21Z";

    Svg svg(64, 64);
    switch (button) {
        case Button::X: DrawFaceButton(svg, 3, kGood); break;
        case Button::O: DrawFaceButton(svg, 1, kCoral); break;
        case Button::Square: DrawFaceButton(svg, 0, kTeal); break;
        case Button::Triangle: DrawFaceButton(svg, 2, kGold); break;
        case Button::L1:
        case Button::R1: DrawPlate(svg, kShoulder, EnumName(button)); break;
        case Button::L2:
        case Button::R2: DrawPlate(svg, kTrigger, EnumName(button)); break;
        case Button::L3:
        case Button::R3: DrawPlate(svg, kRound, EnumName(button)); break;
        case Button::Start: svg.Path(kShoulder, kPaper).Polygon({{24, 23}, {44, 33}, {24, 43}}, kInk); break;
        case Button::Select: svg.Path(kShoulder, kPaper).Rect(19, 27, 26, 12, kInk, 2); break;
        case Button::Home: svg.Path(kRound, kPaper).Path("M32 15L50 32H45V47H19V32H14Z", kInk); break;
        default:
            if (button >= Button::LStickLeft) {
                DrawPlate(svg, kRound, button >= Button::RStickLeft ? "R" : "L");
            } else {
                svg.Path(kCross, kPaper);
            }
            DrawDirection(svg, (int(button) - int(Button::DpadLeft)) & 3);
    }
    return svg.ToSprite(1.5f);
}

}  // namespace art
