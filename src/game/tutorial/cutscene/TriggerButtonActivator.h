#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

class DialogueManager;
namespace Cutscene {
class ActionTrigger;
}

/// A zone that offers the player the context action button, which starts a dialogue. It works once. Its first child
/// marks it until the player comes.
class TriggerButtonActivator : public Component, public TriggerListener {
public:
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;
    void ChangeCam();
    bool IsTriggered() const { return m_IsTriggered; }

    Ref<Cutscene::ActionTrigger> trigger;
    Ref<Node> playerDummyCam;
    Ref<Node> dialogueCam;
    Ref<DialogueManager> dialogueManager;

private:
    void OnClickAction();

    bool m_IsTriggered = false;
};
