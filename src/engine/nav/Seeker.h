#pragma once

#include "engine/nav/Nav.h"
#include "engine/scene/Component.h"

#include <functional>

/// Asks for one path at a time, also while its node is inactive.
class Seeker : public Component {
public:
    using Callback = std::function<void(const Path&)>;

    /// How the paths end; read when a request is answered.
    PathEnd m_PathEnd = PathEnd::NearestWalkable;

    /// `onComplete` runs at the start of the next frame, unless a new request or `Cancel` comes first.
    void StartPath(Vec3 from, Vec3 to, Callback onComplete);
    void Cancel() { m_OnComplete = nullptr; }
    bool IsDone() const { return !m_OnComplete; }

private:
    friend void Nav::DeliverPaths();

    Vec3 m_From{0};
    Vec3 m_To{0};
    Callback m_OnComplete;
    bool m_IsQueued = false;
};
