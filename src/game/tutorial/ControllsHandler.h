#pragma once

#include "game/frame/CSingleton.h"

class Image;

// PENDING(ControllsHandler): the on-screen controls' part in the guided steps, and a place in the shop scene.
class ControllsHandler : public CSingleton<ControllsHandler> {
public:
    /// Pulses while the player holds a closed box.
    Ref<Image> tutorialImage;
    Ref<Node> laptopButton;
};
