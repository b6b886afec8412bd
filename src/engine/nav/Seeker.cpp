/*
 * Collects seekers that want a path and answers them together in DeliverPaths; a newer request
 * overwrites the older one without queueing the seeker twice.
 */
#include "engine/nav/Seeker.h"

#include "engine/scene/World.h"

namespace {

std::vector<Ref<Seeker>> waitingSeekers;

}  // namespace

void Seeker::StartPath(Vec3 from, Vec3 to, Callback onComplete) {
    m_From = from;
    m_To = to;
    m_OnComplete = std::move(onComplete);
    if (!std::exchange(m_IsQueued, true)) waitingSeekers.push_back(this);
}

void Nav::DeliverPaths() {
    // The list is emptied first, so a request made inside a callback waits for the next call.
    for (Seeker* seeker : std::exchange(waitingSeekers, {})) {
        if (!seeker) continue;
        seeker->m_IsQueued = false;
        const Seeker::Callback onComplete = std::exchange(seeker->m_OnComplete, nullptr);
        if (!onComplete) continue;
        World::Guarded(*seeker, [&] { onComplete(FindPath(seeker->m_From, seeker->m_To, seeker->m_PathEnd)); });
    }
}
