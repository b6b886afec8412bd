#pragma once

#include "game/frame/CSingleton.h"

class Image;

/// The HUD.
// PENDING(GameUIScreen): only what the player controller calls, and none of it does anything yet.
class GameUIScreen : public CSingleton<GameUIScreen> {
public:
    static void SetGameUIVisible(bool /*isVisible*/) {}
    static void HideEnterGoNextDayIndicatorVisible() {}
    static void ResetEnterGoNextDayIndicatorVisible() {}
    static void UpdateGoNextDayText() {}

    Ref<Node> m_DeodorantBarGrp;
    Ref<Image> m_DeodorantBar;
};
