/*
 * Sizes a list of widgets and places them in a row, a column or a grid. Measure and Arrange both
 * take the padding off and then go by `kind` to a pair of helpers, one that adds up sizes and one
 * that calls PlaceAt. A row settles its widths before it asks for heights, since a child's height
 * may depend on its width. Measuring takes a room of 0 as unlimited, so a real width must not
 * reach the helpers as 0. Y runs upward here, so whatever fills from the top counts down from
 * `area.max.y`.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Widget.h"

#include <numeric>

namespace {

using Children = std::span<Widget* const>;

// Of a row's width: what each flexible child may claim for its content before the others have had their fill.
constexpr float kFlexibleClaim = 0.25f;

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }
// Four children with a gap of 10 have 30 between them. The test also keeps `count - 1` from
// wrapping round when there are no children.
float Gaps(size_t count, float gap) { return count > 1 ? float(count - 1) * gap : 0; }
bool HasOwnSize(const Widget& widget, int axis) { return widget.SizeDelta()[axis] > 0; }

// `Stretch` falls through to the half, which centres a child that keeps its own size. With a
// negative spare, a centred child sticks out equally on both sides.
float Lead(Align align, float spare) { return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2; }

// Overwrites the lengths of the flexible children with their part of what the others leave. In a
// room of 300 with a fixed child of 100, shares of 1 and 3 get 50 and 150. The first loop has to
// finish before anything is divided, as it finds both the room left and the sum of the shares.
void ShareAmongFlexible(Children children, std::vector<float>& lengths, float room) {
    float shares = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        shares += children[i]->FlexShare();
        if (children[i]->FlexShare() <= 0) room -= lengths[i];
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->FlexShare() > 0) lengths[i] = std::max(room, 0.0f) * children[i]->FlexShare() / shares;
    }
}

// Narrows the children that have neither a flex share nor a width of their own, all by one factor.
// In a room of 200, a flexible child that wants 120 claims only 50, so 150 is left and a yielding
// child of 180 shrinks to 150.
void GiveWay(Children children, std::vector<float>& widths, float room) {
    const auto yields = [&](size_t i) { return children[i]->FlexShare() <= 0 && !HasOwnSize(*children[i], 0); };
    float wanted = 0;
    float left = room;
    for (size_t i = 0; i < children.size(); ++i) {
        if (yields(i))
            wanted += widths[i];
        else
            left -= children[i]->FlexShare() > 0 ? std::min(widths[i], room * kFlexibleClaim) : widths[i];
    }
    // `wanted` stays the total from before the shrinking, so each child gets the same factor. It
    // is above 0 whenever the loop runs, which keeps the division valid.
    for (size_t i = 0; wanted > std::max(left, 0.0f) && i < children.size(); ++i) {
        if (yields(i)) widths[i] *= std::max(left, 0.0f) / wanted;
    }
}

std::vector<float> NaturalWidths(Children children) {
    std::vector<float> widths;
    for (Widget* child : children) widths.push_back(child->PreferredSize(0).x);
    return widths;
}

// Yielding children shrink first, because the flexible ones then divide what is really left.
// `room` must already be without the gaps.
std::vector<float> FitWidths(Children children, std::vector<float> widths, float room) {
    GiveWay(children, widths, room);
    ShareAmongFlexible(children, widths, room);
    return widths;
}

// A child with a size of its own keeps it even where it exceeds the room; the others fill the room
// or are capped by it.
float LengthAcross(const Layout& layout, const Widget& child, int axis, float preferred, float room) {
    if (HasOwnSize(child, axis)) return preferred;
    return layout.across == Align::Stretch ? room : std::min(preferred, room);
}

// The width reported is the natural one, even if it exceeds `room`. Only the height follows the
// fitted widths, so that a child that grows taller when narrowed is counted in full.
Vec2 MeasureRow(const Layout& layout, Children children, float room) {
    const float gaps = Gaps(children.size(), layout.gap.x);
    std::vector<float> widths = NaturalWidths(children);
    Vec2 size(Sum(widths) + gaps, 0);
    if (room > 0) widths = FitWidths(children, widths, room - gaps);
    for (size_t i = 0; i < children.size(); ++i) size.y = std::max(size.y, children[i]->PreferredSize(widths[i]).y);
    return size;
}

Vec2 MeasureColumn(const Layout& layout, Children children, float room) {
    Vec2 size(0, Gaps(children.size(), layout.gap.y));
    for (Widget* child : children) {
        const Vec2 preferred = child->PreferredSize(room);
        size = {std::max(size.x, preferred.x), size.y + preferred.y};
    }
    return size;
}

// The last cell has no gap after it, so one gap is added to the room: cells of 100 with gaps of 10
// fit 330 / 110 = 3 times into 320. The small extra absorbs rounding when they fit exactly. The
// result is at least 1, as callers divide by it.
int ColumnCount(const Layout& grid, size_t childCount, float room) {
    if (grid.columns > 0) return grid.columns;
    if (room <= 0 || grid.cell.x <= 0) return std::max(int(childCount), 1);
    return std::max(int((room + grid.gap.x + 0.01f) / (grid.cell.x + grid.gap.x)), 1);
}

Vec2 MeasureGrid(const Layout& grid, Children children, float room) {
    const size_t columns = ColumnCount(grid, children.size(), room);
    // Rounds up: 7 children in 3 columns take 9 / 3 = 3 rows.
    const size_t rows = (children.size() + columns - 1) / columns;
    return grid.cell * Vec2(columns, rows) + Vec2(Gaps(columns, grid.gap.x), Gaps(rows, grid.gap.y));
}

void ArrangeRow(const Layout& layout, Children inOrder, const Rect& area) {
    std::vector<Widget*> reversed;
    // Reversing the children lets the loop below run from left to right in either case. The span
    // points into this vector, which must outlive it.
    if (layout.isRightToLeft) reversed.assign(inOrder.rbegin(), inOrder.rend());
    const Children children = layout.isRightToLeft ? Children(reversed) : inOrder;
    const Vec2 room = area.Size() - Vec2(Gaps(children.size(), layout.gap.x), 0);
    const std::vector<float> widths = FitWidths(children, NaturalWidths(children), room.x);
    float left = area.min.x + Lead(layout.along, room.x - Sum(widths));
    for (size_t i = 0; i < children.size(); ++i) {
        const float height = LengthAcross(layout, *children[i], 1, children[i]->PreferredSize(widths[i]).y, room.y);
        const float top = area.max.y - Lead(layout.across, room.y - height);
        children[i]->PlaceAt({{left, top - height}, {left + widths[i], top}});
        left += widths[i] + layout.gap.x;
    }
}

void ArrangeColumn(const Layout& layout, Children children, const Rect& area) {
    const Vec2 room = area.Size() - Vec2(0, Gaps(children.size(), layout.gap.y));
    std::vector<float> widths, heights;
    for (Widget* child : children) {
        const Vec2 preferred = child->PreferredSize(room.x);
        widths.push_back(LengthAcross(layout, *child, 0, preferred.x, room.x));
        heights.push_back(preferred.y);
    }
    // Only flexible heights change here. Other children are not squeezed when the column is short
    // of room, and run past its end.
    ShareAmongFlexible(children, heights, room.y);
    float top = area.max.y - Lead(layout.along, room.y - Sum(heights));
    for (size_t i = 0; i < children.size(); ++i) {
        const float left = area.min.x + Lead(layout.across, room.x - widths[i]);
        children[i]->PlaceAt({{left, top - heights[i]}, {left + widths[i], top}});
        top -= heights[i] + layout.gap.y;
    }
}

void ArrangeGrid(const Layout& grid, Children children, const Rect& area) {
    const size_t columns = ColumnCount(grid, children.size(), area.Size().x);
    const float room = area.Size().x - Gaps(columns, grid.gap.x);
    const Vec2 cell(grid.cell.x > 0 ? grid.cell.x : room / float(columns), grid.cell.y);
    // The lower left corner of the top left cell, from which the rows step downward.
    const Vec2 first(area.min.x + Lead(grid.across, room - cell.x * float(columns)), area.max.y - cell.y);
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1. The row is converted to float before
        // it is negated, since an unsigned value would wrap.
        const Vec2 corner = first + (cell + grid.gap) * Vec2(i % columns, -float(i / columns));
        children[i]->PlaceAt({corner, corner + cell});
    }
}

}  // namespace

Vec2 Layout::Measure(Children children, float width) const {
    // A padding wider than `width` still leaves 1, because 0 would turn a very narrow space into
    // an unlimited one.
    const float room = width > 0 ? std::max(width - padding.Total().x, 1.0f) : 0;
    switch (kind) {
        case Kind::Row: return MeasureRow(*this, children, room) + padding.Total();
        case Kind::Column: return MeasureColumn(*this, children, room) + padding.Total();
        case Kind::Grid: return MeasureGrid(*this, children, room) + padding.Total();
        case Kind::None: break;
    }
    return Vec2(0);
}

void Layout::Arrange(Children children, const Rect& area) const {
    if (kind == Kind::Row) ArrangeRow(*this, children, padding.Shrink(area));
    if (kind == Kind::Column) ArrangeColumn(*this, children, padding.Shrink(area));
    if (kind == Kind::Grid) ArrangeGrid(*this, children, padding.Shrink(area));
}
