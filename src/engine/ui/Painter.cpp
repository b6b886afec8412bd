/*
 * Walks a tree of nodes depth first and adds quads and polygons to a DrawList. PaintNode loads the
 * node's origin, axes and opacity into the painter and calls the widget's Paint, whose drawing
 * calls send their points through ToList and their colours through Faded. Parents are therefore
 * painted before, and so beneath, their children. A `m_PixelsPerUnit` of 0 marks painting for the
 * world: it turns off snapping and separate batches for large fills, and selects the mipmapped
 * atlas.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Atlas.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float kWorldCornerPixels = 16;
constexpr float kLargestCornerPixels = 96;
constexpr float kPixelsWorthABatch = 12000;
constexpr float kScaleTolerance = 0.001f;
constexpr float kShadowDrop = 0.35f;
constexpr Color kShadowColor = Theme::kInk.WithAlpha(0.3f);

// The vertical fraction is measured from the top edge, since picture rows run downward while y
// runs upward.
Vec2 UvAt(const Sprite& sprite, const Rect& rect, Vec2 point) {
    return sprite.uv.At(Vec2(point.x - rect.min.x, rect.max.y - point.y) / rect.Size());
}

}  // namespace

void Painter::PaintSharp(DrawList& list, Widget& root, float pixelsPerUnit) {
    // The translation is applied first and the scale second. At 2 pixels per unit, a root whose
    // lower left is (-50, -20) has that corner at (0, 0) and its own origin at (100, 40).
    const Mat4 toList = glm::translate(glm::scale(Mat4(1), Vec3(pixelsPerUnit)), Vec3(-root.LocalRect().min, 0));
    Painter(list, pixelsPerUnit).PaintNode(root, &root, toList, GroupEffect::At(&root.GetNode()));
}

void Painter::PaintForWorld(DrawList& list, Widget& root, float finestDetail) {
    Painter painter(list, 0);
    painter.m_FinestDetail = finestDetail;
    painter.PaintNode(root, &root, Mat4(1), GroupEffect::At(&root.GetNode()));
}

void Painter::PaintNode(Node& node, Widget* widget, const Mat4& toList, GroupEffect groups) {
    // Leaves out the whole branch, children included.
    if (groups.opacity <= 0) return;
    m_Origin = toList[3];
    m_AxisX = toList[0];
    m_AxisY = toList[1];
    m_Opacity = groups.opacity;
    m_ChildShift = Vec2(0);
    if (widget && widget->IsEnabled()) {
        // Rows that were scrolled out of sight are most of a long list.
        if (widget->HasLayout() && !m_Clip.IsEmpty() && IsFarOutsideClip(*widget)) return;
        widget->Paint(*this);
    }

    const Rect outerClip = m_Clip;
    const bool clips = widget && widget->ClipsChildren();
    if (clips) {
        m_Clip = ToList(widget->LocalRect());
        m_List.PushClip(m_Clip.min, m_Clip.max);
    }
    // Copied before the loop, because each child's PaintNode resets `m_ChildShift` and replaces
    // the axes. Nothing after the loop may rely on this node's frame.
    const Vec3 shift(m_ChildShift, 0);
    for (Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        Widget* childWidget = child->Get<Widget>();
        if (childWidget && childWidget->IsDrawnApart()) continue;
        const Mat4 pose = Compose(child->LocalPosition() + shift, child->LocalRotation(), child->LocalScale());
        PaintNode(*child, childWidget, toList * pose, groups.With(*child));
    }
    if (clips) m_List.PopClip();
    m_Clip = outerClip;
}

// Far, because children may reach a little beyond their parent.
bool Painter::IsFarOutsideClip(const Widget& widget) const {
    const Rect area = ToList(widget.LocalRect());
    // A clip 400 high lets a widget lie up to 100 above or below it before its branch is skipped.
    const Vec2 reach = m_Clip.Size() * 0.25f;
    return m_Clip.Intersection({area.min - reach, area.max + reach}).IsEmpty();
}

// The upright box round the transformed rectangle. Under a quarter turn at scale 1, a 100 by 40
// rectangle has half sizes (50, 20) and reaches (20, 50) from its centre.
Rect Painter::ToList(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.0f;
    const Vec2 reach = glm::abs(m_AxisX * half.x) + glm::abs(m_AxisY * half.y);
    return {ToList(rect.Center()) - reach, ToList(rect.Center()) + reach};
}

float Painter::Density() const {
    if (m_PixelsPerUnit == 0) return 0;
    // In steps, so that a widget that is being scaled does not fill the atlas.
    const float scale = std::max(glm::length(m_AxisX), glm::length(m_AxisY)) / m_PixelsPerUnit;
    // Rounds up to the next half octave: a scale of 1.2 gives 0.53, hence 1, and a density of
    // about 1.41 times the base. The tolerance keeps a scale a hair above 1 from climbing a step.
    const float halfOctaves = std::ceil(2 * std::log2(Clamp(scale, 0.25f, 8)) - kScaleTolerance);
    return m_PixelsPerUnit * std::exp2(halfOctaves / 2);
}

Atlas& Painter::GetAtlas() const { return m_PixelsPerUnit > 0 ? Atlas::Sharp() : Atlas::Mipmapped(); }

Vec2 Painter::Snap(Vec2 point) const {
    const bool isUpright =
        std::abs(m_AxisX.x - m_PixelsPerUnit) + std::abs(m_AxisY.y - m_PixelsPerUnit) < kScaleTolerance;
    // The way back below divides by the plain scale alone, which only holds for a widget that is
    // neither turned nor scaled. At 2 pixels per unit and an origin of 10.2, a point at 3 lies on
    // 16.2, snaps to 16 and returns as 2.9.
    if (m_PixelsPerUnit == 0 || !isUpright) return point;
    // Not at one half, where centred things tend to lie and would flicker between two pixels.
    return (glm::floor(ToList(point) + 0.53f) - m_Origin) / m_PixelsPerUnit;
}

// Paints shadow, fill and border in that order, each over the last. A rectangle that snaps to no
// width or height paints nothing.
void Painter::Box(const Rect& area, Color color, const BoxStyle& style) {
    const Rect rect{Snap(area.min), Snap(area.max)};
    if (rect.IsEmpty()) return;
    const float radius = std::min({style.radius, rect.Size().x / 2, rect.Size().y / 2});
    const Color bottom = color * style.bottomTint;

    if (style.shadow > 0) {
        const Vec2 drop(0, style.shadow * kShadowDrop);
        const Color shade = kShadowColor.WithAlpha(kShadowColor.a * color.a);
        // An opaque fill hides the middle of the shadow, so it is left out; through a translucent
        // one it would show, and is painted.
        Rounded({rect.min - drop, rect.max - drop}, {radius, 0, style.shadow}, shade, shade, color.a >= 1);
    }
    // With a radius of 8 the shape reaches 8 lower, which puts its rounded lower corners wholly
    // under the cut. The clip is a unit larger on the other three sides, so that it does not trim
    // their edges.
    if (style.squareBottom) {
        // The lower corners are pushed below the rectangle and cut off.
        const Rect kept = ToList(Rect{rect.min - Vec2(1, 0), rect.max + 1.0f});
        m_List.PushClip(kept.min, kept.max);
        Rounded({rect.min - Vec2(0, radius), rect.max}, {radius}, color, bottom, false);
        m_List.PopClip();
    } else if (color.a > 0) {
        Rounded(rect, {radius}, color, bottom, false);
    }
    if (style.borderWidth > 0) Rounded(rect, {radius, style.borderWidth}, style.borderColor, style.borderColor, true);
}

// A software renderer fills several times faster without a texture.
bool Painter::IsWorthItsOwnBatch(const Rect& rect) const {
    // Without the lower bound, two negative sides would multiply to a large area. In the world the
    // product is 0, so nothing gets a batch of its own.
    const Vec2 pixels = glm::max(rect.Size(), 0.0f) * m_PixelsPerUnit;
    return pixels.x * pixels.y > kPixelsWorthABatch;
}

// A small fill samples the centre of a filled square in the atlas, and so shares a texture with
// the corners round it. Large fills use an empty sprite.
void Painter::Plain(const Rect& rect, Color top, Color bottom) {
    const Sprite solid =
        IsWorthItsOwnBatch(rect) ? Sprite() : GetAtlas().RoundedSquare(int(kWorldCornerPixels), 0, 0).sprite;
    const auto corner = [&](float x, float y, Color color) {
        return DrawVertex{ToList(Vec2(x, y)), solid.uv.At(Vec2(0.5f)), Faded(color)};
    };
    m_List.AddQuad(solid.texture, corner(rect.min.x, rect.min.y, bottom), corner(rect.min.x, rect.max.y, top),
                   corner(rect.max.x, rect.max.y, top), corner(rect.max.x, rect.min.y, bottom));
}

// Draws a corner image from the atlas as nine slices, so that the corners keep their size while
// edges and middle stretch.
void Painter::Rounded(const Rect& rect, Edge edge, Color top, Color bottom, bool isHollow) {
    const float corner = std::max(edge.radius, edge.border) + edge.blur;
    // A box with no radius, border or blur also ends here, as 0 is never above the finest detail.
    // That keeps the divisions by `corner` below from meeting 0.
    if (IsTooFineToSee(corner)) {
        if (!isHollow && edge.blur == 0) Plain(rect, top, bottom);
        return;
    }

    // A corner of 40 units at 4 pixels each would need 160, so the density drops to 96 / 40 = 2.4.
    const float density =
        m_PixelsPerUnit > 0 ? std::min(Density(), kLargestCornerPixels / corner) : kWorldCornerPixels / corner;
    // A thin border gets at least one pixel, or it would round away to nothing.
    const int border = edge.border > 0 ? std::max(1, RoundToInt(edge.border * density)) : 0;
    auto [sprite, area] =
        GetAtlas().RoundedSquare(int(edge.radius * density + 0.01f), border, RoundToInt(edge.blur * density));
    // Leaves two pixels in the middle of the image to be stretched.
    const float kept = area.Size().x / 2 - 1;
    sprite.border = {kept, kept, kept, kept};
    // A negative `area.min.x` makes the inset negative and the rectangle larger: -4 at a density
    // of 2 adds 2 units on each side.
    const Rect outer = Insets(area.min.x / density).Shrink(rect);
    const Rect middle{outer.min + kept * (1 / density), outer.max - kept * (1 / density)};
    // Needs a single colour, because Plain would run the whole gradient over the middle alone.
    const bool fillsApart = !isHollow && top == bottom && IsWorthItsOwnBatch(middle);
    if (fillsApart) Plain(middle, top, bottom);
    Sliced(sprite, outer, 1 / density, top, bottom, isHollow || fillsApart);
}

void Painter::Sliced(const Sprite& sprite, const Rect& rect, float borderScale, Color top, Color bottom,
                     bool isHollow) {
    if (rect.IsEmpty()) return;
    const SpriteBorder& border = sprite.border;
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    // Borders that do not fit shrink: 20 and 20 at a scale of 1 in a width of 30 get 30 / 40 =
    // 0.75. The lower bound of 1 prevents a division by 0 for a sprite without borders.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, 1.0f));
    const Vec2 points[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 fractions[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};

    DrawVertex grid[4][4];
    for (int y = 0; y < 4; ++y) {
        // The colour is taken at each row's real height, so the gradient runs evenly across slices
        // of unequal height.
        const Pixel color = Faded(Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, points[y].y)));
        for (int x = 0; x < 4; ++x) {
            grid[y][x] = {ToList(Vec2(points[x].x, points[y].y)), sprite.uv.At({fractions[x].x, 1 - fractions[y].y}),
                          color};
        }
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Slices without extent are skipped too, as when a border is 0.
            if ((isHollow && x == 1 && y == 1) || points[x + 1].x <= points[x].x || points[y + 1].y <= points[y].y)
                continue;
            m_List.AddQuad(sprite.texture, grid[y][x], grid[y + 1][x], grid[y + 1][x + 1], grid[y][x + 1]);
        }
    }
}

// Texture positions are worked out against the whole of `rect`, so a smaller `part` crops the
// picture and does not squeeze it.
void Painter::Picture(const Sprite& sprite, const Rect& rect, const Rect& part, Color color) {
    if (part.IsEmpty()) return;
    const Pixel pixel = Faded(color);
    const auto corner = [&](float x, float y) {
        return DrawVertex{ToList(Vec2(x, y)), UvAt(sprite, rect, {x, y}), pixel};
    };
    m_List.AddQuad(sprite.texture, corner(part.min.x, part.min.y), corner(part.min.x, part.max.y),
                   corner(part.max.x, part.max.y), corner(part.max.x, part.min.y));
}

void Painter::PictureWithin(const Sprite& sprite, const Rect& rect, std::span<const Vec2> outline, Color color) {
    std::vector<DrawVertex> corners;
    for (Vec2 point : outline) corners.push_back({ToList(point), UvAt(sprite, rect, point), Faded(color)});
    m_List.AddPolygon(sprite.texture, corners);
}
