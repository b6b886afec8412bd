#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/CSingleton.h"
#include "game/tutorial/TutorialStep.h"

#include <string>

class TutorialCaller;
struct CEventPlayer_GameDataFinishLoaded;

/// Raises the markers that go with the current task, and starts the later runs of guided steps.
class HudsManager : public CSingleton<HudsManager> {
public:
    void TrashBinHudStatus(bool state) { trashbinHud->SetActive(state); }
    void ShopOpenHudStatus(bool state) { shopOpenHud->SetActive(state); }
    void DeactivateTutorialInstructionText();
    void SetActivationSatus(bool state) { IsActivated = state; }
    void AnimateImage();
    /// Does what that task position (`ETutorialTask`) calls for; safe to repeat.
    void ActivateTutorial(int index);
    void PutCardsOnShelf();
    /// Starts the play table's steps unless the card at that place, counted from 0, is finished.
    void PickPackageTutorialStatus(int index);
    /// Whether the player mans the first counter.
    static bool IsServingCustomers();
    /// Shows the picture, and has it swell and fade for ever.
    static void Pulse(Image& image);

    Ref<Node> trashbinHud;
    Ref<Node> shopOpenHud;
    Ref<Image> tutorialImage;
    Ref<Label> TutorialInstructionText;
    Ref<TutorialCaller> laptopTutorialCaller;
    Ref<TutorialCaller> furnitureTutorialCaller;
    Ref<Button> furnitureButton;
    Ref<Node> trackPadTutorialHandler;
    /// The run of this task position has been started.
    bool IsActivated = false;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override { DeactivateTutorialInstructionText(); }
    void WhenDisabled() override;
    void Update() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) { m_IsLoaded = true; }
    void LeaveTaskPosition();
    bool BeginRun();
    void IntroducePricing();
    void IntroduceFurniture(EGuidedStep step);
    void ShowRunsFirstStep(EGuidedStep step);

    bool m_IsLoaded = false;
    bool isAnimating = false;
    int m_TaskPosition = 0;
    RoutineHandle m_DelayedRun;
};
