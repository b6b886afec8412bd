#pragma once

#include "game/frame/UIScreenBase.h"

/// Asks before the day is closed on customers who still queue.
// PENDING(ConfirmGoNextDayScreen): only what the player controller reads. Its builder sets the controller's field.
class ConfirmGoNextDayScreen : public UIScreenBase {
public:
    bool m_CanOpenScreen = true;
};
