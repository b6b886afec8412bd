#pragma once

#include "game/frame/CSingleton.h"

class ControllerScreenUIExtension;

// Gamepad navigation of the open screens. Each scene has its own.
// PENDING(ControllerScreenUIExtManager): the stack of screens and the stepping of the top one.
class ControllerScreenUIExtManager : public CSingleton<ControllerScreenUIExtManager> {
public:
    // A screen without an extension is ignored.
    static void OnOpenScreen(ControllerScreenUIExtension* /*extension*/) {}
    static void OnCloseScreen(ControllerScreenUIExtension* /*extension*/) {}
    static void SetControllerActive(bool /*isActive*/) {}
};
