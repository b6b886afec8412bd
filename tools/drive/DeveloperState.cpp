/*
 * Reports on three developer scenes: the character customizer, the option catalogue and the
 * effects demo. Each function first looks for its scene's manager and answers null without it.
 * Past that check the other parts of the scene are taken for granted and dereferenced, so a scene
 * that has the manager must have them too.
 */
#include "tools/drive/DeveloperState.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Slider.h"
#include "game/customization/OptionCatalogue.h"
#include "game/customization/OptionSliders.h"
#include "game/customization/PreviewCameraController.h"
#include "game/devtools/EffectsDemo.h"
#include "game/devtools/PoolingManager.h"
#include "game/devtools/SeekerTest.h"
#include "tools/drive/Lookup.h"

namespace {

// Poses the figure, then takes the highest vertex in world space, so the node's own scale and
// position count. The search starts at 0, which is also the answer for a mesh without vertices or
// one wholly below the ground.
float TopOf(JointedRenderer& figure) {
    figure.Pose();
    float top = 0;
    for (const Vertex& vertex : figure.mesh->Vertices())
        top = std::max(top, figure.GetNode().ToWorld(vertex.position).y);
    return top;
}

Json CopiesOut(PoolObjectType type) {
    Json positions = Json::array();
    for (const Node* copy : PoolingManager::PoolOf(type)) {
        // A pool may hold empty entries as well as copies at rest; neither is listed.
        if (copy && copy->IsActive()) positions.push_back(ToJson(copy->Position()));
    }
    return positions;
}

}  // namespace

Json CustomizerState() {
    using namespace Customizer;
    const LookUI_Manager* manager = LookUI_Manager::instance;
    if (!manager) return {};
    // `characterIndex` is a child position under `CharacterParent`, so the order of those children
    // decides which figure is described.
    const auto& core = *manager->CharacterParent->Child(manager->characterIndex).Get<CharacterCustomization>();
    const PreviewCameraController& orbit = *PreviewCameraController::instance;
    Json shares = Json::array();
    for (const Slider* slider : core.UI->GetInChildren<Option_Proportional_Sliders>()->sliders)
        shares.push_back(slider->Value());
    return {{"character", core.CharacterName},
            {"zoom", orbit.zoomTarget},
            {"camera", ToJson(Camera::Main()->GetNode().LocalPosition())},
            {"yaw", EulerAngles(orbit.GetNode().Rotation()).y},
            {"shares", shares},
            {"top", TopOf(*core.MainMesh)}};
}

Json OptionsState() {
    const auto* manager = FindComponent<Character::CharacterCustomizationManager>();
    if (!manager) return {};
    Json shown;
    for (const auto& category : manager->categories) {
        for (const auto& option : category.options) {
            // Categories appear with their first visible option. One with nothing showing has no
            // member, and with none at all `shown` stays null.
            if (option.model->IsActive()) shown[category.id].push_back(option.name);
        }
    }
    return {{"shown", shown}, {"waving", manager->animator->IsInState("Wave")}};
}

Json EffectsState() {
    const auto* demo = FindComponent<EffectsDemo::GameManager>();
    if (!demo) return {};
    // The mover also needs its `targetPosition`, which supplies the goal.
    const SeekerTest& mover = *FindComponent<SeekerTest>();
    return {{"index", demo->index_fx},
            {"explosions", CopiesOut(PoolObjectType::explosionFX)},
            {"slashes", CopiesOut(PoolObjectType::slashHitFX)},
            {"mover", ToJson(mover.GetNode().Position())},
            {"goal", ToJson(mover.targetPosition->Position())},
            {"arrived", mover.reachedEndOfPath}};
}
