#pragma once

#include "engine/scene/Component.h"

// Reports a visit to the shop and switches its surroundings on.
class ActiveEnv : public Component {
public:
    Ref<Node> Env;

private:
    void WhenCreated() override;
};
