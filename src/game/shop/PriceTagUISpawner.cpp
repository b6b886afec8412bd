/*
 * Creates price tag widgets from one template per kind and switches their m_UIGrp by whether the
 * player can read them. The widgets go into one list, which the brightness setter and Update
 * share. Update checks a slice of it per frame and resumes at m_CullIndex in the next, which
 * bounds the cost with many tags.
 */
#include "game/shop/PriceTagUISpawner.h"

#include "engine/core/Lists.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "game/frame/CEventManager.h"
#include "game/frame/CGameManager.h"
#include "game/frame/Events.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/UI_PriceTag.h"

namespace {

constexpr int kCullsPerFrame = 100;
constexpr float kReadingDistance = 6;
constexpr float kReadingAngle = 110;
/// This close, a widget at the edge of the view is still in the picture.
constexpr float kArmsLength = 1;

}  // namespace

Node* PriceTagUISpawner::SpawnShelfWorldUIGrp(Node* shelf) {
    Node& group = Spawn(Find()->m_Shelf_WorldUIGrpTemplate, &Find()->GetNode());
    // The group is a child of the spawner, not of the shelf, so the owner has to repeat this when
    // it moves.
    group.MatchPose(*shelf);
    return &group;
}

UI_PriceTag* PriceTagUISpawner::SpawnWidget(Template<UI_PriceTag> PriceTagUISpawner::*kind, Node* parent,
                                            Node* priceTagLoc) {
    UI_PriceTag& widget = Spawn(Find()->*kind, parent);
    widget.GetNode().MatchPose(*priceTagLoc);
    // Being in this list is what brings a widget under culling and brightness changes.
    Find()->m_UI_PriceTagList.push_back(widget);
    return &widget;
}

UI_PriceTag* PriceTagUISpawner::SpawnPriceTagWorldUIGrp(Node* parent, Node* priceTagLoc) {
    return SpawnWidget(&PriceTagUISpawner::m_UIPriceTagTemplate, parent, priceTagLoc);
}

UI_PriceTag* PriceTagUISpawner::SpawnPriceTagItemBoxWorldUIGrp(Node* parent, Node* priceTagLoc) {
    return SpawnWidget(&PriceTagUISpawner::m_UIPriceTagItemBoxTemplate, parent, priceTagLoc);
}

UI_PriceTag* PriceTagUISpawner::SpawnPriceTagPackageBoxWorldUIGrp(Node* parent, Node* priceTagLoc) {
    return SpawnWidget(&PriceTagUISpawner::m_UIPriceTagPackageBoxTemplate, parent, priceTagLoc);
}

UI_PriceTag* PriceTagUISpawner::SpawnPriceTagWarehouseRakWorldUIGrp(Node* parent, Node* priceTagLoc) {
    return SpawnWidget(&PriceTagUISpawner::m_UIPriceTagWarehouseRackTemplate, parent, priceTagLoc);
}

UI_PriceTag* PriceTagUISpawner::SpawnPriceTagCardWorldUIGrp(Node* parent, Node* priceTagLoc) {
    return SpawnWidget(&PriceTagUISpawner::m_UIPriceTagCardTemplate, parent, priceTagLoc);
}

void PriceTagUISpawner::SetAllPriceTagUIBrightness(float brightness) {
    for (UI_PriceTag* widget : Find()->m_UI_PriceTagList) {
        // Destroyed widgets stay in the list as empty references until Update next reaches its
        // end.
        if (widget) widget->SetBrightness(brightness);
    }
}

void PriceTagUISpawner::WhenCreated() {
    if (Find() != this) GetNode().Destroy();
}

void PriceTagUISpawner::WhenEnabled() { CEventManager::AddListener(this, &PriceTagUISpawner::OnSettingUpdated); }
void PriceTagUISpawner::WhenDisabled() { CEventManager::RemoveListener(this, &PriceTagUISpawner::OnSettingUpdated); }

void PriceTagUISpawner::OnSettingUpdated(const CEventPlayer_OnSettingUpdated&) {
    // A higher slider value widens the accepted cone: 0 gives 0.75 (about 41 degrees off the view
    // axis), 0.5 gives 0.55 and 1 gives 0.35 (about 70 degrees).
    m_DotCullLimit = 0.75f - 0.4f * Clamp01(CGameManager::Instance()->m_CameraFOVSlider);
}

bool PriceTagUISpawner::IsReadable(const Node& widget, const Node& camera, Vec3 bodyPosition) const {
    const float distance = Distance(widget.Position(), bodyPosition);
    // The angle is between the two forward directions: a label pointing the way the camera looks
    // gives 0 and passes, one pointing back at the camera gives 180 and is dropped.
    if (distance > kReadingDistance || Angle(widget.Forward(), camera.Forward()) > kReadingAngle) return false;
    return distance <= kArmsLength ||
           glm::dot(Normalized(widget.Position() - camera.Position()), camera.Forward()) >= m_DotCullLimit;
}

void PriceTagUISpawner::Update() {
    const InteractionPlayerController* player = InteractionPlayerController::Find();
    if (!player) return;
    const Node& camera = player->m_Cam->GetNode();
    const Vec3 body = player->m_WalkerCtrl->Position();
    // The minimum keeps a short list from being checked twice in a frame. With 250 tags and
    // nothing to erase, three frames cover 100, 100, then the last 50 and the first 50 again.
    for (int left = std::min(Count(m_UI_PriceTagList), kCullsPerFrame); left > 0; --left) {
        const UI_PriceTag* widget = m_UI_PriceTagList[m_CullIndex];
        if (widget && !widget->m_IgnoreCull) widget->m_UIGrp->SetActive(IsReadable(*widget->m_UIGrp, camera, body));
        if (++m_CullIndex < Count(m_UI_PriceTagList)) continue;

        // Every binned box leaves dead entries, which would slow the round more with each day.
        m_CullIndex = 0;
        // The list is shorter now, perhaps empty, so the planned number of steps no longer holds
        // and the rest waits for the next frame.
        if (std::erase_if(m_UI_PriceTagList, [](UI_PriceTag* entry) { return !entry; }) > 0) return;
    }
}
