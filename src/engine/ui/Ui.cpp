/*
 * Turns the frame's touches and mouse state into moves, presses and releases on widgets, has the
 * canvases laid out and painted, and lists what shows. HandleInput lets the focused text field
 * read its keys, then follows the fingers and last the mouse, because the finger pass leaves
 * behind the pointer position that the mouse pass compares with its own. Both passes add to
 * isOverControl, so it is cleared first. VisibleItems settles the layouts before it measures
 * anything.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Surface.h"
#include "engine/ui/TextField.h"

#include <map>

namespace Ui {
namespace {

constexpr float kFaintest = 0.02f;

Pointer mouse(PointerEvent::kMouse);
std::map<int64_t, Pointer> fingers;
// A finger moves the shared pointer too; the mouse does not hover there until it has moved by itself.
std::optional<Vec2> pointerLeftByFinger;
bool isOverControl = false;
// Taken before the field reads its keys and before a press can end the editing, so IsTyping stays
// true for the rest of a frame in which the field lets go.
bool wasTyping = false;

// Ends the editing unless the press lands on the edited field itself. It relies on the pointer's
// current hit, so move the pointer first.
bool Press(Pointer& pointer) {
    TextField* field = TextField::Focused();
    if (field && pointer.Hit() != field) World::Guarded(*field, [&] { field->EndEditing(); });
    return pointer.Press();
}

void FollowFingers() {
    for (const Touch& touch : Input::Touches()) {
        Pointer& finger = fingers.try_emplace(touch.id, touch.id).first->second;
        if (touch.began) {
            finger.Leave();
            // Presses where the touch was before this frame's delta, so the move below counts as a
            // drag: at (100, 50) with a delta of (8, 0) the press lands on (92, 50).
            finger.MoveTo(touch.position - touch.delta);
            if (Press(finger)) Input::ClaimTouch(touch.id);
        }
        finger.MoveTo(touch.position);
        isOverControl |= finger.Hit() != nullptr;
        pointerLeftByFinger = Input::PointerPosition();
        if (!touch.ended) continue;
        finger.Release();
        finger.Leave();
        fingers.erase(touch.id);
    }
}

void FollowMouse() {
    // An empty optional also compares unequal, which makes the reset harmless.
    if (Input::MouseDown(0) || pointerLeftByFinger != Input::PointerPosition()) pointerLeftByFinger.reset();
    if (Window::IsPointerCaptured() || pointerLeftByFinger) return mouse.Leave();

    mouse.MoveTo(Input::PointerPosition());
    isOverControl |= mouse.Hit() != nullptr;
    const bool wasPressed = mouse.IsPressed();
    // wasPressed tells the order of two events in one frame. If the button was down, up and then
    // down releases here and presses anew, and the last release is skipped. If it was not, down
    // and then up makes a whole click. The MouseHeld test ends a press whose up event never came.
    if (wasPressed && (Input::MouseUp(0) || !Input::MouseHeld(0))) mouse.Release();
    if (Input::MouseDown(0)) Press(mouse);
    if (!wasPressed && Input::MouseUp(0)) mouse.Release();
    if (Input::Wheel() != 0) mouse.Scroll(Input::Wheel());
}

// The middle if a press there reaches it, else some other point that does.
std::optional<Vec2> ReachablePoint(const Surface& surface, const Widget& widget, const Rect& rect) {
    const bool needsFinger = widget.FindEvents()->isForFingersOnly;
    // For a rectangle of 200 by 40 at the origin these are (100, 20), (20, 20), (180, 20), (100,
    // 4) and (100, 36).
    for (Vec2 fraction : {Vec2(0.5f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f)}) {
        const Vec2 point = rect.min + rect.Size() * fraction;
        const Surface::Spot* hit = surface.BlockerAt(point, needsFinger);
        if (!hit || !hit->widget->GetNode().IsWithin(widget)) continue;
        const PointerEvents* events = hit->widget->FindEvents();
        // A child on top is no obstacle unless it wants presses itself.
        if (hit->widget == &widget || !events || !events->WantsPresses()) return point;
    }
    return {};
}

std::optional<VisibleItem> DescribeControl(const Surface& surface, const Surface::Spot& spot) {
    Widget& widget = *spot.widget;
    if (!widget.FindEvents() || !widget.FindEvents()->WantsPresses()) return {};
    const Rect rect = widget.ScreenRect().Intersection(spot.clip);
    if (rect.IsEmpty()) return {};

    const Control* control = dynamic_cast<Control*>(&widget);
    const std::optional<Vec2> point = ReachablePoint(surface, widget, rect);
    const bool isInteractable = control ? control->IsInteractable() : spot.groups.interactable;
    return VisibleItem{&widget, widget.GetNode().Name(), control ? control->Caption() : "", rect, true,
                       !point,  point && isInteractable, point.value_or(rect.Center())};
}

std::optional<VisibleItem> DescribeLabel(const Surface& surface, const Surface::Spot& spot) {
    Label* label = dynamic_cast<Label*>(spot.widget);
    if (!label || label->GetColor().a < kFaintest || label->Text().empty()) return {};
    const Rect rect = label->ToScreen(label->TextRect()).Intersection(spot.clip);
    if (rect.IsEmpty()) return {};

    const Surface::Spot* hit = surface.BlockerAt(rect.Center(), false);
    // Compares places in the surface's own list, where later spots lie on top, so the spot must
    // come from this very surface.
    const bool isCovered = hit && hit > &spot;
    return VisibleItem{label,        label->GetNode().Name(), label->PlainText(), rect, false, isCovered, false,
                       rect.Center()};
}

}  // namespace

void HandleInput() {
    isOverControl = false;
    wasTyping = TextField::Focused();
    if (TextField* field = TextField::Focused()) World::Guarded(*field, [&] { field->ReadKeyboard(); });
    FollowFingers();
    FollowMouse();
}

void LayOut() {
    for (Canvas* canvas : Canvas::OnScreen()) {
        canvas->FitWindow();
        canvas->LayOutNow();
    }
}

void PaintScreen(DrawList& list) {
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->GetMode() == Canvas::Mode::Texture) canvas->RepaintTexture();
    }
    for (Canvas* canvas : Canvas::OnScreen()) canvas->PaintScreen(list);
}

Widget* WidgetAt(Vec2 point) { return Surface::WidgetAt(point, false); }
bool IsPointerOverControl() { return isOverControl; }
bool IsTyping() { return wasTyping || TextField::Focused(); }

std::vector<VisibleItem> VisibleItems() {
    LayOut();
    const Surface surface = Surface::Whole();
    std::vector<VisibleItem> items;
    for (const Surface::Spot& spot : surface.Spots()) {
        if (spot.groups.opacity < kFaintest) continue;
        std::optional<VisibleItem> item = DescribeControl(surface, spot);
        if (!item) item = DescribeLabel(surface, spot);
        if (item) items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace Ui
