/*
 * Moves a strip in two stages: Drag shifts a target from the pointer's movement, and Update eases
 * the strip towards that target and places the marker to match. The subclasses supply only the
 * axis, limits and gains through GetTrack.
 */
#include "game/player/TouchScroll.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/player/InputManager.h"
#include "game/player/PrimaryPointer.h"

void TouchScrollStrip::WhenStarted() {
    if (!m_ScrollIndicator || !m_ScrollIndicatorEnd) return;
    m_ScrollIndicatorStartPos = m_ScrollIndicator->Position();
    m_ScrollIndicatorEndPos = m_ScrollIndicatorEnd->Position();
}

void TouchScrollStrip::Update() {
    const Track track = GetTrack();
    Node& strip = GetNode();
    strip.SetLocalPosition(Lerp(strip.LocalPosition(), m_ScrollerLerpPos, Time::Delta() * m_ScrollerLerpSpeed));

    if (InputManager::GetKeyDownAction(EGameAction::InteractLeft)) {
        mStartPosition = Input::PointerPosition();
        m_FingerTouched = true;
    }
    if (m_FingerTouched) m_FingerTouchTime += Time::Delta();
    if (m_FingerTouchTime > track.secondsBeforeDrag) Drag(track);
    // Qualified on purpose to skip the override. TouchScrollVertical::ResetTouch also sends the
    // target to 0, which would scroll the strip back at each release.
    if (!IsPrimaryPointerDown()) TouchScrollStrip::ResetTouch();

    if (!m_ScrollIndicator || !m_ScrollIndicatorEnd) return;
    // With an indicatorEnd of -500, a strip at -250 gives 0.5 and puts the marker halfway.
    const float travelled = InverseLerp(0, track.indicatorEnd, strip.LocalPosition()[track.axis]);
    m_ScrollIndicator->SetPosition(Lerp(m_ScrollIndicatorStartPos, m_ScrollIndicatorEndPos, travelled));
}

void TouchScrollStrip::Drag(const Track& track) {
    const float position = GetNode().LocalPosition()[track.axis];
    if (position < track.lowest || position > track.highest) return;
    // The exchange makes this the movement since the last drag step, not since the press.
    const Vec2 moved = Input::PointerPosition() - std::exchange(mStartPosition, Input::PointerPosition());
    // For a move of 10 at sensitivity 0.4, the strip's target follows by 4, or in normal mode on
    // the horizontal strip goes by -8, its gain being 2.
    const float step = moved[track.axis] * m_ScrollSensitivity * (m_IsScrollingInverse ? 1 : -track.gainAgainstFinger);
    SetScrollLerpPos(Clamp(m_ScrollerLerpPos[track.axis] + step, track.lowest, track.highest));
}

Vec3 TouchScrollStrip::OnAxis(float position) const {
    Vec3 point(0);
    point[GetTrack().axis] = position;
    return point;
}

void TouchScrollStrip::ResetTouch() {
    m_FingerTouched = false;
    m_FingerTouchTime = 0;
}

void TouchScrollVertical::ResetTouch() {
    TouchScrollStrip::ResetTouch();
    SetScrollLerpPos(0);
}
