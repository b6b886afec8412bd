/*
 * Paints a widget as a sprite or, without one, as a styled box, cut down to its fill amount.
 * Setters store the look and Paint() reads it afresh. Straight fills shrink the rectangle in
 * FilledPart(), while a radial fill keeps it whole and goes through PaintWedge() as a fan of
 * triangles.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Atlas.h"
#include "engine/ui/Painter.h"

namespace {

constexpr int kCornerSteps = 6;
constexpr float kDiscPixels = 64;

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
    const Vec2 half = rect.Size() / 2.0f;
    // A radius over half the shorter side would make the corners overlap: on a 100 by 40
    // rectangle, 50 becomes 20 and the ends turn into half circles.
    radius = std::min({radius, half.x, half.y});
    std::vector<Vec2> outline;
    for (Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Each corner adds seven points, so the integer division yields 0, 1, 2 and 3 quarter
        // turns as the outline grows, matching the order of the sides.
        const float quarter = float(outline.size() / (kCornerSteps + 1));
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = (quarter + float(step) / kCornerSteps) * kPi / 2;
            outline.push_back(rect.Center() + side * (half - radius) + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return outline;
}

// A triangle for each eighth of the turn, since each ends on a corner or the middle of a side.
void PaintWedge(Painter& painter, const Sprite& sprite, const Rect& rect, float amount, Color color) {
    const auto onRim = [&](float eighths) {
        const Vec2 direction(std::sin(eighths * kPi / 4), std::cos(eighths * kPi / 4));
        // Dividing by the longer component pushes the direction from the circle out to a square,
        // which then stretches to the rectangle: 0 eighths is the middle of the top, 1 the top
        // right corner, 2 the middle of the right side.
        return rect.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * rect.Size() / 2.0f;
    };
    // An amount of 0.3 is 2.4 eighths: two full triangles and one that ends at 2.4. At 0 nothing
    // is painted.
    for (float from = 0; from < amount * 8; ++from) {
        const Vec2 triangle[] = {rect.Center(), onRim(from), onRim(std::min(from + 1, amount * 8))};
        painter.PictureWithin(sprite, rect, triangle, color);
    }
}

}  // namespace

Image& Image::SetSprite(Sprite sprite) {
    m_Sprite = std::move(sprite);
    return *this;
}

Image& Image::SetColor(Color color) {
    m_Color = color;
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // A NaN fails the comparison and becomes 0 too.
    m_FillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
    return *this;
}

Image& Image::Filled(FillFrom from) {
    m_FillFrom = from;
    return *this;
}

Image& Image::KeepAspect(bool keepsAspect) {
    m_KeepsAspect = keepsAspect;
    return *this;
}

Image& Image::SetMaterial(MaterialPtr material) {
    m_Material = std::move(material);
    return *this;
}

Image& Image::Rounded(float radius) {
    box.radius = radius;
    return *this;
}

Image& Image::Border(float width, Color color) {
    box.borderWidth = width;
    box.borderColor = color;
    return *this;
}

Image& Image::Shadow(float spread) {
    box.shadow = spread;
    return *this;
}

Rect Image::PictureRect() const {
    const Rect whole = LocalRect();
    if (!m_KeepsAspect) return whole;
    // The tighter axis sets the scale: a 200 by 100 sprite in a 100 by 100 rectangle has room 0.5
    // and 1, and is shown 100 by 50 in the middle. Paint() has returned before this if there is no
    // sprite to measure.
    const Vec2 room = whole.Size() / m_Sprite.Size();
    const Vec2 half = m_Sprite.Size() * std::min(room.x, room.y) / 2.0f;
    return {whole.Center() - half, whole.Center() + half};
}

Rect Image::FilledPart(Rect whole) const {
    // At 0.25 from the left, a width of 200 misses 150, so the right edge moves in to 50. Radial
    // matches no case and keeps the whole rectangle.
    const Vec2 missing = whole.Size() * (1 - m_FillAmount);
    if (m_FillFrom == FillFrom::Left) whole.max.x -= missing.x;
    if (m_FillFrom == FillFrom::Right) whole.min.x += missing.x;
    if (m_FillFrom == FillFrom::Bottom) whole.max.y -= missing.y;
    if (m_FillFrom == FillFrom::Top) whole.min.y += missing.y;
    return whole;
}

void Image::Paint(Painter& painter) {
    if (LocalRect().IsEmpty() || (m_KeepsAspect && !m_Sprite)) return;
    if (m_Material) painter.SetMaterial(m_Material);
    if (m_Sprite)
        PaintSprite(painter);
    else
        PaintBox(painter);
    // The painter is shared, so the material is taken off again before other widgets paint.
    if (m_Material) painter.SetMaterial(nullptr);
}

void Image::PaintBox(Painter& painter) {
    const Rect rect = LocalRect();
    if (m_FillFrom != FillFrom::Radial) return painter.Box(FilledPart(rect), m_Color, box);

    // Converts the border from units to pixels of a disc taken as 128 across: 6 units on a width
    // of 96 make 8 pixels. Rounding up keeps a thin border from vanishing.
    const int rim = CeilToInt(box.borderWidth / rect.Size().x * 2 * kDiscPixels);
    const Sprite disc = Atlas::Mipmapped().RoundedSquare(int(kDiscPixels), rim, 0).sprite;
    PaintWedge(painter, disc, rect, m_FillAmount, rim > 0 ? box.borderColor : m_Color);
}

void Image::PaintSprite(Painter& painter) {
    const Rect rect = PictureRect();
    const Rect part = FilledPart(rect);
    if (m_Color.a <= 0 || part.IsEmpty()) return;
    // The first match wins: a radial fill ignores slicing and rounding, and a sliced sprite
    // ignores the radius for its picture.
    if (m_FillFrom == FillFrom::Radial) {
        PaintWedge(painter, m_Sprite, rect, m_FillAmount, m_Color);
    } else if (m_Sprite.border != SpriteBorder{}) {
        painter.Sliced(m_Sprite, part, borderScale, m_Color, m_Color * box.bottomTint);
    } else if (box.radius > 0) {
        painter.PictureWithin(m_Sprite, rect, RoundedOutline(part, box.radius), m_Color);
    } else {
        painter.Picture(m_Sprite, rect, part, m_Color);
    }
    // Drawn over the sprite and around the full picture, so a partly filled sprite keeps a
    // complete border.
    if (box.borderWidth > 0) painter.Box(rect, kClear, {box.radius, box.borderWidth, box.borderColor});
}
