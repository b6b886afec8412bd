#pragma once

#include "engine/scene/Component.h"

// A screen's grid of controls for the gamepad.
// PENDING(ControllerScreenUIExtension): the grid, the selection and the per-frame step.
class ControllerScreenUIExtension : public Component {
public:
    void EvaluateCtrlBtnActiveChanged() {}
};
