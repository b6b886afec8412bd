#pragma once

#include "game/frame/CSingleton.h"

// PENDING(TouchManager): the drag, swipe and finger queries.
class TouchManager : public CSingleton<TouchManager> {
public:
    static inline bool m_AllowButtonPress = true;  // screens stay open while it is off
};
