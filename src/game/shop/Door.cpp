/*
 * Update turns the door a little each frame towards its open or closed angles, and lets E switch
 * between them while a Walker is in the trigger. The trigger callbacks set the flag that Update
 * reads, and leaving blanks the text.
 */
#include "game/shop/Door.h"

#include "engine/input/Input.h"
#include "engine/physics/Walker.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace {

/// Turns the direction by a fraction of the angle between the two, and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Parallel directions have no axis to turn about, so a plain blend is used.
    if (axis == Vec3(0)) return Lerp(from, to, t);
    return AngleAxis(Angle(from, to) * Clamp01(t), axis) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

}  // namespace

void Door::WhenStarted() {
    m_Angles = defaulRot = EulerAngles(GetNode().Rotation());
    openRot = defaulRot + Vec3(0, DoorOpenAngle, 0);
}

void Door::Update() {
    // Covers a share of what is left: at smooth 2, a frame of 0.02 seconds closes 4% of the gap,
    // so the door slows towards the end.
    m_Angles = Slerp(m_Angles, open ? openRot : defaulRot, Time::Delta() * smooth);
    GetNode().SetRotation(Euler(m_Angles));
    if (!trig) return;
    if (Input::KeyDown(KeyCode::E)) open = !open;
    txt->SetTerm(open ? "Close E" : "Open E");
}

void Door::WhenTriggerEntered(Collider& other) {
    if (other.GetNode().Get<Walker>()) trig = true;
}

void Door::WhenTriggerLeft(Collider& other) {
    if (!other.GetNode().Get<Walker>()) return;
    txt->SetText(" ");
    trig = false;
}
