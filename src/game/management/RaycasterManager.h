#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"

#include <vector>

/// Switches the pointer off and on for all the canvases below its node.
class RaycasterManager : public CSingleton<RaycasterManager> {
public:
    static void SetUIRaycastEnabled(bool isEnabled);
    /// After a second, the rows and columns below its node keep their children where they are.
    Routine DisableLayoutGrp();

    /// Canvases elsewhere in the scene that are switched too.
    std::vector<Ref<Canvas>> m_CustomRaycasterList;
    std::vector<Ref<Widget>> m_HLayoutGrpExceptionList;

private:
    void WhenStarted() override;

    std::vector<Ref<Canvas>> m_RaycasterList;
    std::vector<Ref<Widget>> m_LayoutGrpList;
};
