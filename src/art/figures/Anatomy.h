#pragma once

#include <map>

#include "art/MeshBuilder.h"
#include "art/figures/Figure.h"

// The skeleton that parts are modelled on and clips are made for. Limbs hang along their joint's -y.
namespace art::anatomy {

// A right joint follows its left one.
enum Joint {
    kHips,
    kChest,
    kHead,
    kArmL,
    kArmR,
    kForearmL,
    kForearmR,
    kHandL,
    kHandR,
    kThighL,
    kThighR,
    kShinL,
    kShinR,
    kFootL,
    kFootR,
    kJointCount,
};

constexpr const char* kJointNames[kJointCount] = {"Hips",     "Chest",    "Head",  "ArmL",  "ArmR",
                                                  "ForearmL", "ForearmR", "HandL", "HandR", "ThighL",
                                                  "ThighR",   "ShinL",    "ShinR", "FootL", "FootR"};

constexpr float kHipHeight = 0.8f;
constexpr float kChestHeight = 0.88f;
// The right one, above the chest joint.
constexpr Vec3 kShoulder{0.19f, 0.37f, 0};
constexpr float kUpperArm = 0.24f;
constexpr float kForearm = 0.21f;
constexpr float kThigh = 0.36f;
constexpr float kShin = 0.35f;
// The flat fronts that faces and prints are laid on.
constexpr float kFaceZ = 0.14f;
constexpr float kChestZ = 0.112f;

using Ring = std::vector<Vec3>;

// Cross-sections for `MeshBuilder::Loft`, by their half width and half depth.
Ring HeadRing(float y, float width, float depth, float z = 0);
Ring TrunkRing(float y, float width, float depth, float z = 0);
Ring LimbRing(float y, float radius, float z = 0);
std::vector<Vec2> Oval(Vec2 radii, int points = 8);
std::vector<Vec2> Oblong(Vec2 min, Vec2 max);

// A part in the making: a mesh for each joint that it covers.
class Sculpture {
public:
    MeshBuilder& On(Joint joint) { return m_Builders[joint]; }
    // Models the right side, and mirrors it for the left.
    void OnBoth(Joint left, const std::function<void(MeshBuilder&)>& model);
    const std::map<Joint, MeshBuilder>& Builders() const { return m_Builders; }

private:
    std::map<Joint, MeshBuilder> m_Builders;
};

// Models what lies at +x, and mirrors it.
void Symmetric(MeshBuilder& b, const std::function<void()>& model);

void SculptHeadAndHands(Sculpture& s, const Body& body);
void SculptHair(MeshBuilder& b, const Body& body, const Garment<HairStyle>& hair);
void SculptBeard(MeshBuilder& b, const Body& body, BeardStyle style);
void SculptGlasses(MeshBuilder& b, const Garment<GlassesStyle>& glasses);
void SculptTop(Sculpture& s, const Body& body, const Garment<TopStyle>& top);
void SculptBottom(Sculpture& s, const Body& body, const Garment<BottomStyle>& bottom);
void SculptShoes(Sculpture& s, const Garment<ShoeStyle>& shoes);
void SculptApron(Sculpture& s, Color color);

}  // namespace art::anatomy
