/*
 * Keeps a fixed pool of arrows, with m_ParentList holding the borrower of each arrow at the same
 * index. An active arrow counts as lent; LateUpdate() moves it along with its borrower, and
 * TakeBack() frees it.
 */
#include "game/tutorial/IndicatorManager.h"

#include "engine/core/Lists.h"
#include "game/management/SmallWidgets.h"

void IndicatorManager::WhenCreated() {
    if (!KeepAsOnlyInstance()) return;
    // Must come before hiding, since the loops run over this list's length and would otherwise
    // reach no arrow.
    m_ParentList.resize(m_ArrowIndicatorUIList.size());
    HideAllIndicator();
}

void IndicatorManager::ShowArrowIndicator(Node& parent, float posYOffset, float scale) {
    IndicatorManager* self = Find();
    for (int i = 0; self && i < Count(self->m_ParentList); ++i) {
        ArrowIndicatorUI& arrow = *self->m_ArrowIndicatorUIList[i];
        if (arrow.GetNode().IsActive()) continue;
        arrow.SetPosY(posYOffset);
        arrow.SetScale(scale);
        // Placed before it is activated, so it does not show up where its last borrower stood.
        arrow.GetNode().SetPosition(parent.Position());
        arrow.GetNode().SetActive(true);
        self->m_ParentList[i] = parent;
        return;
    }
}

void IndicatorManager::HideAllIndicator() {
    IndicatorManager* self = Find();
    for (int i = 0; self && i < Count(self->m_ParentList); ++i) self->TakeBack(i);
}

void IndicatorManager::TakeBack(int arrow) {
    m_ArrowIndicatorUIList[arrow]->GetNode().SetActive(false);
    m_ParentList[arrow] = nullptr;
}

void IndicatorManager::LateUpdate() {
    for (int i = 0; i < Count(m_ParentList); ++i) {
        const Node* parent = m_ParentList[i];
        // A borrower that is merely hidden also loses its arrow, and must ask again when it
        // reappears.
        if (parent && parent->IsActiveInHierarchy()) {
            m_ArrowIndicatorUIList[i]->GetNode().SetPosition(parent->Position());
        } else {
            TakeBack(i);
        }
    }
}
