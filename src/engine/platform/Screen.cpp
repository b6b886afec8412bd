/*
 * Keeps one shared size, with each side at least one pixel.
 */
#include "engine/platform/Screen.h"

namespace Screen {
namespace {

Vec2i currentSize{1280, 720};

}  // namespace

Vec2i Size() { return currentSize; }
void SetSize(Vec2i size) { currentSize = glm::max(size, Vec2i(1)); }

}  // namespace Screen
