#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "art/Palette.h"
#include "engine/render/Sprite.h"

namespace art {

// A flat colour, or a gradient made by the Svg that it is used in.
struct Fill {
    Fill(Color flat) : color(flat) {}
    Color color;
    int gradient = -1;
};

constexpr Color kNoFill{0, 0, 0, 0};

// Draws a picture from shapes, in pixels from the top left. Calls chain:
//
//     art::Svg svg(64, 64);
//     svg.Circle(32, 32, 28, svg.Linear(art::kGold, art::kCoral)).Stroke(art::kInk, 3).Text(32, 32, "7", 30,
//     art::kInk);
//
// The reader knows no clip paths, masks or filters.
class Svg {
public:
    struct Stop {
        float offset;
        Color color;
    };

    Svg(float width, float height);

    // Gradients span the shape that they fill. An angle of 90 runs from top to bottom, 0 from left to right.
    Fill Linear(Color from, Color to, float angle = 90);
    Fill Linear(std::initializer_list<Stop> stops, float angle = 90);
    Fill Radial(Color centre, Color rim);

    Svg& Background(Fill fill);
    Svg& Rect(float x, float y, float width, float height, Fill fill, float radius = 0);
    Svg& Circle(float x, float y, float radius, Fill fill);
    Svg& Ellipse(float x, float y, float radiusX, float radiusY, Fill fill);
    Svg& Polygon(const std::vector<Vec2>& points, Fill fill);
    Svg& Star(float x, float y, float outerRadius, float innerRadius, Fill fill, int points = 5);
    Svg& Path(std::string_view data, Fill fill);
    // Lines have round ends.
    Svg& Line(float x1, float y1, float x2, float y2, Color color, float width);
    Svg& Curve(std::string_view data, Color color, float width);
    // Outlines the shape that was drawn last.
    Svg& Stroke(Color color, float width);

    // What is drawn until the matching Pop is scaled, turned clockwise and then moved. A negative scale mirrors.
    Svg& Push(float x, float y, float degrees = 0, float scale = 1);
    Svg& Push(float x, float y, float degrees, Vec2 scale);
    Svg& Pop();
    Svg& Raw(std::string_view markup);

    // One line of bold lettering centred on (x, y), shrunk to `maxWidth` if that is given. It is a shape like any
    // other: it takes gradients, Push and Stroke (which goes behind the letters). Latin letters only.
    Svg& Text(float x, float y, std::string_view text, float size, Fill fill, float maxWidth = 0);

    std::string Markup() const;
    // `scale` is pixels for each unit.
    Bitmap ToBitmap(float scale = 1) const;
    // Textures and sprites are rasterised only when they are first drawn.
    TexturePtr ToTexture(float scale = 1, TextureOptions options = {}) const;
    Sprite ToSprite(float scale = 1) const;

private:
    struct Gradient {
        std::vector<Stop> stops;
        bool isRadial;
        float angle;
    };

    Svg& Shape(const std::string& element, const Fill& fill, Vec2 min, Vec2 max);
    std::string Define(const Gradient& gradient, Vec2 min, Vec2 max);

    Vec2 m_Size;
    std::vector<Gradient> m_Gradients;
    std::string m_Definitions;
    std::string m_Body;
    size_t m_LastShape = 0;
    bool m_LastIsText = false;
};

// Draws the picture the first time its name is asked for.
const TexturePtr& CachedTexture(const std::string& name, const std::function<Svg()>& draw);

}  // namespace art
