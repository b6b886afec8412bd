/*
 * Paints a backdrop for each element as vector shapes and turns it into a sprite. CardScenery
 * picks one scene function, which draws on the Svg it is given from back to front: sky, glow,
 * distant shapes, ground, then things in the foreground. That order matters, since many distant
 * shapes reach below the horizon and count on the ground to hide their feet. The random details
 * come from fixed seeds, so a scene looks the same each time it is drawn. Many coordinates are
 * written out for a sheet 500 wide and 700 high and must change along with kCardSheet.
 */
#include <fmt/format.h>

#include "art/Svg.h"
#include "art/cards/CardArt.h"
#include "engine/core/Random.h"

// The places where the monsters stand. Their feet are at about y = 480, and a normal card shows y = 170 to 510.
namespace art {
namespace {

constexpr float kW = kCardSheet.x, kH = kCardSheet.y;

void Sky(Svg& svg, unsigned top, unsigned middle, unsigned horizon) {
    // The last stop is at 0.62, about y = 434, just where the ground begins; below it the horizon
    // colour simply goes on.
    svg.Background(svg.Linear({{0, Rgb(top)}, {0.35f, Rgb(middle)}, {0.62f, Rgb(horizon)}}));
}

// Light from behind the monster.
void Halo(Svg& svg, Color light, float rays) {
    // Twelve rays from the centre of the glow, each about 15 degrees wide with a gap as wide
    // between them. The 8 degrees keep them from standing exactly upright.
    for (float angle = 0; angle < 360; angle += 30)
        svg.Push(250, 330, angle + 8).Polygon({{0, 0}, {-62, -480}, {62, -480}}, Alpha(light, rays)).Pop();
    svg.Circle(250, 330, 210, svg.Radial(Alpha(light, 0.75f), Alpha(light, 0)));
}

void Hills(Svg& svg, float y, float swell, Fill fill) {
    // T mirrors the control point of the first curve, so a rise on the left is followed by an
    // equal dip on the right. The curve goes half as far as its control point: y = 400 with a
    // swell of 50 has its crest at 375 and its trough at 425. A negative swell puts the dip first.
    svg.Path(fmt::format("M0 {0}Q110 {1} 250 {0}T500 {0}V700H0Z", y, y - swell), fill);
}

void Ground(Svg& svg, unsigned near, unsigned far) {
    // The far colour comes first because the gradient runs downwards. The top edge is at 446 on
    // the sides and 427 in the middle.
    svg.Path("M0 446Q250 408 500 446V700H0Z", svg.Linear(Rgb(far), Rgb(near)));
}

void Peak(Svg& svg, float x, float top, float halfWidth, Color color) {
    // The foot at 460 lies below the ground's edge, so the ground must be drawn afterwards to
    // cover it.
    svg.Polygon({{x - halfWidth, 460}, {x - 16, top}, {x + 16, top}, {x + halfWidth, 460}}, color);
    svg.Polygon({{x + 4, top}, {x + 16, top}, {x + halfWidth, 460}, {x + halfWidth / 4, 460}}, Darker(color, 0.18f));
}

void Cloud(Svg& svg, float x, float y, float scale, Color color = kWhite) {
    svg.Push(x, y, 0, scale).Path("M-60 16Q-76-6-44-10Q-38-40-6-30Q20-48 36-14Q72-14 62 16Z", color).Pop();
}

void Pine(Svg& svg, float x, float y, float scale, Color color) {
    svg.Push(x, y, 0, scale).Path("M0-110L24-66H13L36-30H20L46 6H6V24H-6V6H-46L-20-30H-36L-13-66H-24Z", color).Pop();
}

void Scatter(int count, float top, float bottom, const std::function<void(float x, float y, float size)>& draw) {
    // Seeded with the count, so changing the count moves every item, and two calls with the same
    // count and range share their spots.
    RandomSource random{uint64_t(count)};
    for (int i = 0; i < count; ++i) {
        // Braces fix the order of the three draws. As arguments of a plain call they could be
        // evaluated in any order, and the picture could differ between compilers.
        const Vec3 spot{random.Float(0, kW), random.Float(top, bottom), random.Float(0.4f, 1)};
        draw(spot.x, spot.y, spot.z);
    }
}

void Stars(Svg& svg, Color color) {
    // Squaring the size makes most stars small: the radius goes from 1.4 to 9.
    Scatter(60, 0, 420, [&](float x, float y, float size) { svg.Star(x, y, 9 * size * size, 1.6f * size, color, 4); });
}

void Skyline(Svg& svg, int count, Color wall, Color window) {
    RandomSource random{uint64_t(count)};
    const float width = kW / float(count);
    for (float x = 0; x < kW; x += width) {
        // Houses get taller towards the sides, which keeps the middle open for the monster. With 8
        // houses the first is centred 219 from the middle and gains 77, so its top is between
        // about 213 and 303; one next to the middle gains only 11.
        const float top = random.Float(290, 380) - std::abs(x + width / 2 - 250) * 0.35f;
        // Walls end at 460, so the scene must cover their feet with its own floor.
        svg.Rect(x, top, width - 5, 460 - top, wall, 3);
        for (float y = top + 14; y < 420; y += 26) {
            for (const float across : {0.18f, 0.54f}) {
                if (random.Int(0, 4) > 0) svg.Rect(x + width * across, y, width * 0.2f, 12, window, 2);
            }
        }
    }
}

void Volcano(Svg& svg) {
    Sky(svg, 0x6B2450, 0xE2553F, 0xFFD07A);
    Halo(svg, Rgb(0xFFE9A8), 0.12f);
    Peak(svg, 430, 300, 130, Rgb(0xB04A48));
    Peak(svg, 70, 250, 150, Rgb(0x8A3644));
    // The lava starts at x = 54 to 86 and y = 250, the flat top of the peak drawn just before.
    // Move them together.
    svg.Path("M54 250H86L98 282L84 274L78 318L66 276L44 284Z", Rgb(0xFFC04D));
    Ground(svg, 0x2E1A2C, 0x74343E);
    for (const char* crack :
         {"M0 482L46 474L78 492L120 486", "M500 470L452 480L420 470L392 490", "M150 560L230 540L330 570"})
        svg.Curve(crack, Rgb(0xFF9B3D), 5);
    // The size is also the opacity, so small sparks are fainter.
    Scatter(40, 30, 470, [&](float x, float y, float size) { svg.Circle(x, y, 4 * size, Rgb(0xFFE28A, size)); });
}

void Canyon(Svg& svg) {
    Sky(svg, 0x4F9FD0, 0x9FD4E0, 0xFFEDC0);
    Halo(svg, Rgb(0xFFF8DC), 0.1f);
    Cloud(svg, 400, 215, 0.8f);
    Cloud(svg, 110, 130, 1);
    Hills(svg, 400, 50, Rgb(0xE8B98A));
    svg.Path("M0 250H62L74 318H104L128 460H0ZM500 290H440L428 350H396L376 460H500Z", Rgb(0xC67C4E));
    // The ends of these layers follow the slopes of the cliffs above and stop just inside them.
    svg.Curve("M0 284H64M0 352H106M0 396H114M500 322H438M500 388H394", Rgb(0xA35F3E), 7);
    Ground(svg, 0x7A5238, 0xE0AE6E);
    Scatter(16, 455, 640, [&](float x, float y, float size) { svg.Ellipse(x, y, 16 * size, 8 * size, Rgb(0x9A6A44)); });
}

void Reef(Svg& svg) {
    Sky(svg, 0x7FE3E0, 0x2FA9C4, 0x1B72A6);
    for (const float x : {40.f, 190.f, 330.f, 470.f})
        svg.Polygon({{x, 0}, {x + 50, 0}, {x - 10, 460}, {x - 110, 460}}, Alpha(kWhite, 0.1f));
    // No rays here, only the round glow; the slanting shafts take their place.
    Halo(svg, Rgb(0xD8FFF6), 0);
    Hills(svg, 410, -50, Rgb(0x1A6496));
    // The remainder gives each weed its own height without a random source: 84, 75, 67 and 54 for
    // the last bend. The roots at 450 are hidden by the ground.
    for (const float x : {34.f, 72.f, 440.f, 474.f})
        svg.Curve(fmt::format("M{} 450q-22-40 0-76t0-{}", x, 50 + int(x) % 47), Rgb(0x2BC48F), 13);
    Ground(svg, 0x2C7C94, 0xEBD9A4);
    svg.Curve("M410 470V424M410 452Q386 448 388 424M410 444Q434 440 432 414", Rgb(0xFF8A7A), 11);
    svg.Star(70, 484, 17, 8, kCoral);
    Scatter(26, 30, 430, [&](float x, float y, float size) {
        svg.Circle(x, y, 10 * size * size, Alpha(kWhite, 0.15f)).Stroke(Alpha(kWhite, 0.6f), 1.5f);
    });
}

void Meadow(Svg& svg) {
    Sky(svg, 0x4DA8E8, 0x9ADCF2, 0xEFFBE0);
    Halo(svg, kWhite, 0.1f);
    Cloud(svg, 80, 250, 1.1f);
    Cloud(svg, 430, 300, 0.9f);
    Cloud(svg, 380, 130, 1.2f);
    svg.Curve("M330 230H440Q474 226 466 202Q452 188 442 204M20 340H110Q140 336 132 316", Alpha(kWhite, 0.8f), 5);
    // The opposite swells make the far hills high on the left and the near ones high on the right,
    // so both ranges stay visible.
    Hills(svg, 400, 70, Rgb(0xA6DDA0));
    Hills(svg, 420, -50, Rgb(0x7CC884));
    Ground(svg, 0x2F7A4C, 0x8FD46E);
    Scatter(30, 450, 660, [&](float x, float y, float size) {
        svg.Star(x, y, 8 * size, 5 * size, kPaper).Circle(x, y, 2.5f * size, kGold);
    });
}

void Cosmos(Svg& svg) {
    Sky(svg, 0x17123F, 0x4A2C94, 0xE07CC0);
    Halo(svg, Rgb(0xFFD6F6), 0.06f);
    Stars(svg, kPaper);
    svg.Circle(250, 330, 172, kNoFill)
        .Stroke(Alpha(kGold, 0.6f), 3)
        .Circle(250, 330, 186, kNoFill)
        .Stroke(Alpha(kGold, 0.3f), 2);
    svg.Circle(430, 226, 26, svg.Linear(kGold, kCoral)).Curve("M388 238Q430 244 472 212", kPaper, 4);
    // The remainder varies the tips a little, from y = 354 to 366.
    for (const float x : {30.f, 76.f, 424.f, 472.f})
        svg.Polygon({{x - 22, 450}, {x - 16, 380}, {x, 330 + float(int(x) % 40)}, {x + 18, 384}, {x + 20, 450}},
                    svg.Linear(Rgb(0xB9F0FF), kPlum));
    Ground(svg, 0x1B1440, 0x5D3FA8);
}

void Podium(Svg& svg) {
    Sky(svg, 0xB8541E, 0xF0A030, 0xFFE9A0);
    Halo(svg, kWhite, 0.22f);
    for (const float side : {-1.f, 1.f}) {
        for (float angle = 25; angle < 140; angle += 14) {
            // The angle is counted from straight down, so nine leaves on each side leave the
            // wreath open at the bottom and the top. Two pushes need the two pops below.
            svg.Push(250, 320, side * angle).Push(0, 205, side * 55);
            svg.Ellipse(0, 0, 11, 28, Rgb(0xFFF0A8)).Stroke(Rgb(0xB8741A), 2).Pop().Pop();
        }
    }
    Ground(svg, 0x4A1428, 0xC0392F);
    Scatter(50, 0, 470, [&](float x, float y, float size) {
        // One random number sets size, turn and hue: from 0.4 to 1 it turns the piece by 360 to
        // 900 degrees.
        svg.Push(x, y, size * 900).Rect(-5, -3, 10, 6, Color::Hsv(size * 5, 0.55f, 1)).Pop();
    });
}

void Haunt(Svg& svg, bool isBlack) {
    const Color mist = isBlack ? Rgb(0x6FF5D8) : Rgb(0xFFFFFF), wood = isBlack ? Rgb(0x0B0C18) : Rgb(0xB4BEDC);
    if (isBlack) {
        Sky(svg, 0x07070F, 0x151230, 0x2C2456);
    } else {
        Sky(svg, 0xF4F6FF, 0xD5DCF2, 0xBCC6E8);
    }
    svg.Circle(250, 320, 230, svg.Radial(Alpha(mist, isBlack ? 0.35f : 0.9f), Alpha(mist, 0)));
    Stars(svg, Alpha(mist, 0.7f));
    for (const float side : {-1.f, 1.f}) {
        // The negative scale mirrors the tree, so one path serves both sides.
        svg.Push(250 + side * 215, 460, 0, Vec2(side, 1));
        svg.Curve("M0 0Q14-130-6-250M4-110Q-30-130-44-176M2-180Q26-200 30-240M-4-236Q-30-256-34-296", wood, 11).Pop();
    }
    Ground(svg, isBlack ? 0x07070F : 0xF4F6FF, isBlack ? 0x1A1736 : 0xCBD3EE);
    // Drawn after the ground, so that the mist lies over it and the feet of the trees.
    for (const float x : {60.f, 250.f, 440.f})
        svg.Ellipse(x, 460, 150, 40, svg.Radial(Alpha(mist, 0.4f), Alpha(mist, 0)));
}

void Arena(Svg& svg) {
    Sky(svg, 0x141C38, 0x2B4C80, 0xF09A62);
    Halo(svg, Rgb(0xBFE8FF), 0.08f);
    Skyline(svg, 9, Rgb(0x26345A), Rgb(0x6FE0FF, 0.8f));
    svg.Curve("M420 110L392 170L420 176L388 244", Rgb(0xFFF3B0), 5);
    // This floor replaces Ground and covers the lower ends of the skyline, so it has to follow it.
    svg.Rect(0, 430, kW, 270, svg.Linear(Rgb(0x5A6C90), Rgb(0x1A2038))).Rect(0, 424, kW, 14, kGold);
    for (float x = 0; x < kW; x += 36) svg.Polygon({{x, 438}, {x + 10, 424}, {x + 26, 424}, {x + 16, 438}}, kInk);
    // Lines are 62 apart at the back and 170 apart at the bottom, which gives the floor its depth.
    for (float lane = -4; lane <= 4; ++lane)
        svg.Line(250 + lane * 62, 440, 250 + lane * 170, kH, Rgb(0x6FE0FF, 0.3f), 2);
}

void Woodland(Svg& svg) {
    Sky(svg, 0x7A6AC8, 0xF2A6C0, 0xFFEBC4);
    Halo(svg, Rgb(0xFFF8DC), 0.1f);
    svg.Path("M372 420V300L386 262L400 300V326H414V270L432 216L450 270V326H462V304L474 274L486 304V420Z",
             Rgb(0xA886C8));
    Hills(svg, 400, 50, Rgb(0x8FBF94));
    Pine(svg, 96, 410, 1, Rgb(0x4E9478));
    Pine(svg, 30, 420, 1.6f, Rgb(0x2F7460));
    Ground(svg, 0x24563E, 0x74B868);
    svg.Path("M300 428Q190 470 60 700H440Q330 520 340 430Z", Rgb(0xF0D49A));
    svg.Rect(436, 468, 12, 22, kPaper, 4).Path("M418 472Q442 436 466 472Z", kBad).Circle(438, 463, 4, kPaper);
    Scatter(22, 150, 460, [&](float x, float y, float size) { svg.Star(x, y, 7 * size, 2 * size, Rgb(0xFFF8C8), 4); });
}

void Town(Svg& svg) {
    Sky(svg, 0x5DB4F0, 0xA8DEF8, 0xFFF4D8);
    Halo(svg, kWhite, 0.08f);
    Cloud(svg, 380, 150, 1);
    Skyline(svg, 8, Rgb(0xB4CDE8), Alpha(kWhite, 0.7f));
    svg.Rect(-10, 300, 110, 150, Rgb(0xF2A488), 4).Rect(410, 320, 110, 130, Rgb(0xF5D488), 4);
    for (const float x : {22.f, 432.f}) {
        svg.Rect(x, 372, 56, 48, Rgb(0xDDF4FF), 4);
        // Five stripes of 14 make an awning of 70 over a window of 56, so it sticks out by 7 on
        // each side. Teal comes first and last.
        for (int i = 0; i < 5; ++i) svg.Rect(x - 7 + float(i) * 14, 352, 14, 26, i % 2 ? kPaper : kTeal, 4);
    }
    svg.Rect(0, 436, kW, 264, svg.Linear(Rgb(0xE0D6C8), Rgb(0x6E6878))).Line(0, 438, kW, 438, Rgb(0xA89C90), 5);
}

void Vault(Svg& svg) {
    Sky(svg, 0x14261F, 0x2C5244, 0x5C8A6A);
    svg.Circle(250, 320, 190, Rgb(0x4A6A60)).Stroke(kGold, 10).Circle(250, 320, 150, kNoFill).Stroke(Rgb(0x2C4A40), 8);
    Halo(svg, Rgb(0xFFE9A8), 0.06f);
    Ground(svg, 0x14261F, 0x6A5A34);
    Scatter(36, 445, 600, [&](float x, float y, float) { svg.Ellipse(x, y, 13, 6, kGold).Stroke(kWalnut, 1.5f); });
}

}  // namespace

Sprite CardScenery(EElementIndex element) {
    Svg svg(kW, kH);
    switch (element) {
        case EElementIndex::Fire: Volcano(svg); break;
        case EElementIndex::Earth: Canyon(svg); break;
        case EElementIndex::Water: Reef(svg); break;
        case EElementIndex::Wind: Meadow(svg); break;
        case EElementIndex::Destiny: Cosmos(svg); break;
        case EElementIndex::Champion: Podium(svg); break;
        case EElementIndex::GhostWhite: Haunt(svg, false); break;
        case EElementIndex::GhostBlack: Haunt(svg, true); break;
        case EElementIndex::Ruduvev: Arena(svg); break;
        case EElementIndex::ZededevOZU: Woodland(svg); break;
        case EElementIndex::RazAve: Town(svg); break;
        // Takes every element not named above, so a new one gets this picture until it has its own
        // case.
        default: Vault(svg);
    }
    return svg.ToSprite();
}

}  // namespace art
