#pragma once

#include "engine/core/Math.h"

#include <span>

class Widget;

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// Start is left or top. `Stretch` widens the children that have no size of their own and centres the others.
enum class Align { Start, Center, End, Stretch };

/// Lines up a widget's active children in sibling order.
///
/// A child whose size is 0 on an axis takes the size of its content. Along a row or column, `Flex` children share the
/// room that is left; when a row is short of room, the children without a width of their own give way.
struct Layout {
    enum class Kind { None, Row, Column, Grid };

    Kind kind = Kind::None;
    Vec2 gap{0};
    Insets padding;
    Align along = Align::Start;
    Align across = Align::Stretch;
    Vec2 cell{0};                // a grid's cells; a width of 0 shares the grid's width among the columns
    int columns = 0;             // 0 is as many as fit
    bool isRightToLeft = false;  // a row's first child on the right, as a right-to-left script reads

    /// The size that the children ask for. A `width` of 0 is unlimited.
    Vec2 Measure(std::span<Widget* const> children, float width) const;
    void Arrange(std::span<Widget* const> children, const Rect& area) const;
};
