/*
 * Plays a list of spoken lines and circles a camera node round a speaker. ShowDialogue fills in
 * the text and name, fires the line's cue and switches to its camera; the next button moves on
 * until the index passes the last line and EndDialogue runs. The running state is held both here
 * and in ControllsHandler, which other code can read.
 */
#include "game/tutorial/cutscene/DialogueManager.h"

#include "engine/anim/CameraRig.h"
#include "engine/core/Lists.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/tutorial/ControllsHandler.h"
#include "game/tutorial/cutscene/Acting.h"

namespace {

// By `DialogueBlendStyle`.
constexpr CameraBlend kBlends[] = {
    {BlendStyle::Cut, 0}, {BlendStyle::EaseInOut, 1}, {BlendStyle::HardIn, 1}, {BlendStyle::HardOut, 1}};

}  // namespace

void DialogueManager::WhenEnabled() {
    // Cleared first because enabling again would otherwise add a second handler, and one click
    // would then skip a line.
    nextButton->onClick.Clear();
    nextButton->OnClick(*this, &DialogueManager::NextDialogue).SetActive(false);
}

void DialogueManager::ShowDialogue(int index) {
    // With two lines, index 2 ends the dialogue; with an empty list, index 0 already does.
    if (index >= Count(dialogueLines)) return EndDialogue();
    DialogueLine& line = dialogueLines.at(index);
    m_IsDialoging = ControllsHandler::Instance()->IsDialoging = true;
    nextButton->SetActive(true);
    if (line.action) line.action->SetAction();
    dialogueText->SetText(line.text);
    personName->SetText(line.Name);
    // Set before the cameras are switched so that the change to this line's camera uses its blend.
    // A style outside the table keeps the previous one.
    if (IsIndexOf(kBlends, int(line.blendStyle))) cameraBrain->m_DefaultBlend = kBlends[int(line.blendStyle)];
    DeactivateAllCam();
    if (line.virtualCam) line.virtualCam->GetNode().SetActive(true);
    line.OnDialogueStart();
}

void DialogueManager::EndDialogue() {
    dialogueText->SetText("");
    personName->SetText("");
    nextButton->SetActive(false);
    m_IsDialoging = false;
    // Without this flag the last line's camera stays active and ControllsHandler still counts as
    // in dialogue, so whoever handles OnAllDialoguesEnded has to take over from there.
    if (OnControllAtEnd) {
        DeactivateAllCam();
        ControllsHandler::Instance()->IsDialoging = false;
    }
    OnAllDialoguesEnded();
}

void DialogueManager::DeactivateAllCam() {
    for (const DialogueLine& line : dialogueLines) {
        if (line.virtualCam) line.virtualCam->GetNode().SetActive(false);
    }
}

void DialogueCameraAnimator::Update() {
    if (!target) return;
    currentAngle += orbitSpeed * Time::Delta();
    // Wrapping doesn't move the node: 361 degrees becomes 1, the same point on the circle.
    if (currentAngle > 360) currentAngle -= 360;
    const Vec3 centre = target->Position() + offset;
    const float angle = Radians(currentAngle);
    GetNode().SetPosition(centre + orbitRadius * Vec3(std::cos(angle), 0, std::sin(angle)));
    GetNode().LookAt(centre);
}
