#pragma once

#include "engine/ui/UiFwd.h"
#include "game/player/ControllerScreenUIExtension.h"

class UIScreenBase;

/// One line gives a built screen to the gamepad. The grid is read from where the controls stand at each move, so rows
/// may come and go; lists scroll, and switches, sliders, dropdowns and text fields work by themselves. Cancel clicks
/// `close`. The first useful control starts selected, unless `start` is given.
namespace scenes {

/// For a screen whose `m_ScreenGroup` is set.
ControllerScreenUIExtension& Navigate(UIScreenBase& screen, Button* close, Control* start = nullptr);
/// For a screen that tells `ControllerScreenUIExtManager` itself when it opens and closes: store the result in it.
ControllerScreenUIExtension& Navigate(Node& controls, Button* close, Control* start = nullptr);
/// For any other: it has the pad while `controls` is active.
ControllerScreenUIExtension& NavigateWhileShown(Node& controls, Button* close, Control* start = nullptr);

/// Fixed lines in place of the layout's. Hidden controls are passed over.
void SetMenuRows(ControllerScreenUIExtension& menu, const std::vector<std::vector<Control*>>& rows);
/// The pad passes this control by.
void SkipInMenus(Control& control);

/// A scene's menu manager, with the highlight and the on-screen keyboard. It comes before every screen.
void BuildPadMenus(Node& root);

}  // namespace scenes
