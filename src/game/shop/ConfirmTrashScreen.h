#pragma once

#include "game/shop/ConfirmScreen.h"

/// Asks before a box that still holds goods is thrown away.
class ConfirmTrashScreen : public ConfirmScreen {
public:
    void OnPressConfirmBtn() override;
};
