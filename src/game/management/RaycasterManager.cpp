/*
 * Gathers canvases and layout widgets once at the start, then works on those lists. Canvases added
 * below the node later are therefore not switched.
 */
#include "game/management/RaycasterManager.h"

#include "engine/core/Lists.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetGroup.h"

void RaycasterManager::WhenStarted() {
    for (Canvas* canvas : GetNode().GetAllInChildren<Canvas>()) m_RaycasterList.push_back(canvas);
    m_RaycasterList.insert(m_RaycasterList.end(), m_CustomRaycasterList.begin(), m_CustomRaycasterList.end());

    for (Widget* widget : GetNode().GetAllInChildren<Widget>()) {
        const Layout::Kind kind = widget->LayoutKind();
        // Columns are always collected; a row can be exempted through the exception list.
        if (kind == Layout::Kind::Column ||
            (kind == Layout::Kind::Row && !Contains(m_HLayoutGrpExceptionList, widget))) {
            m_LayoutGrpList.push_back(widget);
        }
    }
}

void RaycasterManager::SetUIRaycastEnabled(bool isEnabled) {
    if (!Find()) return;
    for (const Canvas* canvas : Find()->m_RaycasterList) {
        // The group is added on first use, so a canvas needs no preparation. Entries whose canvas
        // is gone are skipped.
        if (canvas) canvas->GetNode().GetOrAdd<WidgetGroup>().blocksPointer = isEnabled;
    }
}

Routine RaycasterManager::DisableLayoutGrp() {
    co_await Seconds(1);
    for (Widget* widget : m_LayoutGrpList) {
        if (widget) widget->FreezeLayout();
    }
}
