#pragma once

/// Repeats an action while a key is held: once every interval, and once more on release if time has gathered since.
/// So a tap fires once, when it ends.
class HoldRepeat {
public:
    enum class Fired { No, WhileHeld, OnRelease };

    Fired Step(bool isHeld, float frameTime, float interval) {
        if (isHeld) m_Time += frameTime;
        if (isHeld ? m_Time < interval : m_Time <= 0) return Fired::No;
        m_Time = 0;
        return isHeld ? Fired::WhileHeld : Fired::OnRelease;
    }
    void Reset() { m_Time = 0; }

private:
    float m_Time = 0;
};
