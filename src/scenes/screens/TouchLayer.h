#pragma once

class TouchLookArea;
class Widget;

namespace scenes {

/// The stick, the look area and the pause button, inside `controls`. They appear once a finger has touched the screen,
/// and the column of `hints` then moves up to make room for the stick. Gives the look area, for the hints to look
/// through.
TouchLookArea& AddTouchLayer(Widget& controls, Widget& hints);

}  // namespace scenes
