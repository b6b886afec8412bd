#pragma once

#include "engine/scene/Node.h"
#include "game/player/EGameAction.h"

class Widget;

/// At the cash counter in gamepad mode, the right stick moves the free pointer and the scan button presses it.
class PadPointer : public Component {
public:
    /// Its hint, which shows the stick, stands under this action.
    static constexpr EGameAction kHintAction = EGameAction::LookAround;

    bool IsShown() const { return m_Cursor->IsActive(); }
    bool IsPressed() const;
    /// Clicks the control that the widget belongs to, if there is one.
    static void PressControlOf(const Widget& widget);

    /// On a screen canvas; shown while the pad steers the pointer.
    Ref<Node> m_Cursor;

private:
    void Update() override;
};
