#pragma once

#include <limits>
#include <optional>

#include "engine/nav/Nav.h"
#include "engine/scene/Node.h"

class Seeker;

// Moves its node along paths to a target, for trying out the path finding. The node needs a `Seeker`.
class SeekerTest : public Component {
public:
    // A failed path leaves the previous one in use.
    void OnPathComplete(const Path& found);

    Ref<Node> targetPosition;
    std::optional<Path> path;
    float speed = 2;  // metres a frame
    float nextWaypointDistance = 3;
    int currentWaypoint = 0;
    float repathRate = 0.5f;
    bool reachedEndOfPath = false;

private:
    void WhenStarted() override;
    void Update() override;
    void RequestPath();
    void PassNearWaypoints();

    Ref<Seeker> seeker;
    double lastRepath = -std::numeric_limits<double>::infinity();
};
