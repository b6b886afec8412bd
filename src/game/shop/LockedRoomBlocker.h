#pragma once

#include "engine/scene/Component.h"

class ClipPlayer;

// Closes off a section that is not bought yet. Its collider, navigation cut and blocked area are its children.
class LockedRoomBlocker : public Component {
public:
    // Plays the opening, and gets out of the way once that is over.
    void HideBlocker();
    Routine DelayHide();

    bool m_IsFrontRow = false;
    Ref<Node> m_Wall;
    Ref<Node> m_Building;
    Ref<ClipPlayer> m_Anim;

protected:
    void WhenCreated() override;
};
