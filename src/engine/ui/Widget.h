#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiFwd.h"

#include <memory>
#include <string>
#include <vector>

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// A rectangle on a canvas, x right and y up; a node holds at most one. Its pivot is the node's origin, so the node's
/// position, rotation and scale really move it. Later siblings are painted over earlier ones.
///
/// A size of 0 on an axis means "as large as my content".
class Widget : public Component {
public:
    /// A new child node with a widget on it.
    template <class T = Widget>
    static T& Create(Node& parent, std::string name) {
        return parent.AddChild(std::move(name)).Add<T>();
    }

    /// So that a widget can be passed wherever a parent or a node is wanted.
    operator Node&() const { return GetNode(); }
    operator Ref<Node>() const { return GetNode(); }
    /// The node's own flag.
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }
    bool IsActive() const { return GetNode().IsActive(); }

    // Placing, to be chained. `At`, `Fill` and `Dock` also take the widget out of its parent's layout.
    /// Pins the widget's own corner or edge to the same one of its parent, then moves it (y up).
    Widget& At(Anchor anchor, Vec2 offset = {});
    Widget& At(float x, float y) { return At(Anchor::Center, {x, y}); }
    Widget& Fill(Insets margin = {});
    /// Runs along the parent's Top, Bottom, Left or Right edge.
    Widget& Dock(Anchor edge, float thickness, Insets margin = {});
    Widget& Size(float width, float height);
    Widget& Width(float width) { return Size(width, m_SizeDelta.y); }
    Widget& Height(float height) { return Size(m_SizeDelta.x, height); }
    /// Takes a share of the room that is left in the parent's row or column.
    Widget& Flex(float share = 1);
    Widget& Floating(bool ignoresLayout = true);
    Widget& Named(std::string name);
    Widget& Hidden();
    /// Cuts the children to this rectangle, for the eye and for the pointer.
    Widget& Clip(bool clips = true);
    /// Keeps the pointer from what lies behind. Controls, panels and widgets with `Events` do so from the start.
    Widget& Blocking(bool blocks = true);

    // Laying out the children.
    Widget& AsRow(float gap = 0, Insets padding = {});
    Widget& AsColumn(float gap = 0, Insets padding = {});
    Widget& AsGrid(Vec2 cell, float gap = 0, int columns = 0, Insets padding = {});
    Widget& Pad(Insets padding);
    /// Where the children gather along the row or column.
    Widget& Justify(Align along);
    Widget& AlignItems(Align across);
    /// A row that starts on the right.
    Widget& RightToLeft(bool isRightToLeft = true);
    void SetSpacing(float gap);
    Vec2 Spacing() const { return m_Layout.gap; }
    Layout::Kind LayoutKind() const { return m_Layout.kind; }
    /// Leaves the children where they are now, for good.
    void FreezeLayout() { m_Layout.kind = Layout::Kind::None; }
    /// Layouts settle once a frame, after the late updates. This settles the widget and all below it at once.
    void LayOutNow();

    // The rectangle in detail. Anchors and the pivot are fractions from the bottom left.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return m_Pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 size) { Size(size.x, size.y); }
    /// From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vec2 OffsetMin() { return AnchoredPosition() - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec2 GetSize() const { return m_Size; }
    /// In the node's own frame.
    Rect LocalRect() const { return {-m_Size * m_Pivot, m_Size * (1.0f - m_Pivot)}; }
    /// In window pixels from the bottom left; empty behind the camera.
    Rect ScreenRect() const { return ToScreen(LocalRect()); }
    Rect ToScreen(const Rect& local) const;
    /// Where a point of the window lies in the node's own frame.
    Vec2 ScreenToLocal(Vec2 point) const;
    /// The canvas that draws it, or null.
    Canvas* GetCanvas() const;

    PointerEvents& Events();
    /// Null until `Events` was asked for.
    PointerEvents* FindEvents() const { return m_Events.get(); }
    bool BlocksPointer() const { return m_BlocksPointer; }
    bool ClipsChildren() const { return m_Clips; }

    // For layouts and canvases.
    float FlexShare() const { return m_Flex; }
    /// Its own size, or its content's where it has none. A `width` of 0 is unlimited.
    Vec2 PreferredSize(float width);
    void PlaceAt(const Rect& areaInParent);
    bool HasLayout() const { return m_Layout.kind != Layout::Kind::None; }
    /// A canvas of its own, which takes no part in the tree that it hangs in.
    virtual bool IsDrawnApart() const { return false; }
    virtual void Paint(Painter&) {}

protected:
    virtual Vec2 ContentSize(float width);
    /// Before each layout.
    virtual void Prepare() {}
    void ContentChanged() { m_NeedsLayout = true; }

private:
    Widget* ParentWidget() const;
    void FollowParent();
    void MoveChildren();
    bool FitsContent(int axis) const;
    void Resize();
    void ResizeTo(Vec2 size);
    Widget& SetLayout(Layout::Kind kind, float gap, Insets padding);
    bool GatherChanges();
    void ApplyChanges();

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_SizeDelta{0};
    Vec2 m_Size{0};
    Vec2 m_AnchorPoint{0};  // in the parent's frame
    Vec2 m_ParentSize{0};
    Vec2 m_ContentSize{0};
    Ref<Node> m_KnownParent;  // as of the last time that there was a widget above
    bool m_IsPlacedByLayout = false;

    Layout m_Layout;
    std::vector<Widget*> m_LinedUp;  // valid only during a layout
    size_t m_LineUpHash = 0;
    float m_Flex = 0;
    bool m_Floats = false;
    bool m_NeedsLayout = true;
    bool m_HasWorkBelow = false;

    bool m_Clips = false;
    bool m_BlocksPointer = false;
    std::unique_ptr<PointerEvents> m_Events;
};

/// Lets the chained calls of a kind of widget return that kind.
template <class Self, class Base = Widget>
class Chainable : public Base {
public:
    Self& At(Anchor anchor, Vec2 offset = {}) { return As(Widget::At(anchor, offset)); }
    Self& At(float x, float y) { return As(Widget::At(x, y)); }
    Self& Fill(Insets margin = {}) { return As(Widget::Fill(margin)); }
    Self& Dock(Anchor edge, float thickness, Insets margin = {}) { return As(Widget::Dock(edge, thickness, margin)); }
    Self& Size(float width, float height) { return As(Widget::Size(width, height)); }
    Self& Width(float width) { return As(Widget::Width(width)); }
    Self& Height(float height) { return As(Widget::Height(height)); }
    Self& Flex(float share = 1) { return As(Widget::Flex(share)); }
    Self& Floating(bool ignoresLayout = true) { return As(Widget::Floating(ignoresLayout)); }
    Self& Named(std::string name) { return As(Widget::Named(std::move(name))); }
    Self& Hidden() { return As(Widget::Hidden()); }
    Self& Clip(bool clips = true) { return As(Widget::Clip(clips)); }
    Self& Blocking(bool blocks = true) { return As(Widget::Blocking(blocks)); }
    Self& AsRow(float gap = 0, Insets padding = {}) { return As(Widget::AsRow(gap, padding)); }
    Self& AsColumn(float gap = 0, Insets padding = {}) { return As(Widget::AsColumn(gap, padding)); }
    Self& Pad(Insets padding) { return As(Widget::Pad(padding)); }
    Self& Justify(Align along) { return As(Widget::Justify(along)); }
    Self& AlignItems(Align across) { return As(Widget::AlignItems(across)); }

private:
    static Self& As(Widget& widget) { return static_cast<Self&>(widget); }
};
