#pragma once

#include "game/player/InteractableObject.h"

class InteractablePackagingBox;
class ParticleEmitter;

class InteractableTrashBin : public InteractableObject {
public:
    Ref<ParticleEmitter> dustParticle;

    /// Destroys the box with whatever it holds.
    void DiscardBox(InteractablePackagingBox* packagingBox, bool isPlayer);
    /// Offers moving it to empty hands, and throwing away to full ones.
    void ShowToolTip() override;
    void OnDestroyed() override;

protected:
    void WhenCreated() override;
};
