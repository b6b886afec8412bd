#pragma once

#include "game/player/InteractableObject.h"

class ClipPlayer;
class Collider;
class RigidBody;
class ShelfCompartment;
class UI_PriceTag;

/// A cardboard box that can be carried, thrown and put down. Its origin is the middle of its base.
class InteractablePackagingBox : public InteractableObject {
public:
    /// How long the flaps take to open or close.
    static constexpr float kFlapSeconds = 0.85f;

    Ref<Collider> m_Collider;
    Ref<RigidBody> m_Rigidbody;
    /// Has the clips "Open" and "Close".
    Ref<ClipPlayer> m_BoxAnim;
    /// How far the origin keeps from a wall (x) and from a floor (y) while the box is being placed.
    Vec3 m_BoxPhysicsDimension{0};

    virtual void StartHoldBox(bool isPlayer, Node* holdItemPos);
    virtual void OnPressOpenBox() {}
    virtual void OnHoldStateLeftMousePress(bool /*isPlayer*/, ShelfCompartment* /*targetItemCompartment*/) {}
    virtual void OnHoldStateRightMousePress(bool /*isPlayer*/, ShelfCompartment* /*targetItemCompartment*/) {}
    virtual void SpawnPriceTag();
    virtual void SetPriceTagVisibility(bool /*isVisible*/) {}
    virtual void ThrowBox(bool isPlayer);
    virtual void DropBox(bool isPlayer);
    virtual bool IsBoxOpened() const { return false; }

    void SetPhysicsEnabled(bool isEnable);
    /// Where it is; but the player's hands reach through walls and floors, so a box in them comes back to the near
    /// side.
    Vec3 ReleasePosition() const;
    Routine DelaySetPriceTagVisibility(float delayTime, bool isVisible);

    void StartMoveObject() override;
    void PlayPlaceMoveObjectSFX() override;
    void OnPlacedMovedObject() override;
    void OnMouseButtonUp() override;

protected:
    void WhenCreated() override;
    void Update() override;
    /// Gives each tag of the compartment a widget in the box's label group, and shows it.
    void SpawnLabels(const ShelfCompartment& compartment, UI_PriceTag* (*spawnWidget)(Node*, Node*));

private:
    void LetGo(bool isPlayer);
};
