#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

class Label;

/// A swinging door that the player works with E from inside the trigger on its node. Only the player can, so it must
/// not stand on a customer's or worker's way.
class Door : public Component, public TriggerListener {
public:
    bool trig = false;
    bool open = false;
    float smooth = 2;
    float DoorOpenAngle = 90;
    Ref<Label> txt;

    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;

protected:
    void WhenStarted() override;
    void Update() override;

private:
    Vec3 defaulRot{0};
    Vec3 openRot{0};
    Vec3 m_Angles{0};
};
