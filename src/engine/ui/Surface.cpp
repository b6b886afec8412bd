/*
 * The node trees of the canvases are flattened into a list of spots in painting order, and a hit
 * is found by walking that list backwards. Canvases in the world go in before those on the screen.
 * Clip and group effects are handed down by value, so what a widget changes reaches its own
 * subtree and not its siblings. `WidgetAt` builds a list for one canvas at a time and turns to the
 * world only if nothing on the screen blocks.
 */
#include "engine/ui/Surface.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {

// The farthest first. With a point, only those that lie under it.
std::vector<Canvas*> WorldCanvases(std::optional<Vec2> point) {
    std::vector<Canvas*> canvases;
    if (!Camera::Main()) return canvases;
    const Vec3 eye = Camera::Main()->GetNode().Position();
    const Vec3 sight =
        point ? Vec3(Camera::Main()->ScreenPointToRay(*point).direction) : Camera::Main()->GetNode().Forward();
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->GetMode() != Canvas::Mode::World || !canvas->ShowsFrom(eye)) continue;
        const Mat4& pose = canvas->GetNode().WorldMatrix();
        const Vec3 offset = Vec3(pose[3]) - eye;
        // The whole diagonal covers the canvas wherever in it the origin lies: 3 by 4 at scale 2
        // gives 10.
        const float radius = glm::length(canvas->GetSize()) * Length(pose[0]);
        // Drops what lies behind the eye. For a sight of length 1, the cross product's length is
        // the origin's distance from the line of sight.
        if (glm::dot(offset, sight) <= 0 || (point && Length(glm::cross(offset, sight)) > radius)) continue;
        if (canvas->IsRoot()) canvases.push_back(canvas);
    }
    // Being stable, the sort keeps canvases at equal distance in the same order from call to call.
    std::ranges::stable_sort(canvases, std::greater(),
                             [&](Canvas* c) { return Distance(c->GetNode().Position(), eye); });
    return canvases;
}

}  // namespace

Surface Surface::Whole() {
    Surface surface;
    for (Canvas* canvas : WorldCanvases({})) surface.Add(*canvas);
    for (Canvas* canvas : Canvas::OnScreen()) surface.Add(*canvas);
    return surface;
}

Widget* Surface::WidgetAt(Vec2 point, bool isFinger) {
    const auto topmost = [&](const std::vector<Canvas*>& canvases) -> Widget* {
        // Backwards is topmost first, so the canvases beneath a hit are not even collected.
        for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
            Surface surface;
            surface.Add(**canvas);
            if (const Spot* spot = surface.BlockerAt(point, isFinger)) return spot->widget;
        }
        return nullptr;
    };
    Widget* onScreen = topmost(Canvas::OnScreen());
    return onScreen ? onScreen : topmost(WorldCanvases(point));
}

void Surface::Add(Canvas& canvas) {
    // Screen canvases were laid out at the end of the last frame; the others only when they were last drawn.
    const bool isInWorld = canvas.GetMode() == Canvas::Mode::World;
    if (isInWorld) canvas.LayOutNow();
    Add(canvas, &canvas, {Vec2(0), Vec2(Screen::Size())}, GroupEffect::At(&canvas.GetNode()), isInWorld);
}

void Surface::Add(Node& node, Widget* widget, Rect clip, GroupEffect groups, bool isInWorld) {
    // A disabled widget gets no spot, but its children are still visited.
    if (widget && widget->IsEnabled()) {
        // A mere sign in the world keeps no click from the things behind it.
        const bool blocks = groups.blocksPointer && widget->BlocksPointer() && (!isInWorld || widget->FindEvents());
        m_Spots.push_back({widget, clip, groups, blocks});
    }
    // Comes after the widget's own spot, which keeps the clip of its parents.
    if (widget && widget->ClipsChildren()) clip = clip.Intersection(widget->ScreenRect());
    for (Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        Widget* childWidget = child->Get<Widget>();
        if (!childWidget || !childWidget->IsDrawnApart())
            Add(*child, childWidget, clip, groups.With(*child), isInWorld);
    }
}

const Surface::Spot* Surface::BlockerAt(Vec2 point, bool isFinger) const {
    for (auto spot = m_Spots.rbegin(); spot != m_Spots.rend(); ++spot) {
        if (!spot->blocks || !spot->clip.Contains(point)) continue;
        const PointerEvents* events = spot->widget->FindEvents();
        // The search goes on, so the mouse reaches what lies beneath.
        if (events && events->isForFingersOnly && !isFinger) continue;
        // Tested in the widget's own space, so a turned widget is hit by its real shape.
        if (spot->widget->LocalRect().Contains(spot->widget->ScreenToLocal(point))) return &*spot;
    }
    return nullptr;
}
