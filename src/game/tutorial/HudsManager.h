#pragma once

#include "game/frame/CSingleton.h"

/// The markers that point a new player at things.
// PENDING(HudsManager): the other markers, and a place in the shop scene.
class HudsManager : public CSingleton<HudsManager> {
public:
    Ref<Node> m_TrashBinHud;

    void TrashBinHudStatus(bool state) {
        if (m_TrashBinHud) m_TrashBinHud->SetActive(state);
    }
};
