#pragma once

#include "engine/scene/Node.h"

class Widget;

/// On every arrow that hangs in the world.
class HintMarker : public Component {
public:
    /// The one that was raised last, or null.
    static HintMarker* Newest();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Shows which way to turn while the newest marker is out of view.
class MarkerCompass : public Component {
public:
    /// Points up; it circles the middle of its parent.
    Ref<Widget> m_Needle;

private:
    void LateUpdate() override;
};
