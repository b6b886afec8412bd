#pragma once

#include "engine/scene/Component.h"

struct CEventPlayer_OnSaveStarted;
struct CEventPlayer_OnSaveStatusUpdated;

// Tells the player whenever a file could not be written, until the next save starts. Auto-saves have no other way to.
class SaveFailureNotice : public Component {
public:
    Ref<Node> m_Notice;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnSaveStarted(const CEventPlayer_OnSaveStarted& event);
    void OnSaveStatusUpdated(const CEventPlayer_OnSaveStatusUpdated& event);
    Routine Show();

    RoutineHandle m_Showing;
};
