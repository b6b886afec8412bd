#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

/// Keeps the money and the shop level in view on a screen that covers the HUD.
class AccountLabels : public Component {
public:
    Ref<Label> m_MoneyText;
    Ref<Label> m_LevelText;

private:
    void LateUpdate() override;
};
