/*
 * Follows one touch from press to release. The press arms Update, which casts a ray under the
 * pointer on later frames and signals the TouchTarget it finds, then disarms itself once the
 * pointer is up. Start and end travel as queued events, which TouchDragUI uses to show and hide
 * its marks.
 */
#include "game/player/CRaycastTouch.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/frame/Events.h"
#include "game/player/PrimaryPointer.h"

namespace {

using Tag = TouchTarget::Tag;

constexpr float kMarkDistance = 2;

bool IsTagged(const Node& node, Tag tag) {
    const TouchTarget* target = node.Get<TouchTarget>();
    return target && target->tag == tag;
}

Node* NodeUnder(Vec2 point) {
    if (!Camera::Main()) return nullptr;
    const Ray ray = Camera::Main()->ScreenPointToRay(point);
    const std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction);
    return hit ? hit->node : nullptr;
}

}  // namespace

void CRaycastTouch::TouchScreenButton() {
    m_ObjectRootHit = nullptr;
    m_MouseDown = true;
    m_MouseStartPos = Input::PointerPosition();
    CEventManager::QueueEvent(CEventPlayer_TouchScreen());
}

void CRaycastTouch::Update() {
    if (!m_MouseDown) return;
    const Vec2 pointer = Input::PointerPosition();
    if (!IsPrimaryPointerDown()) {
        // Clearing both flags lets the next press start with a first cast again.
        m_MouseDown = m_FirstRayCast = false;
        // The drag is sent as a fraction of the screen: 480 pixels right on a width of 1920 gives
        // 0.25.
        CEventManager::QueueEvent(CEventPlayer_TouchReleased({(pointer - m_MouseStartPos) / Vec2(Screen::Size()), 0}));
        return;
    }
    EvaluateRaycast(pointer.x, pointer.y);
    // Stored after the cast, so handlers that call CalculateMouseSpeed during it still measure
    // from the previous frame.
    m_MouseCurrentPos = pointer;
}

void CRaycastTouch::EvaluateRaycast(float x, float y) {
    // The exchange returns the old flag, so this branch runs once per touch, even if the ray
    // misses.
    if (!std::exchange(m_FirstRayCast, true)) {
        if (Node* first = NodeUnder({x, y})) TouchFirst(*first);
    }
    Node* hit = NodeUnder({x, y});
    if (hit && IsTagged(*hit, Tag::Coin)) TouchedProp(*hit);
}

void CRaycastTouch::TouchFirst(Node& hit) {
    Node* prop = &hit;
    while (prop && !IsTagged(*prop, Tag::Prop)) prop = prop->Parent();
    // A prop among the ancestors wins over a pet tag on the hit node. With neither, the root stays
    // null but the hit node is still signalled.
    m_ObjectRootHit = prop ? prop : IsTagged(hit, Tag::PetFollow) ? &hit : nullptr;
    TouchedProp(m_ObjectRootHit ? *m_ObjectRootHit : hit);
}

void CRaycastTouch::TouchedProp(Node& object) {
    if (TouchTarget* target = object.Get<TouchTarget>()) target->RaycastHit();
}

// Earlier position minus present one: a move from x 100 to 110 gives -10.
Vec3 CRaycastTouch::CalculateMouseSpeed() const { return {m_MouseCurrentPos - Input::PointerPosition(), 0}; }

bool CRaycastTouch::IsMouseMove() {
    // Asking also stores the position, so a second caller in the same frame sees no movement.
    return std::exchange(m_LastMouseCoordinate, Input::PointerPosition()).x != Input::PointerPosition().x;
}

void TouchDragUI::WhenEnabled() {
    CEventManager::AddListener(this, &TouchDragUI::OnTouchScreen);
    CEventManager::AddListener(this, &TouchDragUI::OnTouchReleased);
}

void TouchDragUI::WhenDisabled() {
    CEventManager::RemoveListener(this, &TouchDragUI::OnTouchScreen);
    CEventManager::RemoveListener(this, &TouchDragUI::OnTouchReleased);
}

void TouchDragUI::OnTouchScreen(const CEventPlayer_TouchScreen&) {
    ShowMarks(true);
    if (const Camera* camera = Camera::Main()) {
        m_StartDragIconGrp->SetPosition(camera->ScreenToWorldPoint({Input::PointerPosition(), kMarkDistance}));
    }
}

void TouchDragUI::ShowMarks(bool isShown) {
    for (Node* mark : {m_StartDragIconGrp, m_CurrentDragIconImage, m_LineRendererIcon}) mark->SetActive(isShown);
}
