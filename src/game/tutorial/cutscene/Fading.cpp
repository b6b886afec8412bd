/*
 * Runs the curtain's opacity from one end to the other in a routine, then frees the pointer and
 * signals the end.
 */
#include "game/tutorial/cutscene/Fading.h"

#include "engine/scene/Time.h"
#include "engine/ui/WidgetGroup.h"
#include "game/tutorial/cutscene/GameManager.h"

namespace Cutscene {

void Fading::WhenCreated() {
    // Signed up on creation because the hub fires this signal from its own WhenStarted.
    if (InitFromGameManager) GameManager::Instance()->m_InitAllBehavior.Add(this, [this] { Init(); });
}

void Fading::WhenStarted() {
    if (!InitFromGameManager) Init();
}

void Fading::Init() {
    if (FadeOutOnLoad) DoFadingDo();
}

void Fading::DoFading(FadingMode mode, float speed, float holdSeconds) {
    // Two routines running at once would pull the opacity towards different goals.
    m_Fade.Stop();
    m_Fade = StartRoutine(Fade(mode == FadingMode::FadeOut ? 0 : 1, speed, holdSeconds));
}

Routine Fading::Fade(float goal, float speed, float holdSeconds) {
    Fader->blocksPointer = true;
    // Starts at the opposite end: a FadeOut has goal 0, so it begins at 1, holds, then falls.
    Fader->opacity = 1 - goal;
    Fader->GetNode().SetActive(true);
    co_await Seconds(holdSeconds);
    // The exact comparison works because MoveTowards stops on the goal instead of overshooting.
    while (Fader->opacity != goal) {
        Fader->opacity = MoveTowards(Fader->opacity, goal, speed * Time::Delta());
        co_await NextFrame();
    }
    Fader->blocksPointer = false;
    OnFadeEnd();
}

}  // namespace Cutscene
