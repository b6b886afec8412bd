#pragma once

#include "engine/scene/Component.h"

// Starts the music and the way to the title.
class Splash : public Component {
    void WhenStarted() override;
};
