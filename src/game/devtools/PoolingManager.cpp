/*
 * Fills two pools with inactive copies at start, spread over short waits, and then lends them out
 * by switching them on and off. The active flag is the only record of use: ActivateObject takes
 * the first inactive copy, and DeactivateObject makes it available again. The pools are static and
 * shared by the static methods, so calls made before the filling is done find fewer copies or
 * none.
 */
#include "game/devtools/PoolingManager.h"

#include <algorithm>

#include "game/frame/effects/FollowObject.h"

namespace {

constexpr float kFillStepSeconds = 0.02f;

// A reference to a destroyed copy reads as null and is passed over, so its slot stays in the pool
// but is not lent again.
bool IsFree(const Node* copy) { return copy && !copy->IsActive(); }

}  // namespace

void PoolingManager::WhenStarted() {
    // The lists are static and may still hold entries from an earlier instance.
    m_SlashHitFXList.clear();
    m_ExplosionFXList.clear();
    StartRoutine(SpawnInitialPool());
}

Routine PoolingManager::SpawnInitialPool() {
    // The group has to exist before Fill, which parents each copy to it.
    m_PoolingObjectGroup = Node::Create("PoolingObject_Grp");
    m_PoolingObjectGroup->KeepAcrossScenes();
    co_await Seconds(kFillStepSeconds);
    Fill(m_SlashHitFXList, m_PoolFXDataAsset.m_SlashHitFXTemplate, m_SlashHitFXInitCount);
    co_await Seconds(kFillStepSeconds);
    Fill(m_ExplosionFXList, m_PoolFXDataAsset.m_ExplosionFXTemplate, m_ExplosionFXInitCount);
}

void PoolingManager::Fill(Pool& pool, const Template<Node>& effect, int count) {
    // An unset template or a count of zero adds nothing, which leaves that pool empty.
    for (int i = 0; effect && i < count; ++i) {
        Node& copy = Spawn(effect, nullptr, m_DefaultPos, GetNode().Rotation());
        copy.SetActive(false);
        ParentObjectToGroup(copy);
        pool.push_back(copy);
    }
}

const PoolingManager::Pool& PoolingManager::PoolOf(PoolObjectType objectType) {
    // Static, because the caller receives a reference that must outlive this call.
    static const Pool kNone;
    if (objectType == PoolObjectType::slashHitFX) return m_SlashHitFXList;
    return objectType == PoolObjectType::explosionFX ? m_ExplosionFXList : kNone;
}

int PoolingManager::FreeCount(PoolObjectType objectType) {
    return int(std::ranges::count_if(PoolOf(objectType), IsFree));
}

Node* PoolingManager::ActivateObject(PoolObjectType objectType, Vec3 position, Quat rotation, Node* followTarget) {
    const Pool& pool = PoolOf(objectType);
    const auto found = std::ranges::find_if(pool, IsFree);
    if (found == pool.end()) return nullptr;

    Node& copy = **found;
    // The pose is set while the copy is still inactive, so it does not appear at the parking
    // position first.
    copy.SetPose(position, rotation);
    copy.SetActive(true);
    // Also without a target, or the copy would go back to the one it followed last time.
    if (followTarget || copy.Get<FollowObject>()) copy.GetOrAdd<FollowObject>().SetFollowTarget(followTarget);
    return &copy;
}

void PoolingManager::DeactivateObject(Node& object) {
    object.SetPosition(m_DefaultPos);
    object.SetActive(false);
}
