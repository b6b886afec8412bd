#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderFwd.h"

#include <string>
#include <vector>

/// The one window and its graphics context. Without an open window the setters only remember.
namespace Window {

/// On the display; a `FatalError` when there is none or it cannot do OpenGL ES 3.
void Open(const std::string& title, Vec2i size);
/// Needs no display, and makes its context only when something is first drawn. Its size is fixed.
void OpenOffscreen(Vec2i size);
void Close();
bool IsOnDisplay();
/// Always true without a display.
bool HasFocus();

/// Hands the system's events to the input layer and the application.
void PumpEvents();
void Present();

/// A captured pointer is hidden and gives only motion.
void SetPointerCaptured(bool isCaptured);
bool IsPointerCaptured();
/// `hotSpot` is in pixels from the top left. Null brings back the system's arrow.
void SetCursor(TexturePtr picture, Vec2i hotSpot = {});
const TexturePtr& Cursor();
/// Switches text composition and a phone's on-screen keyboard.
void SetTextInput(bool isWanted);
/// The system brings up a keyboard of its own for text input, as a phone does.
bool HasScreenKeyboard();

/// Smallest first.
std::vector<Vec2i> Resolutions();
/// Lowest first.
std::vector<int> RefreshRates(Vec2i resolution);
/// What the display runs at now.
int RefreshRate();
/// A refresh rate of 0 leaves it to the system. Asking for the same mode again keeps a size that the player dragged.
void SetMode(Vec2i size, bool isFullScreen, int refreshRate = 0);
bool IsFullScreen();
void SetVerticalSync(bool isOn);
bool HasVerticalSync();

}  // namespace Window
