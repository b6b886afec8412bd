/*
 * Lends the shared action button to a zone: entering shows it and binds OnClickAction, leaving
 * hides it. A click fires the trigger, swaps the player camera for the dialogue camera, opens the
 * dialogue at index 0 and switches the zone's own node off.
 */
#include "game/tutorial/cutscene/TriggerButtonActivator.h"

#include "engine/physics/Walker.h"
#include "engine/ui/Button.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/cutscene/Acting.h"
#include "game/tutorial/cutscene/DialogueManager.h"
#include "game/tutorial/cutscene/Fading.h"

namespace {

Button& ActionButton() { return *ControllsHandler::Instance()->actionButton; }

// Whatever carries a Walker counts as the player.
bool IsPlayer(const Collider& collider) { return collider.GetNode().Get<Walker>(); }

}  // namespace

void TriggerButtonActivator::WhenTriggerEntered(Collider& other) {
    if (!IsPlayer(other)) return;
    m_IsTriggered = true;
    if (GetNode().ChildCount() > 0) GetNode().Child(0).SetActive(false);
    ActionButton().SetActive(true);
    // Other components bind this button too, so their listeners have to go first.
    ActionButton().onClick.Clear();
    ActionButton().OnClick(*this, &TriggerButtonActivator::OnClickAction);
}

void TriggerButtonActivator::WhenTriggerLeft(Collider& other) {
    if (!IsPlayer(other)) return;
    m_IsTriggered = false;
    ActionButton().SetActive(false);
}

void TriggerButtonActivator::OnClickAction() {
    trigger->SetAction();
    ChangeCam();
    ActionButton().SetActive(false);
}

void TriggerButtonActivator::ChangeCam() {
    Cutscene::Fading::Instance()->DoFadingDo();
    playerDummyCam->SetActive(false);
    dialogueCam->SetActive(true);
    dialogueManager->GetNode().SetActive(true);
    dialogueManager->ShowDialogue(0);
    GetNode().SetActive(false);
}
