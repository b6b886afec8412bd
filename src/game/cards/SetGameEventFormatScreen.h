#pragma once

#include "game/cards/GameEventScreenBase.h"

/// Leafs through the formats and picks tomorrow's. Formats unlock with the number of customers who have played.
class SetGameEventFormatScreen : public GameEventScreenBase {
public:
    Ref<Node> m_LockedGrp;
    Ref<Button> m_ConfirmButton;
    Ref<Button> m_PreviousButton;
    Ref<Button> m_NextButton;
    Ref<Label> m_PlayCountRequired;

    void OnPressNextEventSelect() { Leaf(1); }
    void OnPressPreviousEventSelect() { Leaf(-1); }
    void OnPressConfirmBtn();
    void OnPressCancelBtn();

protected:
    void OnOpenScreen() override;

private:
    void Leaf(int step);
    void EvaluateText(EGameEventFormat format);

    int m_CurrentFormatIndex = 0;
    bool m_IsFormatUnlocked = false;
};
