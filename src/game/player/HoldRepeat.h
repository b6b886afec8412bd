#pragma once

#include <algorithm>

/// Repeats an action while a key is held: once every interval, and once more on release if time has gathered since.
/// So a tap fires once, when it ends. The first repeat may wait longer than the others, for a press that is slow to
/// let go, such as a trigger's pull.
class HoldRepeat {
public:
    enum class Fired { No, WhileHeld, OnRelease };

    Fired Step(bool isHeld, float frameTime, float interval, float firstInterval = 0) {
        if (!isHeld && m_Time <= 0) {
            m_IsRepeating = false;
            return Fired::No;
        }
        if (isHeld) {
            m_Time += frameTime;
            if (m_Time < (m_IsRepeating ? interval : std::max(interval, firstInterval))) return Fired::No;
        }
        m_Time = 0;
        m_IsRepeating = isHeld;
        return isHeld ? Fired::WhileHeld : Fired::OnRelease;
    }
    void Reset() {
        m_Time = 0;
        m_IsRepeating = false;
    }

private:
    float m_Time = 0;
    bool m_IsRepeating = false;
};
