/*
 * Builds an automatic cleanser from two sources: its figures from a table of grades, and its shape
 * from the art design with the same index. The frame is added first, since the can slots hang
 * under the model that it brings. The range sets both the cleanser's reach and the speed of its
 * mist.
 */
#include "scenes/templates/Cleansers.h"

#include "art/furniture/CleanserModels.h"
#include "engine/render/ParticleEmitter.h"
#include "game/shop/InteractableAutoCleanser.h"
#include "scenes/templates/FurnitureFrame.h"

namespace scenes {
namespace {

struct Grade {
    EDispenseMethod method;
    int potency;
    float range;
    float cooldown;
};

// The descriptions in furniture.json tell these figures to the player.
constexpr Grade kGrades[] = {{EDispenseMethod::EveryCooldown, 5, 2.5f, 8},
                             {EDispenseMethod::WhenSmelly, 5, 3, 3},
                             {EDispenseMethod::WhenSmelly, 10, 4.5f, 2}};

constexpr float kPanelHeight = 1.1f;

ParticleEmitter& AddMist(Node& nozzle, float range) {
    auto& mist = nozzle.Add<ParticleEmitter>();
    mist.burst = 14;
    mist.rate = 70;
    mist.duration = 0.4f;
    mist.spread = 95;
    mist.lifetime = {0.9f, 1.5f};
    // Scales with the range, so that a stronger cleanser's mist visibly flies further: a range of
    // 2.5 gives speeds of 0.875 to 2.25.
    mist.speed = {0.35f * range, 0.9f * range};
    mist.size = {0.06f, 0.1f};
    mist.endScale = 7;
    mist.drag = 2;
    mist.gravity = {0, -0.7f, 0};
    mist.colors = {Color::Hex(0xE4FBF6, 0.55f), Color::Hex(0x9FE8DC, 0.5f)};
    return mist;
}

}  // namespace

InteractableObject& BuildCleanser(Node& node, EObjectType type) {
    // AutoCleanser1 gives 0 and the next two types 1 and 2. Callers must pass one of these three,
    // as the table has no further rows.
    const int index = int(type) - int(EObjectType::AutoCleanser1);
    const Grade& grade = kGrades[index];
    const art::CleanserDesign design = art::Cleanser(index);

    auto& cleanser = node.Add<InteractableAutoCleanser>();
    AddFurnitureFrame(cleanser, type, design.model, design.size, Snap::Never);
    cleanser.m_DispenseMethod = grade.method;
    cleanser.m_Potency = grade.potency;
    cleanser.m_CleanserRange = grade.range;
    cleanser.m_CooldownTime = grade.cooldown;
    cleanser.m_UIPosYOffset = kPanelHeight;
    cleanser.m_DeodorantSprayVFX = AddMist(node.AddChild("Mist", design.nozzle), grade.range);
    Node& body = *node.Find("Model");
    for (const Vec3& slot : design.slots) cleanser.m_PosList.push_back(body.AddChild("CanSlot", slot));
    return cleanser;
}

}  // namespace scenes
