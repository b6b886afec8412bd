#pragma once

#include "engine/core/Math.h"

/// The area that the game draws into, in pixels. It is 1280x720 until a window says otherwise.
namespace Screen {

Vec2i Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
/// For the window, and for tests that have none.
void SetSize(Vec2i size);

}  // namespace Screen
