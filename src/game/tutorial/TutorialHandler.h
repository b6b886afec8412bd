#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"
#include "game/tutorial/TargetLift.h"
#include "game/tutorial/TutorialStep.h"

class InputTooltipUI;
struct CEventPlayer_GameDataFinishLoaded;

/// The guided steps: one instruction at a time. Progress is in the preferences, and so shared by all slots.
///
/// What a step looks like is settled anew in each frame (TutorialHandlerView.cpp), so the blocker is up only while its
/// target is in view and can be used.
class TutorialHandler : public CSingleton<TutorialHandler> {
public:
    static constexpr char kCurrentStepKey[] = "CurrentTutorialStep";
    static constexpr char kCallerListKey[] = "CallerIdList";

    // A call with a `callerid` has its effect only once ever.
    void ProceedToStep(int index, bool blockerStatus, const std::string& callerid = {});
    void ProceedToStep(EGuidedStep step, bool blockerStatus, const std::string& callerid = {}) {
        ProceedToStep(int(step), blockerStatus, callerid);
    }
    void ProceedToNextStep(bool blockerStatus, const std::string& callerid = {});
    /// Hides the step. It does not advance.
    void MarkStepCompleted();
    void SkipCompletedStepsAndStart();
    void StartTutorial();
    void FinishTutorial();
    void SetHighlighterPrefebSize(float size);
    void DeleteCallerId(const std::string& id);
    void ResetAllTutorialSteps();
    /// Stops holding lifted and scrolled things in place, until the next step.
    void RemoveUpdate() { m_HoldsInPlace = false; }

    std::string GetCurrentStepID() const;
    /// The player has been through the last step, in this game or another.
    bool IsFinished() const { return currentStepIndex >= int(tutorialSteps.size()); }
    static bool IsStepCompleted(const TutorialStep& step);
    /// Whether that step is the current one, and waits for the player.
    bool IsShowing(int index) const { return m_IsShown && currentStepIndex == index; }
    static bool IsShowingInScene(EGuidedStep step) { return Find() && Find()->IsShowing(int(step)); }
    /// Whether that step is the current one, shown or not.
    bool IsAt(EGuidedStep step) const { return currentStepIndex == int(step); }
    const TutorialStep& Step(EGuidedStep step) const { return tutorialSteps.at(size_t(step)); }

    std::vector<TutorialStep> tutorialSteps;
    int currentStepIndex = -1;
    /// Presses of the laptop's key, counted by its caller.
    int inputStepCounter = 0;
    std::vector<std::string> callerId;
    Signal<int> onStepShown;

    Ref<Image> blockerPanel;
    /// Has the pad while a control is lifted, so that nothing else can be selected.
    Ref<Component> blockerMenu;
    Ref<Widget> highlightEffectInstance;
    /// The plate with the texts, which is placed beside the target. Its one child sways.
    Ref<Widget> instructionPanel;
    Ref<Label> instructionTextUI;
    Ref<Label> detailTextUI;
    Ref<InputTooltipUI> actionHint;
    std::vector<Ref<Node>> laptopButtonsIndicator;
    /// What a step without blocker switches off, its own target excepted.
    std::vector<Ref<Node>> ButtonsInteraction;
    Ref<Node> CardShelfButton;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateUpdate() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
    void OnEventTriggered(const std::string& eventName);
    bool UseCallerId(const std::string& id);
    void StoreCallerIds() const;
    const TutorialStep* CurrentStep() const;

    // TutorialHandlerView.cpp
    void Present(const TutorialStep& step);
    const TutorialStep* StepToPointAt(const TutorialStep& step);
    bool IsInReach(const TutorialStep& step);
    void Block(const TutorialStep& step);
    void SingleOut(const TutorialStep& step);
    void ReleaseTarget();
    void ShowRing(const TutorialStep& step, const Widget& target);
    void ShowInstruction(const TutorialStep& step, const Widget* target);
    void ShowText(const std::string& term, const std::string& detail = {}, EGameAction action = EGameAction::None);
    void PlaceText(const Widget* target);
    void StartSway();
    void HideStep();

    bool m_IsShown = false;
    bool m_HasBlocker = false;
    bool m_HoldsInPlace = false;
    /// The game was left in the middle of the current step.
    bool m_MayResume = false;
    TargetLift m_Lift;
    Ref<Node> m_SingledOut;
    /// Where the text stands beside the target it last pointed at, from its centre, so that it stays put while that
    /// place is about as clear as any.
    const Widget* m_TextTarget = nullptr;
    Vec2 m_TextOffset{0};
    Vec2 m_TextSize{0};
    float m_SincePlaced = 0;
    std::vector<Ref<Node>> m_SwitchedOff;
    Tween textTween;
    Tween m_Pulse;
    RoutineHandle m_HideFarewell;
};
