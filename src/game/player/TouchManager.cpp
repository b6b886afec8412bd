/*
 * Resets the shared drag and snap flags, and turns a finger's id into a position by searching the
 * current touches on each call. The result of GetTouchFingerID can be passed straight on, even
 * with no finger down.
 */
#include "game/player/TouchManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/management/RaycasterManager.h"

void TouchManager::ResetSwipe() {
    m_IsDragging = m_IsDraggingHorizontally = false;
    ResetFingerSnapping();
    RaycasterManager::SetUIRaycastEnabled(true);
}

int64_t TouchManager::GetTouchFingerID() { return Input::Touches().empty() ? -1 : Input::Touches().back().id; }

Vec3 TouchManager::GetTouchPositionUsingID(int64_t fingerID) {
    if (fingerID == -1) return {Input::PointerPosition(), 0};
    const auto touch = std::ranges::find(Input::Touches(), fingerID, &Touch::id);
    return touch == Input::Touches().end() ? Vec3(0) : Vec3(touch->position, 0);
}
