#include "art/PadGlyphs.h"

#include "art/Svg.h"

namespace art {
namespace {

using Button = EGamepadControlBtn;

/// Left, right, up and down, in the order in which the pad's directions are numbered.
constexpr Vec2 kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
/// Big enough to read at the size of a hint, where the picture is about 34 pixels across.
constexpr float kLetterSize = 40;
constexpr float kPairSize = 34;

constexpr std::string_view kShoulder = "M3 48V28Q3 14 17 14H47Q61 14 61 28V48Q61 52 57 52H7Q3 52 3 48Z";
constexpr std::string_view kTrigger = "M5 54V24Q5 4 32 4Q59 4 59 24V54Q59 60 53 60H11Q5 60 5 54Z";
constexpr std::string_view kCross = "M21 3H43V21H61V43H43V61H21V43H3V21H21Z";

// The letter of the common pad, in its colour, with the place of the button as a notch on the rim: neither colour nor
// letter alone has to tell it.
void DrawFaceButton(Svg& svg, int side, std::string_view letter, Color color) {
    svg.Circle(32, 32, 29, kInk);
    svg.Circle(32, 32, 26, color);
    const Vec2 notch = Vec2(32) + kSides[side] * 26.0f;
    svg.Circle(notch.x, notch.y, 4.5f, kPaper).Stroke(kInk, 2);
    svg.Text(32, 33, letter, kLetterSize, kInk, 40);
}

void DrawPlate(Svg& svg, std::string_view shape, std::string_view name, float y = 33) {
    svg.Path(shape, kPaper).Stroke(kInk, 3).Text(32, y, name, kPairSize, kInk, 50);
}

void DrawArrow(Svg& svg, int side, float reach, float size, Color color) {
    const Vec2 along = kSides[side], across{along.y, along.x};
    const Vec2 base = Vec2(32) + along * reach;
    svg.Polygon({base + across * size, base - across * size, base + along * size * 1.3f}, color);
}

void DrawStick(Svg& svg, std::string_view name, int side) {
    svg.Circle(32, 32, 30, kPaper).Stroke(kInk, 3);
    svg.Text(32, 33, name, kLetterSize, kInk, 40);
    if (side >= 0) DrawArrow(svg, side, 21, 7, kCoral);
}

}  // namespace

Sprite PadGlyph(EGamepadControlBtn button) {
    Svg svg(64, 64);
    switch (button) {
        case Button::X: DrawFaceButton(svg, 3, "A", kGood); break;
        case Button::O: DrawFaceButton(svg, 1, "B", kCoral); break;
        case Button::Square: DrawFaceButton(svg, 0, "X", kTeal); break;
        case Button::Triangle: DrawFaceButton(svg, 2, "Y", kGold); break;
        case Button::L1:
        case Button::R1: DrawPlate(svg, kShoulder, EnumName(button)); break;
        case Button::L2:
        case Button::R2: DrawPlate(svg, kTrigger, EnumName(button), 35); break;
        case Button::L3:
        case Button::R3: DrawStick(svg, EnumName(button), -1); break;
        case Button::Start:
            svg.Path(kShoulder, kPaper).Stroke(kInk, 3).Polygon({{22, 20}, {46, 33}, {22, 46}}, kInk);
            break;
        case Button::Select:
            svg.Path(kShoulder, kPaper).Stroke(kInk, 3);
            for (const float y : {23.0f, 31.0f, 39.0f}) svg.Rect(18, y, 28, 4.5f, kInk, 2);
            break;
        case Button::Home:
            svg.Circle(32, 32, 30, kPaper).Stroke(kInk, 3).Path("M32 13L52 32H46V49H18V32H12Z", kInk);
            break;
        default:
            if (button >= Button::LStickLeft) {
                DrawStick(svg, button >= Button::RStickLeft ? "R" : "L", (int(button) - int(Button::LStickLeft)) & 3);
            } else {
                svg.Path(kCross, kPaper).Stroke(kInk, 3);
                DrawArrow(svg, (int(button) - int(Button::DpadLeft)) & 3, 14, 8, kCoral);
            }
    }
    return svg.ToSprite(1.5f);
}

Sprite PadStickGlyph(bool isRight) {
    Svg svg(64, 64);
    DrawStick(svg, isRight ? "R" : "L", -1);
    for (int side = 0; side < 4; ++side) DrawArrow(svg, side, 22, 5, kCoral);
    return svg.ToSprite(1.5f);
}

}  // namespace art
