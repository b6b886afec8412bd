/*
 * Keeps enabled markers in the order they were raised, and places a needle on an ellipse around
 * its parent's middle to point towards the newest one. When that marker is disabled, the one
 * raised before it takes over.
 */
#include "game/tutorial/MarkerCompass.h"

#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "game/player/InteractionPlayerController.h"

namespace {

constexpr Vec2 kOrbit{300, 190};

std::vector<HintMarker*> raisedMarkers;

bool IsInView(const Camera& camera, Vec3 point) {
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    // A point behind the camera can still project inside the screen, so its depth must be positive
    // too.
    return onScreen.z > 0 && Rect{Vec2(0), camera.PixelSize()}.Contains(Vec2(onScreen));
}

bool IsPlayerFreeToTurn() {
    const auto* player = InteractionPlayerController::Find();
    return player && !player->IsInUIMode() && !player->m_IsCashCounterMode &&
           player->m_CurrentGameState != EGameState::OpeningPackState;
}

}  // namespace

HintMarker* HintMarker::Newest() { return raisedMarkers.empty() ? nullptr : raisedMarkers.back(); }

void HintMarker::WhenEnabled() { raisedMarkers.push_back(this); }

void HintMarker::WhenDisabled() { std::erase(raisedMarkers, this); }

void MarkerCompass::LateUpdate() {
    const HintMarker* marker = HintMarker::Newest();
    const Camera* camera = Camera::Main();
    m_Needle->SetActive(marker && camera && IsPlayerFreeToTurn() && !IsInView(*camera, marker->GetNode().Position()));
    // An active needle means that marker and camera both passed the test above, so they can be
    // used below.
    if (!m_Needle->IsActive()) return;

    // By the turns that would bring it to the middle, so that what lies behind is to the left or right.
    const Vec3 seen = camera->GetNode().ToLocal(marker->GetNode().Position());
    // Clockwise from straight up: a marker level and to the right has turns of 90 and 0 degrees,
    // giving a bearing of 90 and a needle at (300, 0).
    const float bearing = std::atan2(std::atan2(seen.x, seen.z), std::atan2(seen.y, Length(Flat(seen))));
    m_Needle->SetAnchoredPosition(kOrbit * Vec2(std::sin(bearing), std::cos(bearing)));
    m_Needle->GetNode().SetLocalRotation(Euler(0, 0, -Degrees(bearing)));
}
