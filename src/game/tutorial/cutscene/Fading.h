#pragma once

#include "engine/core/Signal.h"
#include "game/frame/CSingleton.h"

class WidgetGroup;

namespace Cutscene {

/// What happens to the curtain: `FadeOut` reveals the scene.
enum class FadingMode { FadeOut, FadeIn };

/// A curtain over the whole screen. It keeps the pointer from everything while it moves.
class Fading : public CSingleton<Fading> {
public:
    void Init();
    void DoFadingDo() { DoFading(FadingMode::FadeOut, 1, 1); }
    void DoFading(FadingMode mode, float speed, float holdSeconds);

    bool InitFromGameManager = true;
    bool FadeOutOnLoad = false;
    Ref<WidgetGroup> Fader;
    Signal<> OnFadeEnd;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    Routine Fade(float goal, float speed, float holdSeconds);

    RoutineHandle m_Fade;
};

}  // namespace Cutscene
