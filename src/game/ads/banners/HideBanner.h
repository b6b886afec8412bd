#pragma once

#include "engine/scene/Component.h"

/// On a screen that must not carry a banner.
class HideBanner : public Component {
public:
    void StopHiding() { m_Coroutine.Stop(); }

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    RoutineHandle m_Coroutine;
};
