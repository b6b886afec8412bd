#pragma once

#include "engine/scene/Component.h"

class FollowObject;

/// The card terminal's screen.
// PENDING(UI_CreditCardScreen): its contents, and its template in WorldCanvasUIManager.
class UI_CreditCardScreen : public Component {
public:
    Ref<FollowObject> m_FollowObject;
};
