#pragma once

#include "engine/scene/Component.h"

/// A component that is advanced in the frame's animation step, while it is active and enabled.
class Animated : public Component {
public:
    /// Runs in real time, so also while the game is paused.
    bool m_IsUnscaled = false;

    virtual void Advance(float seconds) = 0;

protected:
    /// Asks for `Advance` from this frame on, until `Sleep` or until the component is switched off.
    void Wake();
    void Sleep() { m_IsAwake = false; }

private:
    friend struct Animation;

    bool m_IsAwake = false;
    bool m_IsListed = false;
};

struct Animation {
    /// Advances tweens, clip players, animators and timelines; runs between routines and late updates.
    static void Step(float gameSeconds, float realSeconds);
};
