#pragma once

#include "game/frame/CSingleton.h"

/// The pause menu.
// PENDING(PauseScreen): only what the player controller calls; it does not open yet.
class PauseScreen : public CSingleton<PauseScreen> {
public:
    /// Closes it when it is open.
    static void OpenScreen() {}
    static bool IsShown() { return Find() && Find()->m_ScreenGrp->IsActive(); }

    Ref<Node> m_ScreenGrp;
};
