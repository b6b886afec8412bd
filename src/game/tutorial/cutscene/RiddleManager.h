#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiFwd.h"

class AudioSource;
struct AudioClip;

struct Riddle {
    std::string question;
    /// At least one for each button.
    std::vector<std::string> options = std::vector<std::string>(4);
    int correctAnswerIndex = 0;
};

struct RiddleData {
    std::vector<Riddle> riddles;
};

/// Asks multiple-choice questions, one after the other, whatever the answers.
class RiddleManager : public Component {
public:
    /// Past the last riddle, this completes them.
    void ShowRiddle(int index);
    void CheckAnswer(int selectedIndex);
    void NextRiddle() { ShowRiddle(++currentRiddleIndex); }

    Ref<AudioSource> soundSource;
    const AudioClip* correcSfx = nullptr;
    const AudioClip* wrongSfx = nullptr;
    RiddleData riddleData;
    Ref<Label> questionText;
    Ref<Label> feedbackText;
    std::vector<Ref<Button>> optionButtons;
    Ref<Node> riddlePanel;
    Signal<> OnComplete;

private:
    // Not at the start: the first riddle may be asked for before then.
    void WhenCreated() override;
    void Complete();
    void Play(const AudioClip* clip);

    Riddle currentRiddle;
    int currentRiddleIndex = 0;
    Color defaultButtonColor;
};
