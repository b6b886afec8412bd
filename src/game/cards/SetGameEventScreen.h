#pragma once

#include "game/cards/GameEventScreenBase.h"

/// The laptop's event app: today's event, or tomorrow's once another format is chosen.
class SetGameEventScreen : public GameEventScreenBase {
public:
    Ref<UIScreenBase> m_SetPriceScreen;
    Ref<UIScreenBase> m_SetFormatScreen;
    Ref<Node> m_CurrentGameEventText;
    Ref<Node> m_NextGameEventText;
    Ref<Label> m_ShopNameText;

    void OnPressSetPrice();
    void OnPressSetFormat();
    /// Drops the pending format, and gives today's format the fee that it had when the app was opened.
    void OnPressReset();
    void EvaluateText();

protected:
    void OnOpenScreen() override;
    void OnChildScreenClosed(UIScreenBase* child) override;

private:
    float m_LastSetFee = 0;
};
