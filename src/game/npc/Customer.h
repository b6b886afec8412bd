#pragma once

#include "engine/scene/Node.h"

/// One shopper.
// PENDING(Customer): only what the player's spray calls, and it does nothing yet.
class Customer : public Component {
public:
    void DeodorantSprayCheck(Vec3 /*sprayPos*/, float /*range*/, int /*potency*/) {}
};
