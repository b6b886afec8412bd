#pragma once

#include "game/frame/CSingleton.h"

/// Answers questions about the fingers on the screen. The lists drag themselves, so the drag flags below are for a
/// screen that wants to share a drag of its own.
class TouchManager : public CSingleton<TouchManager> {
public:
    static bool IsDragging() { return m_IsDragging; }
    static bool IsDraggingHorizontally() { return m_IsDraggingHorizontally; }
    // Each answers true only once.
    static bool IsSnappingToFinger() { return std::exchange(m_IsSnapping, false); }
    static bool IsSnappingToFingerHorizontally() { return std::exchange(m_IsSnappingHorizontally, false); }
    static void ResetFingerSnapping() { m_IsSnapping = m_IsSnappingHorizontally = false; }
    /// Forgets the drag, and lets the pointer reach the screens again.
    static void ResetSwipe();

    /// The newest finger, or -1.
    static int64_t GetTouchFingerID();
    /// The pointer for -1, and zero for a finger that is not down.
    static Vec3 GetTouchPositionUsingID(int64_t fingerID);

    /// How fast a list eases to where it has been scrolled.
    static inline float m_LerpSpeed = 5;
    /// Screens stay open while it is off.
    static inline bool m_AllowButtonPress = true;
    static inline bool m_IsDragging = false;
    static inline bool m_IsDraggingHorizontally = false;
    static inline bool m_IsSnapping = false;
    static inline bool m_IsSnappingHorizontally = false;

protected:
    void WhenCreated() override { KeepAsOnlyInstance(); }
};
