#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderFwd.h"
#include "engine/ui/UiFwd.h"

#include <string>
#include <vector>

/// All the canvases together. Points are window pixels from the bottom left.
namespace Ui {

/// For the frame loop: after the input and before the updates.
void HandleInput();
/// For the frame loop: after the late updates.
void LayOut();
/// For the renderer, before it draws the world. Also brings the texture canvases up to date.
void PaintScreen(DrawList& list);

/// The topmost widget that blocks the pointer there, or null.
Widget* WidgetAt(Vec2 point);
/// Whether the free mouse pointer or any finger is on a widget that blocks it.
bool IsPointerOverControl();
/// Whether a text field takes the keys, or gave them up in this very frame.
bool IsTyping();

struct VisibleItem {
    Widget* widget;
    std::string name;
    std::string text;  // without tags; a control's is its caption
    Rect rect;         // the part that shows
    bool isControl;    // or anything else that listens for presses
    bool isCovered;    // a press on it would reach something else
    bool isClickable;  // a control that is interactable and not covered
    Vec2 clickPoint;
};

/// The labels and controls that show on the screen and in the main camera's view, from the bottom up.
std::vector<VisibleItem> VisibleItems();

}  // namespace Ui
