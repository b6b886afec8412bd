#pragma once

#include "game/frame/UIScreenBase.h"

/// A question that holds the player still until it is answered.
class ConfirmScreen : public UIScreenBase {
public:
    virtual void OnPressConfirmBtn() = 0;
    void OnPressCancelBtn();

protected:
    void OnOpenScreen() override;
    void OnCloseScreen() override;
};
