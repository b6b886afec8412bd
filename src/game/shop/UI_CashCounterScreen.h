#pragma once

#include "engine/scene/Component.h"

class FollowObject;

/// The screen that lists what has been scanned.
// PENDING(UI_CashCounterScreen): its contents, and its template in WorldCanvasUIManager.
class UI_CashCounterScreen : public Component {
public:
    Ref<FollowObject> m_FollowObject;
};
