// The cash counter's queue: markers 1 m apart that snake away from the paying position.

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/npc/Customer.h"
#include "game/shop/InteractableCashierCounter.h"

namespace {

// Checks a box one metre above the floor marker, at the new place and halfway to it, so that
// something thin between the two places, such as glass, is found as well.
bool IsWayClear(const Node& tail, Vec3 step) {
    const LayerMask blockers = Layers::Mask({"ShopModel", "Glass", "Customer", "QueueBlocker"});
    const auto isBlocked = [&](float share) {
        return Physics::CheckBox(tail.Position() + step * share + kUp, Vec3(0.25f), tail.Rotation(), blockers);
    };
    return !isBlocked(1) && !isBlocked(0.5f);
}

std::vector<Vec3> ClearSteps(const Node& tail) {
    // Forward is left out because a marker behind the first faces the one ahead of it.
    std::vector<Vec3> steps{-tail.Forward(), tail.Right(), -tail.Right()};
    std::erase_if(steps, [&](Vec3 step) { return !IsWayClear(tail, step); });
    return steps;
}

}  // namespace

// Takes a place at the end of the queue. Returns null, with nothing changed, when all markers are
// in use or the tail has no clear step.
Node* InteractableCashierCounter::GetQueuePosition() {
    Node* marker = FindFreeMarker();
    if (!marker) return nullptr;
    if (m_ValidQueuePosList.empty()) {
        // The markers share its parent; through the world pose, rounding could miss the paying position.
        marker->SetLocalPose(m_QueueStartPos->LocalPosition(), m_QueueStartPos->LocalRotation());
    } else {
        const Node& tail = *m_ValidQueuePosList.back();
        const std::vector<Vec3> steps = ClearSteps(tail);
        if (steps.empty()) return nullptr;
        marker->SetPosition(tail.Position() + Random::Pick(steps));
        marker->LookAt(tail.Position());
    }
    // Being active is what makes a marker taken for FindFreeMarker, so this waits until no way out
    // with null is left.
    marker->SetActive(true);
    m_ValidQueuePosList.push_back(marker);
    ++m_CustomerQueueCount;
    return marker;
}

Node* InteractableCashierCounter::FindFreeMarker() const {
    const auto free =
        std::ranges::find_if(m_QueueTransformList, [](const Node* marker) { return !marker->IsActive(); });
    return free == m_QueueTransformList.end() ? nullptr : free->Get();
}

void InteractableCashierCounter::AddCustomerToQueue(Customer* customer) { m_CustomerListInQueue.push_back(customer); }

void InteractableCashierCounter::RemoveCustomerFromQueue(Customer* customer) {
    RemoveFirst(m_CustomerListInQueue, customer);
}

// Frees the first marker and lets the others move up by one pose. Of A, B and C, C takes B's pose,
// then B takes A's, and A is freed.
void InteractableCashierCounter::RemoveCurrentCustomerFromQueue() {
    if (m_ValidQueuePosList.empty()) return;
    // Runs from the back so that each pose is read before it is overwritten; from the front, all
    // markers would end up on the first pose.
    for (int i = Count(m_ValidQueuePosList) - 1; i > 0; --i) {
        m_ValidQueuePosList[i]->SetLocalPose(m_ValidQueuePosList[i - 1]->LocalPosition(),
                                             m_ValidQueuePosList[i - 1]->LocalRotation());
    }
    m_ValidQueuePosList.front()->SetActive(false);
    m_ValidQueuePosList.erase(m_ValidQueuePosList.begin());
    --m_CustomerQueueCount;
    for (int i = 0; i < Count(m_CustomerListInQueue); ++i) m_CustomerListInQueue[i]->OnCashierCounterQueueMoved(i);
}

// Frees all the markers, whether queued or not. The customers are dropped from the list without
// being told.
void InteractableCashierCounter::ClearQueue() {
    for (Node* marker : m_QueueTransformList) marker->SetActive(false);
    m_ValidQueuePosList.clear();
    m_CustomerListInQueue.clear();
    m_CustomerQueueCount = 0;
}

bool InteractableCashierCounter::IsCustomerNextInLine(const Customer* customer) const {
    return !m_CustomerListInQueue.empty() && m_CustomerListInQueue.front() == customer;
}

// The tolerance is a hundredth of a millimetre, so a customer has to stand exactly on the marker,
// not just near it. This is why GetQueuePosition copies the local pose.
bool InteractableCashierCounter::IsCustomerAtPayingPosition(Vec3 position) const {
    return Distance(position, m_QueueStartPos->Position()) < 1e-5f;
}
