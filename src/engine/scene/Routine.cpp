/*
 * Runs coroutines as jobs in one list, which `Resume` walks. `Start` runs a new job up to its
 * first wait; after that, a job moves on when its wait is over. A job counts as running while its
 * owner exists and the owner's epoch is still the one it started under, so raising the epoch stops
 * a whole group without touching the list.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <vector>

namespace {

/// Sixty frames of 1/60 s must end a wait of one second, whichever way the sum was rounded.
constexpr double kTimeSlack = 1e-6;

double Clock(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::GameTime: return Time::Now();
        case Wait::Kind::RealTime: return Time::RealNow();
        default: return double(Time::Frame());
    }
}

}  // namespace

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& next) {
    wait = next;
    // For a wait on a condition this value goes unused.
    due = Clock(wait.kind) + wait.amount;
    waitingSinceFrame = Time::Frame();
    // Pauses even for a wait of zero seconds.
    return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& routine) {
    auto started = std::make_unique<Routine>(std::move(routine));
    // The inner routine starts at once. If it ends without waiting, `inner` stays empty and the
    // outer one runs on without a pause.
    if (started->Advance()) inner = std::move(started);
    return {!inner};
}

bool Routine::promise_type::IsWaitOver() const {
    // A fresh promise has -1 here and a wait of 0 frames, so the first `Advance` passes even in
    // frame 0.
    if (Time::Frame() <= waitingSinceFrame) return false;
    return wait.kind == Wait::Kind::Condition ? wait.condition() : Clock(wait.kind) >= due - kTimeSlack;
}

bool Routine::Advance() {
    promise_type& promise = m_Handle.promise();
    // While an inner routine has more to do, the outer one's own wait is not looked at.
    if (promise.inner ? promise.inner->Advance() : !promise.IsWaitOver()) return true;
    promise.inner.reset();
    m_Handle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return !m_Handle.done();
}

struct RoutineHandle::Job {
    Routine routine;
    Ref<Component> owner;
    Routines::WhileInactive whileInactive;
    int epoch;
    bool isOver = false;

    bool IsRunning() const { return !isOver && owner && owner->RoutineEpoch(whileInactive) == epoch; }

    void Advance() {
        // Stays false if the routine throws, so a job that failed is over.
        bool hasMore = false;
        World::Guarded(*owner, [&] { hasMore = routine.Advance(); });
        if (!hasMore) isOver = true;
    }
};

void RoutineHandle::Stop() {
    // Merely marks the job, so a routine can stop itself while it runs; `Resume` drops it later.
    if (const auto job = m_Job.lock()) job->isOver = true;
}

bool RoutineHandle::IsRunning() const {
    const auto job = m_Job.lock();
    return job && job->IsRunning();
}

namespace Routines {
namespace {

std::vector<std::shared_ptr<RoutineHandle::Job>> jobs;

}  // namespace

RoutineHandle Start(Component& owner, Routine routine, WhileInactive whileInactive) {
    if (whileInactive == WhileInactive::Ends && !owner.GetNode().IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on '{}', which is inactive.", owner.GetNode().Name());
        return {};
    }
    const std::shared_ptr<RoutineHandle::Job> job(
        new RoutineHandle::Job{std::move(routine), owner, whileInactive, owner.RoutineEpoch(whileInactive)});
    jobs.push_back(job);
    job->Advance();
    return RoutineHandle(job);
}

void Resume() {
    // By index, with the size read afresh, because a routine may start another and make the list
    // reallocate. A job added during the loop is visited too, but its wait began in this frame and
    // holds.
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i]->IsRunning()) jobs[i]->Advance();
    }
    std::erase_if(jobs, [](const auto& job) { return !job->IsRunning(); });
}

}  // namespace Routines
