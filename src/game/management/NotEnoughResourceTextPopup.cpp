/*
 * Puts a refusal's text into the first free slot of a column and keeps that column clear of the
 * cash drawer. ShowText hands the refusal to the instance, if there is one, and Show remembers it
 * so that an immediate repeat is ignored until Update forgets it. LateUpdate places the column
 * anew each frame, beside the drawer while the player mans a counter and at its home place
 * otherwise.
 */
#include "game/management/NotEnoughResourceTextPopup.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/player/InteractionPlayerController.h"
#include "game/shop/InteractableCashierCounter.h"
#include "game/shop/InteractableCounterMoneyChange.h"
#include "game/shop/ShelfManager.h"

namespace {

constexpr float kRepeatSeconds = 2;
constexpr float kDrawerGap = 24;
constexpr float kEdgeMargin = 16;

// Counter mode alone is not enough: one of the registered counters must also be manned by the
// player, otherwise the result is null and the column stays at home.
const InteractableCashierCounter* CounterOfPlayer() {
    const auto* player = InteractionPlayerController::Find();
    const ShelfManager* registry = ShelfManager::Find();
    if (!player || !player->m_IsCashCounterMode || !registry) return nullptr;
    for (const InteractableCashierCounter* counter : registry->m_CashierCounterList) {
        if (counter && counter->IsMannedByPlayer()) return counter;
    }
    return nullptr;
}

/// Where the drawer's slots show in the window, or an empty rectangle when any of them is out of sight.
Rect DrawerOnScreen(const InteractableCashierCounter& counter) {
    const Camera* camera = Camera::Main();
    if (!camera || counter.m_InteractableCounterMoneyChangeList.empty()) return {};
    // Starts inside out, so that the first corner sets both min and max.
    Rect drawer{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const Vec2 window = camera->PixelSize();
    for (const InteractableCounterMoneyChange* slot : counter.m_InteractableCounterMoneyChangeList) {
        const BoxCollider* box = slot ? slot->m_BoxCollider.Get() : nullptr;
        if (!box) return {};
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the number choose the sides: corner 5 is binary 101 and gives
            // (0.5, -0.5, 0.5).
            const Vec3 side(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
            const Vec3 point = camera->WorldToScreenPoint(slot->GetNode().ToWorld(box->Center() + side * box->Size()));
            // A depth of 0 or less lies behind the camera, where the projected x and y mean
            // nothing.
            if (point.z <= 0 || point.x < 0 || point.y < 0 || point.x > window.x || point.y > window.y) return {};
            drawer.min = glm::min(drawer.min, Vec2(point));
            drawer.max = glm::max(drawer.max, Vec2(point));
        }
    }
    return drawer;
}

}  // namespace

void NotEnoughResourceTextPopup::WhenCreated() {
    // The place set in the scene, read before LateUpdate first moves the column.
    if (m_Column) m_Home = m_Column->AnchoredPosition();
}

void NotEnoughResourceTextPopup::ShowText(ENotEnoughResourceText notEnoughResourceText) {
    if (NotEnoughResourceTextPopup* popup = Find()) popup->Show(notEnoughResourceText);
}

void NotEnoughResourceTextPopup::Show(ENotEnoughResourceText refusal) {
    // The remembered refusal returns early, before the timer is reset, so repeated attempts do not
    // prolong the two seconds.
    if (refusal == m_CurrentNotEnoughResourceText || refusal == ENotEnoughResourceText::None) return;
    m_ResetTimer = 0;
    m_CurrentNotEnoughResourceText = refusal;
    for (size_t slot = 0; slot < m_ShowTextGameObjectList.size(); ++slot) {
        // An active slot is still showing an earlier message and is left alone. When no slot is
        // free, no text is shown.
        if (m_ShowTextGameObjectList[slot]->IsActive()) continue;
        m_ShowTextList[slot]->SetTerm(m_StringList.at(size_t(refusal)));
        m_ShowTextGameObjectList[slot]->SetActive(true);
        return;
    }
}

// Left of the drawer, level with it, and within the window.
void NotEnoughResourceTextPopup::LateUpdate() {
    if (!m_Column) return;
    const InteractableCashierCounter* counter = CounterOfPlayer();
    const Rect drawer = counter ? DrawerOnScreen(*counter) : Rect{};
    Node* frame = m_Column->GetNode().Parent();
    if (drawer.IsEmpty() || !frame || !frame->Get<Widget>()) return m_Column->SetAnchoredPosition(m_Home);

    const Vec2 rightMiddle(frame->ToLocal({drawer.min.x, drawer.Center().y, 0}));
    const Rect room = frame->Get<Widget>()->LocalRect();
    // The size read next must take in messages that appeared or went since the last layout.
    m_Column->LayOutNow();
    const Vec2 size = m_Column->GetSize();
    // Its pivot is the middle of its lower edge, and its anchor the middle of the frame's.
    Vec2 pivot(rightMiddle.x - kDrawerGap - size.x / 2, rightMiddle.y - size.y / 2);
    // With the drawer's left edge at 500, its middle at 300 and a column of 200 by 80, the pivot
    // is at (376, 260). The clamp allows for half the width on either side and the full height
    // above the pivot. A column too tall for the frame rests on the bottom margin.
    pivot = glm::clamp(pivot, room.min + Vec2(size.x / 2, 0) + kEdgeMargin,
                       glm::max(room.max - Vec2(size.x / 2, size.y) - kEdgeMargin, room.min + kEdgeMargin));
    // The anchored position counts from the anchor, so that point is subtracted: in a frame from
    // -540 to 540, a pivot height of 260 becomes 800.
    m_Column->SetAnchoredPosition(pivot - Vec2(room.Center().x, room.min.y));
}

void NotEnoughResourceTextPopup::Update() {
    if (m_CurrentNotEnoughResourceText == ENotEnoughResourceText::None) return;
    m_ResetTimer += Time::Delta();
    if (m_ResetTimer > kRepeatSeconds) m_CurrentNotEnoughResourceText = ENotEnoughResourceText::None;
}
