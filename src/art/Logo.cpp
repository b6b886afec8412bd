/*
 * Composes the logo from three mascot cards, a ribbon, the title and some stars, painted from back
 * to front.
 */
#include "art/Logo.h"

#include "art/Mascots.h"

namespace art {

void DrawLogo(Svg& svg) {
    const auto card = [&](float x, float y, float degrees, Mascot mascot) {
        DrawMascotCard(svg.Push(x, y, degrees, 0.56f), mascot);
        svg.Pop();
    };
    // The upright middle card comes last so that it overlaps the two tilted ones.
    card(222, 112, -20, Mascot::Water);
    card(418, 112, 20, Mascot::Wind);
    card(320, 86, 0, Mascot::Fire);

    svg.Path("M160 246 H480 L464 277 L480 308 H160 L176 277 Z", kCoral).Stroke(kInk, 7);
    svg.Text(320, 282, "TRADING CARD SHOP", 26, kPaper, 270);

    const Fill foil = svg.Linear({{0, Rgb(0xFFF3C2)}, {0.45f, Rgb(0xFFD463)}, {0.55f, kGold}, {1, Rgb(0xF29B38)}});
    svg.Rect(80, 176, 490, 72, kInk, 20);
    // Three layers make the title: an ink copy 8 units lower for depth, an ink outline, then the
    // foil letters on top.
    svg.Text(320, 203, "Foil & Till", 128, kInk, 580).Stroke(kInk, 15);
    svg.Text(320, 195, "Foil & Till", 128, kInk, 580).Stroke(kInk, 14);
    svg.Text(320, 195, "Foil & Till", 128, foil, 580).Stroke(Rgb(0xFFE9A8), 2.5f);

    svg.Star(92, 104, 26, 7, kPaper, 4).Star(126, 62, 14, 4, kGold, 4);
    svg.Star(548, 92, 22, 6, kPaper, 4).Star(520, 50, 12, 3.5f, kGold, 4);
}

const Sprite& Logo() {
    static const Sprite sprite = [] {
        Svg svg(640, 320);
        DrawLogo(svg);
        return svg.ToSprite(1.6f);
    }();
    return sprite;
}

}  // namespace art
