#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

class Label;
class Timeline;
class TutorialComplitionInputHandler;
class Walker;

/// The flight to the shop front at the very first start.
class IntroHandler : public Component {
public:
    static constexpr char kPlayedKey[] = "Intro";
    /// Where the flight ends, in the frame of the camera's parent.
    static constexpr Vec3 kFlightEnd{11.927f, 1.76f, -9.58f};

    static bool HasBeenPlayed();
    static void SetTutorialToComplete();

    // The timeline's two marks.
    void ActivateIntro();
    void AnimateCam();

    void AnimateWelcomeText();
    void HandleControllsAfterAnimation();
    void ActivateForwardImage() { forwardImage->SetActive(true); }
    void DeactivateIntro();

    Ref<Timeline> dir;
    Ref<Node> forwardImage;
    std::vector<Ref<Node>> IntroThings;
    std::vector<Ref<Node>> controllsToOff;
    Ref<Walker> walkerController;
    Ref<Node> shopCam;
    /// What the camera keeps in view.
    Ref<Node> flightTarget;
    Ref<Label> welcomeText;
    Ref<TutorialComplitionInputHandler> tutorialInputHandler;

private:
    void WhenStarted() override;
    Routine PlayOnceShown();
    void SetIntroShown(bool isShown);
};
