#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiFwd.h"

class CameraBrain;
class VirtualCamera;
namespace Cutscene {
class ActionTrigger;
}

enum class DialogueBlendStyle { Cut, EaseInOut, HardIn, HardOut };

struct DialogueLine {
    std::string text;
    /// The speaker.
    std::string Name;
    Ref<Cutscene::ActionTrigger> action = {};
    Ref<VirtualCamera> virtualCam = {};
    DialogueBlendStyle blendStyle = DialogueBlendStyle::Cut;
    Signal<> OnDialogueStart = {};
};

/// Steps through spoken lines, each with a camera of its own.
class DialogueManager : public Component {
public:
    /// Past the last line, this ends the dialogue.
    void ShowDialogue(int index);
    void NextDialogue() { ShowDialogue(++currentIndex); }
    void EndDialogue();
    void DeactivateAllCam();
    bool IsDialoging() const { return m_IsDialoging; }

    Ref<Label> dialogueText;
    Ref<Label> personName;
    Ref<Button> nextButton;
    Ref<CameraBrain> cameraBrain;
    std::vector<DialogueLine> dialogueLines;
    /// Gives the controls and the camera back at the end.
    bool OnControllAtEnd = false;
    Signal<> OnAllDialoguesEnded;

private:
    void WhenEnabled() override;

    int currentIndex = 0;
    bool m_IsDialoging = false;
};

/// Circles its node round a speaker whenever it has a target.
class DialogueCameraAnimator : public Component {
public:
    void StartOrbit() { isOrbiting = true; }
    void StopOrbit() { isOrbiting = false; }

    Ref<Node> target;
    float orbitRadius = 3;
    /// Degrees a second.
    float orbitSpeed = 10;
    Vec3 offset{0, 1, 0};
    float currentAngle = 0;
    bool isOrbiting = false;

private:
    void Update() override;
};
