#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

class WidgetGroup;
struct SceneLoad;

// Loads a scene behind its own canvas and holds it back until the player goes on, or a few seconds have passed.
class DoLoading : public Component {
public:
    static constexpr float kUsualDelay = -1;
    static inline Ref<DoLoading> Instance;

    bool IsPersistent = false;
    float Delay = 0;  // the least time from the start of the load to the prompt
    Ref<WidgetGroup> Loading;
    Ref<Node> ClickForContinue;
    Ref<Node> LoadingTxt;
    Ref<Node> ClickForContinueTxt;

    void SplashLoad(const std::string& sceneName);
    void BeforeGameplayLoadScene(const std::string& sceneName, float customDelay = kUsualDelay);
    // The continue button.
    void TurnOfClicktoContinue();
    // Without the wait and the prompt.
    void DefaultLoadScene(const std::string& sceneName);
    bool IsShown() const;

    void WhenCreated() override;

private:
    void ShowCanvas();
    void HideCanvas();
    Routine LoadSceneWait(std::string sceneName, float leastSeconds);
    Routine DefaultLoading(std::string sceneName);
    Routine CheckForSplashNative();
    Routine FadeOutOnceShown(std::shared_ptr<SceneLoad> load, double earliestFade);

    std::shared_ptr<SceneLoad> m_HeldLoad;
    RoutineHandle m_Loader;
    RoutineHandle m_AutoContinue;
    Tween m_Fade;
};
