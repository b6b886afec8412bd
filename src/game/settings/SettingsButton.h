#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"

class SettingsRunner;

/// Makes the button on its node act on the whole viewed profile.
class SettingsButton : public Component {
public:
    void Initialize(SettingsRunner& runner);
    /// Unless overridden, the button works exactly while there are changes to act on.
    virtual void UpdateButton();

protected:
    virtual void OnClick() = 0;

    Ref<SettingsRunner> settingsRunner;

private:
    void WhenCreated() override;

    Ref<Button> button;
};

class ApplySettingsButton : public SettingsButton {
    void OnClick() override;
};

class UndoSettingsButton : public SettingsButton {
    void OnClick() override;
};

class ResetSettingsButton : public SettingsButton {
    void UpdateButton() override {}
    void OnClick() override;
};
