#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/BoxStyle.h"
#include "engine/ui/WidgetGroup.h"

class Atlas;
class Widget;

/// Turns a tree of widgets into triangles. A widget paints in its own frame.
class Painter {
public:
    /// For a list in pixels, on which edges and letters are made to fall exactly.
    static void PaintSharp(DrawList& list, Widget& root, float pixelsPerUnit);
    /// For a list in the root's own frame, which leaves out corners and letters that are smaller than `finestDetail`.
    static void PaintForWorld(DrawList& list, Widget& root, float finestDetail);

    void Box(const Rect& rect, Color color, const BoxStyle& style = {});
    /// `part` is the piece of `rect` that shows.
    void Picture(const Sprite& sprite, const Rect& rect, const Rect& part, Color color);
    void Picture(const Sprite& sprite, const Rect& rect, Color color) { Picture(sprite, rect, rect, color); }
    /// The convex piece of the picture that `outline` goes round.
    void PictureWithin(const Sprite& sprite, const Rect& rect, std::span<const Vec2> outline, Color color);
    /// With `isHollow` the middle is left out. The colour runs from `top` to `bottom`.
    void Sliced(const Sprite& sprite, const Rect& rect, float borderScale, Color top, Color bottom,
                bool isHollow = false);
    void SetMaterial(MaterialPtr material) { m_List.SetMaterial(std::move(material)); }
    /// Moves the widget's children for the eye only.
    void ShiftChildren(Vec2 offset) { m_ChildShift = offset; }

    /// How many pixels of a letter or a corner to spend on a unit; 0 in the world, where nobody knows.
    float Density() const;
    Atlas& GetAtlas() const;
    bool IsTooFineToSee(float length) const { return length * glm::length(m_AxisY) <= m_FinestDetail; }
    /// The nearest point that falls between pixels.
    Vec2 Snap(Vec2 point) const;

private:
    struct Edge {
        float radius = 0, border = 0, blur = 0;
    };

    Painter(DrawList& list, float pixelsPerUnit) : m_List(list), m_PixelsPerUnit(pixelsPerUnit) {}
    void PaintNode(Node& node, Widget* widget, const Mat4& toList, GroupEffect groups);
    void Rounded(const Rect& rect, Edge edge, Color top, Color bottom, bool isHollow);
    void Plain(const Rect& rect, Color top, Color bottom);
    bool IsWorthItsOwnBatch(const Rect& rect) const;
    bool IsFarOutsideClip(const Widget& widget) const;
    Rect ToList(const Rect& rect) const;
    Vec2 ToList(Vec2 point) const { return m_Origin + m_AxisX * point.x + m_AxisY * point.y; }
    Pixel Faded(Color color) const { return Pixel::From(color.WithAlpha(color.a * m_Opacity)); }

    DrawList& m_List;
    float m_PixelsPerUnit;
    float m_FinestDetail = 0;
    Vec2 m_Origin{0}, m_AxisX{1, 0}, m_AxisY{0, 1};
    float m_Opacity = 1;
    Vec2 m_ChildShift{0};
    Rect m_Clip{};  // the innermost, on the list
};
