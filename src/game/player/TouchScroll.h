#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A strip that eases after a drag anywhere on the screen, along one axis of its parent, with a marker that shows how
/// far it has gone.
class TouchScrollStrip : public Component {
public:
    /// The strip goes against the finger.
    void SetScrollingNormal() { m_IsScrollingInverse = false; }
    /// The strip follows the finger, as it does at first.
    void SetScrollingInverse() { m_IsScrollingInverse = true; }
    void SetScrollLerpPos(float position) { m_ScrollerLerpPos = OnAxis(position); }
    virtual void ResetTouch();

    // Gestures that a strip does not answer.
    void IsMouseDown() {}
    void IsMouseUp() {}
    void OnSwipeRight() {}
    void OnSwipeLeft() {}
    void OnSwipeTop() {}
    void OnSwipeBottom() {}
    void OnTapDetection() {}

    float m_ScrollerLerpSpeed = 5;
    float m_ScrollSensitivity = 0.4f;
    Ref<Node> m_ScrollIndicator;
    Ref<Node> m_ScrollIndicatorEnd;

protected:
    struct Track {
        int axis;
        float lowest, highest;
        /// Where the strip is when the marker is at its far end.
        float indicatorEnd;
        float secondsBeforeDrag;
        float gainAgainstFinger;
    };

    virtual Track GetTrack() const = 0;

private:
    void WhenStarted() override;
    void Update() override;
    void Drag(const Track& track);
    Vec3 OnAxis(float position) const;

    Vec3 m_ScrollerLerpPos{0};
    Vec3 m_ScrollIndicatorStartPos{0};
    Vec3 m_ScrollIndicatorEndPos{0};
    Vec2 mStartPosition{0};
    bool m_IsScrollingInverse = true;
    bool m_FingerTouched = false;
    float m_FingerTouchTime = 0;
};

/// It scrolls towards negative x, so its "Min" limit is the higher one.
class TouchScrollHorizontal : public TouchScrollStrip {
public:
    float m_ScrollLimitMinX = 60;
    float m_ScrollLimitMaxX = -500;

private:
    Track GetTrack() const override { return {0, m_ScrollLimitMaxX, m_ScrollLimitMinX, m_ScrollLimitMaxX, 0.001f, 2}; }
};

/// It returns to its start whenever it is shown.
class TouchScrollVertical : public TouchScrollStrip {
public:
    void ResetTouch() override;

    float m_ScrollLimitMinY = 150;
    float m_ScrollLimitMaxY = 0;

private:
    void WhenEnabled() override { ResetTouch(); }
    Track GetTrack() const override { return {1, m_ScrollLimitMaxY, m_ScrollLimitMinY, m_ScrollLimitMinY, 0.01f, 1}; }
};
