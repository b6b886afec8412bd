/*
 * Roots widget trees and brings their painting to the window, the world or a texture. Each way
 * lays the tree out first and then has Painter fill a draw list. Screen canvases paint into the
 * list they are given, world canvases refill their own list when submitted to a view, and texture
 * canvases replace theirs only when the result differs. Enabled canvases stand in one shared list,
 * from which the screen ones are picked and sorted.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace {

constexpr float kFinestAngle = 0.003f;  // radians: about two pixels

// Never destroyed, because canvases may outlive any static.
std::vector<Canvas*>& Listed() {
    static auto& canvases = *new std::vector<Canvas*>;
    return canvases;
}

/// Brings a canvas to the renderer's notice.
class CanvasDrawable : public Drawable {
public:
    explicit CanvasDrawable(Canvas& canvas) : m_Canvas(canvas) {}

    void Submit(RenderView& view) override {
        // The drawable is a component of its own, so it checks that the canvas still exists and is
        // enabled.
        if (m_Canvas && m_Canvas->IsEnabled()) m_Canvas->Submit(view);
    }

private:
    Ref<Canvas> m_Canvas;
};

bool LookAlike(const DrawList& a, const DrawList& b) {
    const auto sameVertex = [](const DrawVertex& x, const DrawVertex& y) {
        return x.position == y.position && x.uv == y.uv && x.color == y.color;
    };
    const auto sameBatch = [](const DrawList::Batch& x, const DrawList::Batch& y) {
        return x.texture == y.texture && x.material == y.material && x.indexCount == y.indexCount;
    };
    return std::ranges::equal(a.Vertices(), b.Vertices(), sameVertex) &&
           std::ranges::equal(a.Batches(), b.Batches(), sameBatch);
}

TexturePtr TextureOf(std::shared_ptr<DrawList> painting, Vec2 pixels) {
    // At least one pixel each way, even for a widget without size. The function shares the list
    // and copies it when it runs, so it draws what the list holds by then.
    return Texture::FromDrawing(std::max(1, RoundToInt(pixels.x)), std::max(1, RoundToInt(pixels.y)),
                                [painting](DrawList& list) { list = *painting; });
}

}  // namespace

Canvas& Canvas::Add(Node& node, Mode mode, Vec2 size) {
    Canvas& canvas = node.Add<Canvas>();
    canvas.m_Mode = mode;
    canvas.m_Painting = std::make_shared<DrawList>();
    Renderer::SetOverlay(Ui::PaintScreen);
    return canvas.Size(size.x, size.y);
}

Canvas& Canvas::AddScreen(Node& node, int sortOrder) {
    Canvas& canvas = Add(node, Mode::Screen, kReferenceSize);
    canvas.m_SortOrder = sortOrder;
    // Gives the canvas its scale and size at once, before it is first painted.
    canvas.FitWindow();
    return canvas;
}

Canvas& Canvas::AddWorld(Node& node, Vec2 size, float metresPerUnit) {
    node.SetLocalScale(metresPerUnit);
    Canvas& canvas = Add(node, Mode::World, size);
    node.Add<CanvasDrawable>(canvas);
    return canvas;
}

Canvas& Canvas::AddTexture(Node& node, Vec2 size, float pixelsPerUnit) {
    Canvas& canvas = Add(node, Mode::Texture, size);
    canvas.m_Scale = pixelsPerUnit;
    canvas.m_Texture = TextureOf(canvas.m_Painting, size * pixelsPerUnit);
    return canvas;
}

TexturePtr Canvas::Snapshot(Widget& widget, float pixelsPerUnit) {
    // A list of its own, which later changes to the widget don't reach.
    const auto painting = std::make_shared<DrawList>();
    widget.LayOutNow();
    Painter::PaintSharp(*painting, widget, pixelsPerUnit);
    return TextureOf(painting, widget.GetSize() * pixelsPerUnit);
}

// An override can't be reached from the base's destructor, so the canvas takes itself off the list
// here. If it was already disabled, the flag makes this do nothing.
Canvas::~Canvas() { Canvas::WhenDisabled(); }

void Canvas::WhenEnabled() {
    // The flag keeps a canvas from being listed twice.
    if (!std::exchange(m_IsListed, true)) Listed().push_back(this);
}

void Canvas::WhenDisabled() {
    if (std::exchange(m_IsListed, false)) std::erase(Listed(), this);
}

const std::vector<Canvas*>& Canvas::All() { return Listed(); }

std::vector<Canvas*> Canvas::OnScreen() {
    std::vector<Canvas*> canvases;
    std::ranges::copy_if(Listed(), std::back_inserter(canvases), [](Canvas* c) { return c->m_Mode == Mode::Screen; });
    // The node's id settles equal orders, since this sort alone may put equals in any order.
    std::ranges::sort(canvases, {}, [](Canvas* c) { return std::pair(c->m_SortOrder, c->GetNode().Id()); });
    return canvases;
}

bool Canvas::IsRoot() const { return GetCanvas() == this; }

void Canvas::FitWindow() {
    // A window without area counts as one pixel, which keeps the scale above zero for the
    // divisions below.
    const Vec2 window = glm::max(Vec2(Screen::Size()), 1.0f);
    // The tighter axis decides and the other gets more units: 1920x1200 gives a scale of 1.5 and a
    // size of 1280x800.
    m_Scale = std::min(window.x / kReferenceSize.x, window.y / kReferenceSize.y);
    if (window / m_Scale != SizeDelta()) SetSizeDelta(window / m_Scale);

    Node& node = GetNode();
    // Dividing by the parent's scale makes one unit m_Scale pixels in world space, whatever the
    // node hangs from. The floor avoids division by zero.
    const Vec3 scale = m_Scale / (node.Parent() ? glm::max(node.Parent()->WorldScale(), 1e-6f) : Vec3(1));
    const Vec3 center(window / 2.0f, 0);
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
    if (node.Position() != center) node.SetPose(center, Euler(0, 0, 0));
}

void Canvas::PaintScreen(DrawList& list) {
    // The size has to be settled before the layout, and the layout before the painting.
    FitWindow();
    LayOutNow();
    Painter::PaintSharp(list, *this, m_Scale);
}

bool Canvas::ShowsFrom(Vec3 eye) const {
    const Mat4& pose = GetNode().WorldMatrix();
    const Vec3 sight = Vec3(pose[3]) - eye;
    // Squared lengths save a root. The canvas shows when the line of sight agrees with its forward
    // axis: with the eye at z -5, the canvas at 0 and forward along +z, the product is positive.
    return glm::dot(sight, sight) <= maxDistance * maxDistance && (twoSided || glm::dot(sight, Vec3(pose[2])) > 0);
}

void Canvas::Submit(RenderView& view) {
    // The tests of distance, side and view come first, so an unseen canvas costs no layout or
    // painting.
    if (!ShowsFrom(view.Eye())) return;
    const Mat4& pose = GetNode().WorldMatrix();
    // One axis is enough, as AddWorld scales the node evenly.
    const float metresPerUnit = Length(pose[0]);
    // The whole diagonal, since children may reach beyond the canvas; without a size it is as large as it likes.
    const float radius = glm::length(GetSize()) * metresPerUnit;
    // A canvas under another is painted as part of that one, and would otherwise appear twice.
    if ((radius > 0 && !view.Sees(pose[3], radius)) || !IsRoot()) return;

    LayOutNow();
    m_Painting->Clear();
    // The finest detail worth painting, in canvas units: at 10 metres the angle spans 0.03 metres,
    // which is 3 units at 0.01 metres each.
    Painter::PaintForWorld(*m_Painting, *this, Distance(pose[3], view.Eye()) * kFinestAngle / metresPerUnit);
    if (m_Painting->IsEmpty()) return;
    view.Add(*m_Painting, pose,
             {.node = &GetNode(), .onTop = onTop, .twoSided = twoSided, .lit = lit, .sortBias = sortBias});
}

void Canvas::RepaintTexture() {
    LayOutNow();
    // Painted aside, so that the old list remains for comparison and an unchanged picture leaves
    // the texture alone.
    DrawList fresh;
    Painter::PaintSharp(fresh, *this, m_Scale);
    if (LookAlike(fresh, *m_Painting)) return;
    *m_Painting = std::move(fresh);
    // The list was replaced in place, so the texture's drawing function, which shares it, finds
    // the new content when it runs again.
    m_Texture->Invalidate();
}
