/*
 * Runs a quiz one riddle at a time: ShowRiddle fills the panel and binds each button to its own
 * index, CheckAnswer marks the chosen and the right button, and a delayed NextRiddle moves on
 * until Complete hides the panel. The member currentRiddle holds a copy of the riddle on show,
 * which CheckAnswer reads. The IsRiddle flag on ControllsHandler stays set until the OnComplete
 * listeners have run.
 */
#include "game/tutorial/cutscene/RiddleManager.h"

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/tutorial/ControllsHandler.h"

namespace {

constexpr Color kRightColor{0, 1, 0, 1};
constexpr Color kWrongColor{1, 0, 0, 1};
constexpr float kMoveSeconds = 0.5f;
constexpr float kPauseAfterRight = 1.5f;
constexpr float kPauseAfterWrong = 2;

void Tint(Button& button, Color color) {
    Tween::To(button, button.GetColor(), color, 0.3f, [&button](Color now) { button.SetColor(now); });
}

void Praise(Button& button, float swell) {
    Tween::PunchScale(button, Vec3(swell), kMoveSeconds);
    Tint(button, kRightColor);
}

void Scold(Button& button) {
    constexpr float kDegrees = 20, kSwings = 5;
    // Five full swings that narrow to rest as left falls from 1 to 0: at 0.95 the angle is 20 *
    // 0.95 * sin(9.5 pi), or -19 degrees. Linear easing keeps the swings evenly spaced in time.
    Tween::To(button, 1.0f, 0.0f, kMoveSeconds, [&button](float left) {
        button.GetNode().SetLocalRotation(Euler(0, 0, kDegrees * left * std::sin(left * kSwings * 2 * kPi)));
    }).SetEase(Ease::Linear);
    Tint(button, kWrongColor);
}

}  // namespace

void RiddleManager::WhenCreated() { defaultButtonColor = optionButtons.at(0)->GetColor(); }

void RiddleManager::ShowRiddle(int index) {
    if (index >= Count(riddleData.riddles)) return Complete();
    ControllsHandler::Instance()->IsDialoging = false;
    ControllsHandler::Instance()->IsRiddle = true;
    riddlePanel->SetActive(true);
    currentRiddle = riddleData.riddles.at(index);
    feedbackText->SetText("");
    questionText->SetText(currentRiddle.question).GetNode().SetLocalScale(0);
    Tween::Scale(*questionText, 1, kMoveSeconds).SetEase(Ease::OutBack);

    for (int i = 0; i < Count(optionButtons); ++i) {
        Button& button = optionButtons[i]->SetColor(defaultButtonColor).SetText(currentRiddle.options.at(i));
        button.SetInteractable(true);
        button.GetNode().SetLocalScale(1);
        // Listeners from the riddle before would otherwise pile up and check one click several
        // times.
        button.onClick.Clear();
        button.OnClick(*this, &RiddleManager::CheckAnswer, i);
    }
}

void RiddleManager::Complete() {
    Log::Info("All riddles completed!");
    riddlePanel->SetActive(false);
    OnComplete();
    ControllsHandler::Instance()->IsRiddle = false;
}

void RiddleManager::CheckAnswer(int selectedIndex) {
    // One answer per riddle: the buttons stay locked through the pause until ShowRiddle unlocks
    // them.
    for (Button* button : optionButtons) button->SetInteractable(false);
    const bool isRight = selectedIndex == currentRiddle.correctAnswerIndex;
    feedbackText->SetTerm(isRight ? "✅ Correct!" : "❌ Oops!");
    // The wrong sound replaces a clip that is still playing, while the right one gives way to it.
    if (!isRight || !soundSource->IsPlaying()) Play(isRight ? correcSfx : wrongSfx);
    if (!isRight) Scold(*optionButtons.at(selectedIndex));
    // Runs after a wrong answer too, so the player sees which option was right.
    Praise(*optionButtons.at(currentRiddle.correctAnswerIndex), isRight ? 0.3f : 0.25f);
    CallLater(isRight ? kPauseAfterRight : kPauseAfterWrong, [this] { NextRiddle(); });
}

void RiddleManager::Play(const AudioClip* clip) {
    soundSource->SetClip(clip);
    if (clip) soundSource->Play();
}
