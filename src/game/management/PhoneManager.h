#pragma once

#include "game/frame/CSingleton.h"

/// Brings the laptop up and puts it away.
// PENDING(PhoneManager): only what the player controller calls, and none of it does anything yet.
class PhoneManager : public CSingleton<PhoneManager> {
public:
    void ActivateLaptopMode() {}
    void ExitLaptopMode() {}
    Routine DelayOpenManageEventScreen() { co_return; }
};
