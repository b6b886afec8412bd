#pragma once

#include "game/player/InteractableObject.h"

class InteractablePackagingBox;
class ParticleEmitter;

class InteractableTrashBin : public InteractableObject {
public:
    Ref<ParticleEmitter> dustParticle;

    /// Destroys the box with whatever it holds.
    void DiscardBox(InteractablePackagingBox* packagingBox, bool isPlayer);
    void OnDestroyed() override;

protected:
    void WhenCreated() override;
};
