/*
 * Builds a hint arrow that starts hidden and bobs from the moment it is switched on.
 */
#include "scenes/templates/Marker.h"

#include "art/furniture/Fixtures.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Drawable.h"
#include "game/tutorial/MarkerCompass.h"

namespace scenes {

Node& AddMarker(Node& parent, std::string name, Vec3 position) {
    // The track finds its node by name, so it must match the child "Arrow" below. First and last
    // keys are equal, which lets the loop close without a jump.
    static const Clip bob = Clip("Bob", 1.2f).Loop().Position("Arrow", {{0, {}}, {0.6f, {0, 0.12f, 0}}, {1.2f, {}}});
    Node& marker = parent.AddChild(std::move(name), position);
    marker.SetActive(false);
    art::AddModel(marker, "Arrow", art::HintArrow());
    marker.Add<ClipPlayer>().Add(bob).m_PlayOnEnable = true;
    marker.Add<DrawOnTop>();
    marker.Add<HintMarker>();
    return marker;
}

}  // namespace scenes
