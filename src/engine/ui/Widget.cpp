/*
 * Keeps a widget's rectangle in step with its parent and its content. Placing calls take effect at
 * once: FollowParent works out the anchor point, moves the node and resizes, and a new size is
 * handed down through MoveChildren. Layouts wait: setters only raise m_NeedsLayout, and LayOutNow
 * settles it in two passes, GatherChanges up from the leaves and ApplyChanges back down. The
 * remaining methods convert between the node's frame and the window, by way of the main camera for
 * a canvas in the world.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <limits>

namespace {

// Both the starting value for growing bounds and the answer for a point that has no place on the
// widget.
constexpr Vec2 kNowhere{std::numeric_limits<float>::max()};

// Depends on the order of Anchor, three to a row from the top: Right is 5, so x is 2 / 2 = 1 and y
// is 1 - 1 / 2 = 0.5.
Vec2 FractionOf(Anchor anchor) { return {float(int(anchor) % 3) / 2, 1 - float(int(anchor) / 3) / 2}; }

enum class Which { All, Active };

// Nodes without a widget are looked through.
template <class Visit>
void ForEachChildWidget(const Node& node, Which which, const Visit& visit) {
    // With Which::Active an inactive node hides its whole subtree. A canvas drawn apart is neither
    // visited nor entered.
    for (Node* child : node.Children()) {
        if (which == Which::Active && !child->IsActive()) continue;
        Widget* widget = child->Get<Widget>();
        if (!widget)
            ForEachChildWidget(*child, which, visit);
        else if (!widget->IsDrawnApart())
            visit(*widget);
    }
}

bool StandsInWorld(const Widget& widget) {
    const Canvas* canvas = widget.GetCanvas();
    return canvas && canvas->GetMode() == Canvas::Mode::World;
}

}  // namespace

// Pivot and anchors share one fraction, so with no offset the two corners meet; TopRight with
// (-10, -10) sits 10 units inside the parent's corner.
Widget& Widget::At(Anchor anchor, Vec2 offset) {
    SetPivot(FractionOf(anchor));
    SetAnchors(m_Pivot, m_Pivot);
    SetAnchoredPosition(offset);
    return Floating();
}

Widget& Widget::Fill(Insets margin) {
    SetAnchors(Vec2(0), Vec2(1));
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    return Floating();
}

Widget& Widget::Dock(Anchor edge, float thickness, Insets margin) {
    // The axis that the thickness is measured on; along the other one the widget spans its parent.
    const int across = edge == Anchor::Left || edge == Anchor::Right ? 0 : 1;
    SetPivot(FractionOf(edge));
    Vec2 anchorMin(0), anchorMax(1);
    anchorMin[across] = anchorMax[across] = m_Pivot[across];
    SetAnchors(anchorMin, anchorMax);

    Rect offsets = margin.Shrink({Vec2(0), Vec2(0)});
    // Grows inwards from the docked edge: Top with a thickness of 40 and no margin gets vertical
    // offsets from -40 to 0.
    if (m_Pivot[across] == 0)
        offsets.max[across] = offsets.min[across] + thickness;
    else
        offsets.min[across] = offsets.max[across] - thickness;
    SetOffsets(offsets.min, offsets.max);
    return Floating();
}

Widget& Widget::Size(float width, float height) {
    m_SizeDelta = {width, height};
    // Must come before FollowParent, which leaves the size alone while a layout is in charge.
    m_IsPlacedByLayout = false;
    m_NeedsLayout = true;
    FollowParent();
    return *this;
}

Widget& Widget::Flex(float share) {
    m_Flex = share;
    m_NeedsLayout = true;
    return *this;
}

Widget& Widget::Floating(bool ignoresLayout) {
    m_Floats = ignoresLayout;
    return *this;
}

Widget& Widget::Named(std::string name) {
    GetNode().SetName(std::move(name));
    return *this;
}

Widget& Widget::Hidden() {
    SetActive(false);
    return *this;
}

Widget& Widget::Clip(bool clips) {
    m_Clips = clips;
    return *this;
}

Widget& Widget::Blocking(bool blocks) {
    m_BlocksPointer = blocks;
    return *this;
}

Widget& Widget::SetLayout(Layout::Kind kind, float gap, Insets padding) {
    m_Layout.kind = kind;
    SetSpacing(gap);
    return Pad(padding);
}

Widget& Widget::AsRow(float gap, Insets padding) { return SetLayout(Layout::Kind::Row, gap, padding); }
Widget& Widget::AsColumn(float gap, Insets padding) { return SetLayout(Layout::Kind::Column, gap, padding); }

Widget& Widget::AsGrid(Vec2 cell, float gap, int columns, Insets padding) {
    m_Layout.cell = cell;
    m_Layout.columns = columns;
    return SetLayout(Layout::Kind::Grid, gap, padding);
}

Widget& Widget::Pad(Insets padding) {
    m_Layout.padding = padding;
    m_NeedsLayout = true;
    return *this;
}

Widget& Widget::Justify(Align along) {
    m_Layout.along = along;
    m_NeedsLayout = true;
    return *this;
}

Widget& Widget::RightToLeft(bool isRightToLeft) {
    if (m_Layout.isRightToLeft == isRightToLeft) return *this;
    m_Layout.isRightToLeft = isRightToLeft;
    m_NeedsLayout = true;
    return *this;
}

Widget& Widget::AlignItems(Align across) {
    m_Layout.across = across;
    m_NeedsLayout = true;
    return *this;
}

void Widget::SetSpacing(float gap) {
    m_Layout.gap = Vec2(gap);
    m_NeedsLayout = true;
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
    m_AnchorMin = min;
    m_AnchorMax = max;
    // The size is unchanged; the call is there to work out the new anchor point and resize.
    SetSizeDelta(m_SizeDelta);
}

void Widget::SetPivot(Vec2 pivot) {
    m_Pivot = pivot;
    m_NeedsLayout = true;
    FollowParent();
    // The local rectangle is measured from the pivot, so the children's anchor points shift even
    // when the size stays and ResizeTo returns early.
    MoveChildren();
}

Vec2 Widget::AnchoredPosition() {
    FollowParent();
    return Vec2(GetNode().LocalPosition()) - m_AnchorPoint;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    FollowParent();
    GetNode().SetLocalPosition({m_AnchorPoint + position, GetNode().LocalPosition().z});
}

void Widget::SetOffsets(Vec2 min, Vec2 max) {
    // Size first, since the position is derived from it. In a parent 200 wide, with anchors 0 and
    // 1, pivot 0.5 and offsets 10 and -20, the delta is -30, the width 170 and the anchored
    // position 10 - 15 = -5.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

Widget* Widget::ParentWidget() const {
    const Node* parent = GetNode().Parent();
    return parent && !IsDrawnApart() ? parent->GetInParents<Widget>() : nullptr;
}

// The node's position is the truth, so a move of the anchors is added to it. A new parent is no such move.
void Widget::FollowParent() {
    Node& node = GetNode();
    const Widget* parent = ParentWidget();
    const Rect area = parent ? parent->LocalRect() : Rect{};
    const Vec2 anchorPoint = area.min + area.Size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
    const bool hasNewParent = m_KnownParent && m_KnownParent != node.Parent();
    // If a parent with a centred pivot grows from 200 to 300, a child anchored to its right edge
    // sees the point go from 100 to 150 and moves by 50. A widget placed by a layout keeps its
    // position until the layout runs again.
    if (anchorPoint != m_AnchorPoint && !hasNewParent && !m_IsPlacedByLayout) {
        node.SetLocalPosition(node.LocalPosition() + Vec3(anchorPoint - m_AnchorPoint, 0));
    }
    m_AnchorPoint = anchorPoint;
    m_ParentSize = area.Size();
    // Null while no widget is above, so the first parent widget does not count as a new one and
    // the shift to its anchors is applied.
    m_KnownParent = parent ? node.Parent() : nullptr;
    if (!m_IsPlacedByLayout) Resize();
}

void Widget::MoveChildren() {
    // Inactive children follow too, so that they are in place when they are shown.
    ForEachChildWidget(GetNode(), Which::All, [](Widget& child) { child.FollowParent(); });
}

// With the anchors apart, a delta of 0 means the full span between them instead.
bool Widget::FitsContent(int axis) const { return m_SizeDelta[axis] == 0 && m_AnchorMin[axis] == m_AnchorMax[axis]; }

void Widget::Resize() {
    const Vec2 size = glm::max((m_AnchorMax - m_AnchorMin) * m_ParentSize + m_SizeDelta, 0.0f);
    ResizeTo({FitsContent(0) ? m_ContentSize.x : size.x, FitsContent(1) ? m_ContentSize.y : size.y});
}

void Widget::ResizeTo(Vec2 size) {
    // Ends the recursion through MoveChildren where nothing changes.
    if (size == m_Size) return;
    m_Size = size;
    m_NeedsLayout = true;
    MoveChildren();
}

Vec2 Widget::ContentSize(float width) { return m_Layout.Measure(m_LinedUp, width); }

Vec2 Widget::PreferredSize(float width) {
    const Vec2 own = m_SizeDelta;
    if (own.x > 0 && own.y > 0) return own;
    // A fixed width is passed on, because the content's height may depend on it: (120, 0) gives
    // 120 by the height measured at 120.
    const Vec2 content = ContentSize(own.x > 0 ? own.x : width);
    return {own.x > 0 ? own.x : content.x, own.y > 0 ? own.y : content.y};
}

void Widget::PlaceAt(const Rect& areaInParent) {
    // Set first, so that FollowParent no longer moves or resizes the widget by its anchors.
    m_IsPlacedByLayout = true;
    const Vec3 position(areaInParent.min + areaInParent.Size() * m_Pivot, GetNode().LocalPosition().z);
    if (position != GetNode().LocalPosition()) GetNode().SetLocalPosition(position);
    ResizeTo(glm::max(areaInParent.Size(), 0.0f));
}

void Widget::LayOutNow() {
    Widget* parent = ParentWidget();
    // Only the parent's layout can give this widget its place, so the work starts at the topmost
    // layout that has a say.
    if (parent && parent->HasLayout() && !m_Floats && IsActive()) parent->LayOutNow();
    GatherChanges();
    ApplyChanges();
}

// Upwards: tells whether the size that this widget asks for may have changed.
bool Widget::GatherChanges() {
    Prepare();
    m_LinedUp.clear();
    m_HasWorkBelow = false;
    size_t lineUpHash = 0;
    ForEachChildWidget(GetNode(), Which::Active, [&](Widget& child) {
        // A change of parent is noticed here, not when it happens.
        if (child.m_KnownParent != child.GetNode().Parent()) child.FollowParent();
        const bool hasChanged = child.GatherChanges();
        m_HasWorkBelow |= hasChanged || child.m_HasWorkBelow;
        // A floating child's changes still set m_HasWorkBelow, so that ApplyChanges reaches it,
        // but they do not make this widget arrange its line again.
        if (!HasLayout() || child.m_Floats) return;
        m_NeedsLayout |= hasChanged;
        m_LinedUp.push_back(&child);
        // Order counts: ids 1, 2 give 1000005 and ids 2, 1 give 2000007. Adding, removing, hiding
        // or reordering a child thus shows up as a new hash.
        lineUpHash = lineUpHash * 1000003 + size_t(child.GetNode().Id());
    });
    m_NeedsLayout |= std::exchange(m_LineUpHash, lineUpHash) != lineUpHash;
    return m_NeedsLayout;
}

// Downwards: sizes and places what has changed.
void Widget::ApplyChanges() {
    if (!m_NeedsLayout && !m_HasWorkBelow) return;
    if (m_NeedsLayout) {
        if (!m_IsPlacedByLayout && (FitsContent(0) || FitsContent(1))) {
            // Sized before Arrange, which needs the final rectangle. A width that is itself fitted
            // is passed as 0, for unlimited.
            m_ContentSize = ContentSize(FitsContent(0) ? 0 : m_Size.x);
            Resize();
        }
        m_Layout.Arrange(m_LinedUp, LocalRect());
    }
    // Cleared only now, since Resize above may raise m_NeedsLayout again.
    m_NeedsLayout = m_HasWorkBelow = false;
    ForEachChildWidget(GetNode(), Which::Active, [](Widget& child) { child.ApplyChanges(); });
}

Canvas* Widget::GetCanvas() const {
    Canvas* outermost = nullptr;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        Canvas* canvas = node->Get<Canvas>();
        // The nearest canvas drawn apart wins; failing that, the outermost one.
        if (canvas && canvas->IsDrawnApart()) return canvas;
        if (canvas) outermost = canvas;
    }
    return outermost;
}

Rect Widget::ToScreen(const Rect& local) const {
    const bool isProjected = StandsInWorld(*this);
    const Camera* camera = isProjected ? Camera::Main() : nullptr;
    if (isProjected && !camera) return {};
    Rect bounds{kNowhere, -kNowhere};
    // All four corners are needed, as a rotated or projected rectangle may reach furthest at any
    // of them.
    for (Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        Vec3 point = GetNode().ToWorld({corner, 0});
        if (camera) point = camera->WorldToScreenPoint(point);
        // One corner level with or behind the camera empties the whole result.
        if (camera && point.z <= 0) return {};
        bounds = {glm::min(bounds.min, Vec2(point)), glm::max(bounds.max, Vec2(point))};
    }
    return bounds;
}

Vec2 Widget::ScreenToLocal(Vec2 point) const {
    Vec3 origin(point, -1);
    Vec3 direction = kForward;
    if (StandsInWorld(*this)) {
        if (!Camera::Main()) return kNowhere;
        const auto ray = Camera::Main()->ScreenPointToRay(point);
        origin = ray.origin;
        direction = ray.direction;
    }
    // Solves origin + distance * direction = position + x * right + y * up.
    const Mat4& pose = GetNode().WorldMatrix();
    const glm::mat3 axes{Vec3(pose[0]), Vec3(pose[1]), -direction};
    // Zero when the widget is seen exactly edge-on or is scaled to nothing, where no single point
    // answers.
    if (glm::determinant(axes) == 0) return kNowhere;
    return glm::inverse(axes) * (origin - Vec3(pose[3]));
}

PointerEvents& Widget::Events() {
    if (!m_Events) {
        m_Events = std::make_unique<PointerEvents>();
        // Only on the first call, so a later Blocking(false) lasts.
        m_BlocksPointer = true;
    }
    return *m_Events;
}
