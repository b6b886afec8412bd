#pragma once

#include "engine/scene/Component.h"

/// Holds the game and its sound while its node is shown. Several may do so at once.
class PauseOnShow : public Component {
public:
    static constexpr float kTimeScale = 0.0001f;
    static bool IsHolding() { return holders > 0; }

    void PauseApp(bool isPaused);

private:
    void WhenEnabled() override { PauseApp(true); }
    void WhenDisabled() override { PauseApp(false); }
    void LateUpdate() override;

    static inline int holders = 0;
    bool m_IsHolding = false;
};
