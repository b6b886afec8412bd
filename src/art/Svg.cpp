/*
 * Builds SVG markup as text and turns it into bitmaps and textures. The drawing calls end in
 * Shape, which appends one element to the body and remembers where it starts, so that Stroke can
 * edit it afterwards. Gradients are first only recorded, and a Fill carries an index to one; the
 * definition is written when a shape uses it, because only then is the box known. Markup joins the
 * definitions and the body, and the rasterising is left to the bitmap decoder.
 */
#include "art/Svg.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "art/MeshBuilder.h"
#include "engine/text/Lettering.h"

namespace art {
namespace {

// Drops the alpha, which the callers write as a separate opacity attribute.
std::string Hex(Color color) {
    const Pixel pixel = Pixel::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

std::string StrokeAttributes(Color color, float width) {
    return fmt::format(
        R"( stroke="{}" stroke-opacity="{:.3f}" stroke-width="{:.2f}" stroke-linecap="round" stroke-linejoin="round")",
        Hex(color), color.a, width);
}

// Markup that cannot be decoded yields a new bitmap of the requested size, so the callers have no
// failure to handle.
Bitmap Rasterise(const std::string& markup, glm::ivec2 size) {
    return Bitmap::DecodeSvg(markup, size.x, size.y).value_or(Bitmap(size.x, size.y));
}

}  // namespace

Svg::Svg(float width, float height) : m_Size(width, height) {}

Fill Svg::Linear(Color from, Color to, float angle) { return Linear({{0, from}, {1, to}}, angle); }

Fill Svg::Linear(std::initializer_list<Stop> stops, float angle) {
    // Needs at least one stop. The index is only good in the Svg that made it: in another it would
    // pick a different gradient or make `at` throw.
    Fill fill(stops.begin()->color);
    fill.gradient = static_cast<int>(m_Gradients.size());
    m_Gradients.push_back({stops, false, angle});
    return fill;
}

Fill Svg::Radial(Color centre, Color rim) {
    const Fill fill = Linear(centre, rim);
    m_Gradients.back().isRadial = true;
    return fill;
}

// The reader stretches gradients over a shape's box only roughly, so they are placed by hand where the box is known.
std::string Svg::Define(const Gradient& gradient, Vec2 min, Vec2 max) {
    // A gradient is defined anew for each shape that uses it. The text grows with each definition,
    // so its length makes an id that is not used twice.
    const std::string id = fmt::format("g{}", m_Definitions.size());
    const char* tag = gradient.isRadial ? "radialGradient" : "linearGradient";
    const bool isBoxKnown = min != max;
    // Without a box the same sums are done in percent, around 50. With one, a box from (16, 36) to
    // (112, 201) at 90 degrees has its centre at (64, 118.5) and half a height of 82.5, so the
    // gradient runs from y 36 to y 201.
    const Vec2 half = isBoxKnown ? (max - min) / 2.f : Vec2(50), centre = isBoxKnown ? min + half : half;
    const Vec2 along = half * Vec2(std::cos(glm::radians(gradient.angle)), std::sin(glm::radians(gradient.angle)));

    m_Definitions += fmt::format(R"(<{} id="{}" {})", tag, id, isBoxKnown ? R"(gradientUnits="userSpaceOnUse" )" : "");
    if (!gradient.isRadial) {
        m_Definitions +=
            fmt::format(R"(x1="{0:.2f}{4}" y1="{1:.2f}{4}" x2="{2:.2f}{4}" y2="{3:.2f}{4}")", centre.x - along.x,
                        centre.y - along.y, centre.x + along.x, centre.y + along.y, isBoxKnown ? "" : "%");
    } else if (isBoxKnown) {
        // A unit circle is stretched by half the box on each axis, so the rim follows an ellipse
        // in a box that is not square.
        m_Definitions +=
            fmt::format(R"svg(cx="0" cy="0" r="1" gradientTransform="matrix({:.2f} 0 0 {:.2f} {:.2f} {:.2f})")svg",
                        half.x, half.y, centre.x, centre.y);
    } else {
        m_Definitions += R"(cx="50%" cy="50%" r="50%")";
    }
    m_Definitions += ">";
    for (const Stop& stop : gradient.stops) {
        m_Definitions += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}" stop-opacity="{:.3f}"/>)", stop.offset,
                                     Hex(stop.color), stop.color.a);
    }
    m_Definitions += fmt::format("</{}>", tag);
    return id;
}

Svg& Svg::Shape(const std::string& element, const Fill& fill, Vec2 min, Vec2 max) {
    std::string paint = R"(fill="none")";
    // Tested before the flat colour, which for a gradient is just its first stop and may be
    // transparent.
    if (fill.gradient >= 0) {
        paint = fmt::format(R"svg(fill="url(#{})")svg", Define(m_Gradients.at(fill.gradient), min, max));
    } else if (fill.color.a > 0) {
        paint = fmt::format(R"(fill="{}" fill-opacity="{:.3f}")", Hex(fill.color), fill.color.a);
    }
    m_LastShape = m_Body.size();
    m_LastIsText = false;
    m_Body += fmt::format("<{} {}/>", element, paint);
    return *this;
}

Svg& Svg::Background(Fill fill) { return Rect(0, 0, m_Size.x, m_Size.y, fill); }

Svg& Svg::Rect(float x, float y, float width, float height, Fill fill, float radius) {
    return Shape(fmt::format(R"(rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="{:.2f}")", x, y, width,
                             height, radius),
                 fill, {x, y}, {x + width, y + height});
}

Svg& Svg::Circle(float x, float y, float radius, Fill fill) { return Ellipse(x, y, radius, radius, fill); }

Svg& Svg::Ellipse(float x, float y, float radiusX, float radiusY, Fill fill) {
    return Shape(fmt::format(R"(ellipse cx="{:.2f}" cy="{:.2f}" rx="{:.2f}" ry="{:.2f}")", x, y, radiusX, radiusY),
                 fill, {x - radiusX, y - radiusY}, {x + radiusX, y + radiusY});
}

Svg& Svg::Polygon(const std::vector<Vec2>& points, Fill fill) {
    // Adds no shape, so a Stroke chained to it would outline the one drawn before.
    if (points.empty()) return *this;
    std::string list;
    Vec2 min = points.front(), max = min;
    for (const Vec2& point : points) {
        list += fmt::format("{:.2f},{:.2f} ", point.x, point.y);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Shape(fmt::format(R"(polygon points="{}")", list), fill, min, max);
}

Svg& Svg::Star(float x, float y, float outerRadius, float innerRadius, Fill fill, int points) {
    std::vector<Vec2> outline = StarOutline(outerRadius, innerRadius, points);
    // Subtracting flips both axes: a point at +y in the outline lands above the centre, as y grows
    // downwards here.
    for (Vec2& point : outline) point = Vec2(x, y) - point;
    return Polygon(outline, fill);
}

Svg& Svg::Path(std::string_view data, Fill fill) {
    // Two equal corners tell Define that the box is not known.
    return Shape(fmt::format(R"(path d="{}")", data), fill, Vec2(0), Vec2(0));
}

Svg& Svg::Line(float x1, float y1, float x2, float y2, Color color, float width) {
    return Curve(fmt::format("M{:.2f} {:.2f}L{:.2f} {:.2f}", x1, y1, x2, y2), color, width);
}

Svg& Svg::Curve(std::string_view data, Color color, float width) { return Path(data, kNoFill).Stroke(color, width); }

Svg& Svg::Stroke(Color color, float width) {
    if (m_Body.empty()) return *this;
    const size_t end = m_Body.find("/>", m_LastShape);
    const std::string plain = m_Body.substr(m_LastShape, end + 2 - m_LastShape);
    // Letters are drawn again over a stroke of twice the width, so that the stroke does not eat into them.
    if (m_LastIsText) m_Body.insert(end + 2, plain);
    // Inserted after the copy above, because adding text here first would move the place where the
    // copy belongs. A stroke is centred on the edge, so width 5 is drawn as 10 and leaves 5
    // outside the letters.
    m_Body.insert(end, StrokeAttributes(color, m_LastIsText ? 2 * width : width));
    return *this;
}

Svg& Svg::Push(float x, float y, float degrees, float scale) { return Push(x, y, degrees, Vec2(scale)); }

Svg& Svg::Push(float x, float y, float degrees, Vec2 scale) {
    // Opens a group that a Pop has to close. The transforms apply from right to left, and
    // gradients placed inside follow along, as their coordinates are read in the space of the
    // shape.
    return Raw(fmt::format(R"svg(<g transform="translate({:.2f} {:.2f}) rotate({:.2f}) scale({:.4f} {:.4f})">)svg", x,
                           y, degrees, scale.x, scale.y));
}

Svg& Svg::Pop() { return Raw("</g>"); }

Svg& Svg::Raw(std::string_view markup) {
    m_Body += markup;
    return *this;
}

Svg& Svg::Text(float x, float y, std::string_view text, float size, Fill fill, float maxWidth) {
    const Lettering lettering(text);
    // Widths are for size 1: a text 5 wide at size 40 takes 200, and a limit of 150 brings the
    // size to 30. An empty text has no width to exceed the limit, so nothing is divided by zero.
    if (maxWidth > 0 && lettering.Width() * size > maxWidth) size = maxWidth / lettering.Width();
    const Vec2 half = Vec2(lettering.Width(), Lettering::kCapHeight) * size / 2.f;
    Shape(fmt::format(R"(path d="{}")", lettering.SvgPath({x - half.x, y + half.y}, size)), fill, Vec2(x, y) - half,
          Vec2(x, y) + half);
    // Set after Shape, which clears it.
    m_LastIsText = true;
    return *this;
}

std::string Svg::Markup() const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>{}</defs>{}</svg>)",
                       m_Size.x, m_Size.y, m_Definitions, m_Body);
}

Bitmap Svg::ToBitmap(float scale) const { return Rasterise(Markup(), glm::round(m_Size * scale)); }

TexturePtr Svg::ToTexture(float scale, TextureOptions options) const {
    const glm::ivec2 size = glm::round(m_Size * scale);
    // The markup is copied into the callback, so the Svg may be gone by the time the texture is
    // drawn. The callback draws at the size it is handed, which need not be the one above.
    return Texture::Drawn(
        size.x, size.y, [markup = Markup()](Vec2i pixels) { return Rasterise(markup, pixels); }, options);
}

Sprite Svg::ToSprite(float scale) const { return ToTexture(scale); }

const TexturePtr& CachedTexture(const std::string& name, const std::function<Svg()>& draw) {
    static std::map<std::string, TexturePtr> textures;
    // The name alone is the key: a later call with the same name gets the first picture, whatever
    // its `draw` would make. Map nodes do not move, so the returned reference stays good as others
    // are added.
    TexturePtr& texture = textures[name];
    if (!texture) texture = draw().ToTexture();
    return texture;
}

}  // namespace art
