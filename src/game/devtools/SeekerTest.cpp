/*
 * Requests paths repeatedly and moves the node towards the current waypoint of the last good one.
 * Results arrive through a callback, so Update keeps using the old path until then.
 */
#include "game/devtools/SeekerTest.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/nav/Seeker.h"
#include "engine/scene/Time.h"

void SeekerTest::WhenStarted() {
    seeker = GetNode().Get<Seeker>();
    RequestPath();
}

void SeekerTest::RequestPath() {
    // The callback may come after this component is destroyed, so it holds a reference it can test
    // instead of a bare pointer.
    seeker->StartPath(GetNode().Position(), targetPosition->Position(), [self = Ref(this)](const Path& found) {
        if (self) self->OnPathComplete(found);
    });
}

void SeekerTest::OnPathComplete(const Path& found) {
    Log::Info("A path was calculated. Did it fail with an error? {}", found.hasError ? "True" : "False");
    if (found.hasError) return;
    path = found;
    // The old index may lie beyond the end of the new path.
    currentWaypoint = 0;
}

void SeekerTest::Update() {
    // The starting value of minus infinity passes the time test at once; after that a new request
    // waits for both the interval and the seeker.
    if (Time::Now() > lastRepath + repathRate && seeker->IsDone()) {
        lastRepath = Time::Now();
        RequestPath();
    }
    if (!path || path->waypoints.empty()) return;
    PassNearWaypoints();
    GetNode().SetPosition(MoveTowards(GetNode().Position(), path->waypoints[currentWaypoint], speed));
}

void SeekerTest::PassNearWaypoints() {
    reachedEndOfPath = false;
    while (!reachedEndOfPath &&
           Distance(GetNode().Position(), path->waypoints[currentWaypoint]) < nextWaypointDistance) {
        // The index stops at the last waypoint and so stays valid. With a limit of 3 and waypoints
        // 1, 2 and 6 away, it moves from 0 to 2 in one call.
        reachedEndOfPath = currentWaypoint + 1 == Count(path->waypoints);
        if (!reachedEndOfPath) ++currentWaypoint;
    }
}
