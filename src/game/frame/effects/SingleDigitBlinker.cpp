/*
 * Hides and shows one character by wrapping it in colour tags and setting the whole label anew.
 * Positions count characters, not bytes, and are turned into byte ranges before the routine
 * starts.
 */
#include "game/frame/effects/SingleDigitBlinker.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace {

// A currency sign takes several bytes of UTF-8.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character. A euro sign followed by 5 takes four
        // bytes and gives the starts 0 and 3.
        if ((text[i] & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

}  // namespace

void SingleDigitBlinker::WhenStarted() { originalText = fullText->Text(); }

void SingleDigitBlinker::Update() {
    if (Input::KeyDown(KeyCode::T)) OnDigitSelected(index);
}

void SingleDigitBlinker::OnDigitSelected(int digitIndex) {
    std::vector<size_t> starts = CharacterStarts(originalText);
    if (!IsIndexOf(starts, digitIndex)) return;
    // The end of the text closes the last character's range, as the next start does for the
    // others.
    starts.push_back(originalText.size());
    // Two blinks would overwrite each other's text. The new one builds on originalText, so no tags
    // are left over from the one stopped.
    blinkRoutine.Stop();
    blinkRoutine = StartRoutine(Blink(starts[digitIndex], starts[digitIndex + 1]));
}

Routine SingleDigitBlinker::Blink(size_t from, size_t to) {
    auto show = [&](std::string_view color) {
        fullText->SetText(fmt::format("{}<color={}>{}</color>{}", originalText.substr(0, from), color,
                                      originalText.substr(from, to - from), originalText.substr(to)));
    };
    for (int i = 0; i < blinkCount; ++i) {
        show("#00000000");
        co_await Seconds(blinkDuration);
        show("#FFFFFF");
        co_await Seconds(blinkDuration);
    }
    fullText->SetText(originalText);
}
