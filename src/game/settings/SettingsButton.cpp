/*
 * Ties a button's clicks to the runner's apply, undo and reset, and lets it be pressed only while
 * the runner has changes, unless a subclass overrides that.
 */
#include "game/settings/SettingsButton.h"

#include "engine/ui/Button.h"
#include "game/settings/SettingsRunner.h"

void SettingsButton::WhenCreated() {
    // Skipped when a runner has already been set through Initialize.
    if (!settingsRunner && SettingsRunner::Instance) SettingsRunner::Instance->RegisterButton(*this);
}

void SettingsButton::Initialize(SettingsRunner& runner) {
    settingsRunner = runner;
    button = GetNode().Get<Button>();
    button->OnClick(*this, &SettingsButton::OnClick);
}

void SettingsButton::UpdateButton() { button->SetInteractable(settingsRunner->IsDirty()); }

void ApplySettingsButton::OnClick() { settingsRunner->ApplySettings(); }
void UndoSettingsButton::OnClick() { settingsRunner->UndoSettings(); }
void ResetSettingsButton::OnClick() { settingsRunner->ResetSettings(); }
