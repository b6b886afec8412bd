/*
 * Hangs the open/closed sign and the light switch beside the shop door. Both go through
 * AddFitting, which makes the node at its spot in the floor plan, gives it a box to aim at and
 * adds the game component. The builders then fill in that component's models and, for the sign,
 * the clip that flips it.
 */
#include "art/furniture/Fixtures.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Kit.h"
#include "game/shop/InteractableLightSwitch.h"
#include "game/shop/InteractableOpenCloseSign.h"
#include "scenes/shop/FloorPlan.h"
#include "scenes/shop/ShopFloor.h"
#include "scenes/templates/FurnitureFrame.h"

namespace scenes {
namespace {

constexpr float kReach = 0.12f;

template <class T>
T& AddFitting(Node& root, std::string name, const plan::Spot& spot, Vec3 size) {
    Node& node = root.AddChild(std::move(name), spot.position, Yaw(spot.yaw));
    // Fittings face their local -z, so the box is moved by half its depth: it starts at the wall
    // and ends 0.12 m into the room. It is 0.02 m larger than the fitting on each side.
    AddAimTarget(node, "ShopModel", {size.x + 0.04f, size.y + 0.04f, kReach}, {0, 0, -kReach / 2});
    T& fitting = node.Add<T>();
    fitting.m_GameActionInputDisplayList = {EGameAction::Interact};
    return fitting;
}

Node& AddSignFace(Node& board, const std::string& term, Color color) {
    Node& face = art::AddModel(board, term, art::HangingSign(color));
    Canvas& lettering = kit::WorldCanvas(face.AddChild("Lettering", {0, 0, -0.026f}), "Canvas", {430, 200});
    lettering.lit = true;
    kit::Text(lettering, term, {.size = 112, .color = Theme::kPaper, .bold = true}).Fill();
    return face;
}

// The board swings out from the wall, and its faces are swapped at 0.6 s, when it stands edge-on.
Clip FlipClip() {
    Clip clip("Flip", 1.3f);
    clip.Offset("Board", {{0, {}}, {0.5f, {0, 0.02f, -0.27f}}, {0.7f, {0, 0.02f, -0.27f}}, {1.2f, {}}});
    // The jump from 90 to -90 degrees happens while the board is edge-on, so it can go on turning
    // the same way and still end with its front to the room. It swings 5 degrees too far and then
    // settles.
    clip.Rotation("Board", {{0, {}},
                            {0.6f, {0, 90, 0}, Ease::InSine},
                            {0.601f, {0, -90, 0}},
                            {1.1f, {0, 0, 5}, Ease::OutSine},
                            {1.3f, {}}});
    return clip;
}

void BuildOpenSign(Node& root) {
    auto& sign = AddFitting<InteractableOpenCloseSign>(root, "OpenSign", plan::kOpenSign, art::kSignSize);
    // The flip clip addresses this node by the name "Board", so the two names must stay the same.
    Node& board = sign.GetNode().AddChild("Board");
    sign.m_OpenShopMesh = AddSignFace(board, "OPEN", art::kGood);
    sign.m_CloseShopMesh = AddSignFace(board, "CLOSED", art::kBad);
    // Both faces hang in the same place, so one has to be off; the sign starts as CLOSED.
    sign.m_OpenShopMesh->SetActive(false);
    sign.m_Mesh = board.Add<MeshRenderer>(art::HangingSign(art::kGood).mesh, std::vector<MaterialPtr>());
    sign.m_Anim = sign.GetNode().Add<ClipPlayer>().Add(FlipClip());
}

}  // namespace

void BuildDoorFittings(Node& root) {
    BuildOpenSign(root);
    auto& lightSwitch = AddFitting<InteractableLightSwitch>(root, "LightSwitch", plan::kLightSwitch, art::kSwitchSize);
    lightSwitch.m_Mesh = art::Attach(lightSwitch.GetNode(), art::LightSwitch());
}

}  // namespace scenes
