#pragma once

#include "engine/ui/UiFwd.h"
#include "game/frame/UIScreenBase.h"
#include "game/persistence/ContentEnums.h"

#include <string>

/// Edits the fee for an hour at a play table. The player reads and types the display currency; the fields hold base
/// units.
class SetGameEventPriceScreen : public UIScreenBase {
public:
    Ref<Label> m_MarketPriceText;
    Ref<TextField> m_SetPriceInput;
    /// What is being typed, as money.
    Ref<Label> m_SetPriceInputDisplay;
    /// Lies over the field while nobody types.
    Ref<Label> m_SetPrice;
    float holdDuration = 0.05f;
    float incrementValue = 0.01f;

    void OnInputTextSelected(const std::string& text);
    void OnInputChanged(const std::string& text);
    void OnInputTextUpdated(const std::string& text);
    /// Steps the fee at once, and again and again until the release.
    void OnButtonPress(bool Increment);
    void OnButtonRelease() { m_Stepping.Stop(); }
    void OnPressConfirm();

protected:
    void OnOpenScreen() override;

private:
    Routine StepWhileHeld(float step);
    void SetFee(float fee);
    void ShowTyping(bool isTyping);

    float m_PriceSet = 0;
    EGameEventFormat m_GameEventFormat = EGameEventFormat::None;
    RoutineHandle m_Stepping;
};
