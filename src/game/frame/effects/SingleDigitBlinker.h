#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

// Blinks one character of a label.
class SingleDigitBlinker : public Component {
public:
    Ref<Label> fullText;
    float blinkDuration = 0.5f;
    int blinkCount = 3;
    int index = 0;  // the one that the T key blinks

    // A position outside the text is ignored.
    void OnDigitSelected(int digitIndex);

private:
    void WhenStarted() override;
    void Update() override;
    Routine Blink(size_t from, size_t to);

    RoutineHandle blinkRoutine;
    std::string originalText;
};
