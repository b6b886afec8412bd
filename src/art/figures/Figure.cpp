/*
 * Assembles a person from a joint skeleton, one renderer and an animator, and adds each item of
 * wear as a named child node whose meshes come from a stored callback. BuildFigure has to come
 * first, since the Add functions and Dress work on the root and renderer that it returns. A
 * photograph takes the same path with a temporary, inactive figure, which is posed once and then
 * destroyed.
 */
#include "art/figures/Figure.h"

#include "art/figures/Anatomy.h"
#include "art/figures/FigureMotion.h"
#include "engine/anim/Animator.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/Studio.h"
#include "engine/scene/Node.h"

namespace art {
namespace {

using namespace anatomy;

// Beyond this many metres a figure's body, clothes and limbs are coarsened to cubes of kFarCube.
constexpr float kFarDistance = 6;
constexpr float kFarCube = 0.05f;

// Creates parents before children, with each position relative to the parent, and returns the
// nodes indexed by Joint. Names come from kJointNames, which the clips use to address the joints.
std::vector<Ref<Node>> BuildSkeleton(Node& root, const Body& body) {
    std::vector<Ref<Node>> joints(kJointCount);
    const auto add = [&](int joint, Node& parent, Vec3 at) -> Node& {
        return *(joints[joint] = parent.AddChild(kJointNames[joint], at));
    };
    Node& hips = add(kHips, root, {0, kHipHeight, 0});
    Node& chest = add(kChest, hips, {0, kChestHeight - kHipHeight, 0});
    add(kHead, chest, {0, 0.44f, 0});
    for (int right : {0, 1}) {
        const float side = right ? 1 : -1;
        // Adding 0 or 1 to a left joint picks the side. Clips are solved for kShoulder itself, so
        // the narrower female shoulder (0.19 * 0.94) brings a wrist about 11 mm further in, and
        // the male one takes it about 6 mm out.
        Node& arm = add(kArmL + right, chest, kShoulder * Vec3(side * (body.isFemale ? 0.94f : 1.03f), 1, 1));
        add(kHandL + right, add(kForearmL + right, arm, {0, -kUpperArm, 0}), {0, -kForearm, 0});
        Node& thigh = add(kThighL + right, hips, {side * 0.082f, -0.02f, 0});
        add(kFootL + right, add(kShinL + right, thigh, {0, -kThigh, 0}), {0, -kShin, 0});
    }
    return joints;
}

Node& AddPart(const Figure& figure, const char* name, std::function<void(Sculpture&, const Body&)> sculpt) {
    Node& node = figure.root->AddChild(name);
    // The callback owns copies of the sculptor and the body, because it may run after the caller's
    // Figure is gone.
    figure.renderer->AddPart(node, [sculpt = std::move(sculpt), body = figure.body] {
        Sculpture sculpture;
        sculpt(sculpture, body);
        std::vector<JointedRenderer::Piece> pieces;
        for (const auto& [joint, builder] : sculpture.Builders()) {
            // Asking a Sculpture for a joint creates its builder even if nothing is then modelled,
            // so empty ones are left out.
            if (builder.TriangleCount() == 0) continue;
            const MeshPtr mesh = builder.Build().mesh;
            // Afar the face keeps its detail, which is what a player looks at.
            pieces.push_back({joint, mesh, joint == kHead ? nullptr : mesh->Coarsened(kFarCube)});
        }
        return pieces;
    });
    return node;
}

}  // namespace

Figure BuildFigure(Node& parent, const Body& body) {
    const BuildScope scope;
    Node& root = parent.AddChild("Figure");
    auto& renderer = root.Add<JointedRenderer>(PaintMaterial(), Vec3(0, 0.95f, 0), 1.1f);
    // The joints must be in place before the Figure below picks the head and hands out of them by
    // index.
    renderer.joints = BuildSkeleton(root, body);
    renderer.farDistance = kFarDistance;
    AddRoundShadow(root, 0.28f);

    const Figure figure{body,
                        root,
                        root.Add<Animator>(FigureMotion()),
                        renderer,
                        renderer.joints[kHead],
                        renderer.joints[kHandL],
                        renderer.joints[kHandR]};
    AddPart(figure, "Skin", SculptHeadAndHands);
    return figure;
}

Node& AddHair(const Figure& figure, const Garment<HairStyle>& hair) {
    // Captures by value, here and in the functions below, since the garment is only a reference
    // and the callback runs later.
    return AddPart(figure, "Hair", [=](Sculpture& s, const Body& body) { SculptHair(s.On(kHead), body, hair); });
}

Node& AddTop(const Figure& figure, const Garment<TopStyle>& top) {
    return AddPart(figure, "Top", [=](Sculpture& s, const Body& body) { SculptTop(s, body, top); });
}

Node& AddBottom(const Figure& figure, const Garment<BottomStyle>& bottom) {
    return AddPart(figure, "Bottom", [=](Sculpture& s, const Body& body) { SculptBottom(s, body, bottom); });
}

Node& AddShoes(const Figure& figure, const Garment<ShoeStyle>& shoes) {
    return AddPart(figure, "Shoes", [=](Sculpture& s, const Body&) { SculptShoes(s, shoes); });
}

Node& AddBeard(const Figure& figure, BeardStyle style) {
    return AddPart(figure, "Beard", [=](Sculpture& s, const Body& body) { SculptBeard(s.On(kHead), body, style); });
}

Node& AddGlasses(const Figure& figure, const Garment<GlassesStyle>& glasses) {
    return AddPart(figure, "Glasses", [=](Sculpture& s, const Body&) { SculptGlasses(s.On(kHead), glasses); });
}

Node& AddApron(const Figure& figure, Color color) {
    return AddPart(figure, "Apron", [=](Sculpture& s, const Body&) { SculptApron(s, color); });
}

// Adds a full set of nodes on each call, so call it once per figure. Beard and glasses get a node
// even for the style None; the apron alone is left out when absent.
void Dress(const Figure& figure, const Look& look) {
    AddHair(figure, look.hair);
    AddTop(figure, look.top);
    AddBottom(figure, look.bottom);
    AddShoes(figure, look.shoes);
    AddBeard(figure, look.beard);
    AddGlasses(figure, look.glasses);
    if (look.apron) AddApron(figure, *look.apron);
}

TexturePtr Photograph(const Look& look, const StudioShot& shot) {
    // Copies the look, as the picture may be drawn long after the caller's look has gone.
    const auto sitting = [look] {
        Node& sitter = Node::Create("Sitter");
        sitter.SetActive(false);
        const Figure figure = BuildFigure(sitter, look.body);
        Dress(figure, look);
        // The idle clip has to be chosen before Pose, which readies the mesh that the picture
        // takes.
        figure.animator->Play("Idle");
        figure.renderer->Pose();
        sitter.Destroy();
        return std::vector<StudioPart>{{figure.renderer->mesh, figure.renderer->materials}};
    };
    return Studio::Picture(sitting, shot);
}

TexturePtr Portrait(const Look& look, Color background, int size) {
    // The box runs from 20 cm below the head joint, which is at 1.32, to 46 cm above it.
    const MeshBounds bust{{-0.25f, 1.12f, -0.05f}, {0.25f, 1.78f, 0.05f}};
    return Photograph(
        look,
        {.width = size, .height = size, .yaw = 195, .pitch = 2, .margin = 0, .focus = bust, .background = background});
}

}  // namespace art
