/*
 * Moves values between widgets and the viewed profile in both directions. UpdateComponent shows
 * the profile's value without notifying, while a player's change is written through SettingsValue
 * and then applied or registered with the runner. Initialize has to run first, as it sets the
 * runner and finds the widget that the other methods use.
 */
#include "game/settings/SettingsComponent.h"

#include "engine/core/Lists.h"
#include "engine/platform/Locale.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

constexpr float kSliderSteps = 100;

}  // namespace

void SettingsComponent::WhenCreated() {
    if (!settingsRunner && SettingsRunner::Instance) SettingsRunner::Instance->RegisterComponent(*this);
}

// Expects the new value to be in the viewed profile already, since AutoApply reads it back from
// there.
void SettingsComponent::ApplyOrRegisterChange() {
    if (AutoApplyValue()) {
        AutoApply();
    } else {
        settingsRunner->RegisterSettingsChange();
    }
}

void SettingsComponentDropdown::Initialize(SettingsRunner& runner) {
    SettingsComponent::Initialize(runner);
    m_Dropdown = GetNode().Get<Dropdown>();
    m_Dropdown->onChanged.Add(this, [this](int value) { OnValueChanged(value); });
    Locale::Changed().Add(this, [this] { ShowOptions(); });
    // Runs last, because an override may read the runner, and CreateOptions fills m_Dropdown.
    Setup();
}

void SettingsComponentDropdown::UpdateComponent(const SettingsProfile&) {
    // A notification here would come back through OnValueChanged and count a mere refresh as a
    // player's change.
    m_Dropdown->SetValueWithoutNotify(ProcessValue(SettingsValue()));
}

void SettingsComponentDropdown::OnValueChanged(int value) {
    SettingsValue() = ProcessValue(value);
    ApplyOrRegisterChange();
}

// With four options, a profile index of 9999 shows entry 3. Inverted, index 0 shows entry 3 and
// entry 3 gives index 0 again, so one formula serves both directions.
int SettingsComponentDropdown::ProcessValue(int value) const {
    const int last = GetOptionsCount() - 1;
    return invertedIndex ? std::max(0, last - value) : std::min(value, last);
}

void SettingsComponentDropdown::CreateOptions(SettingsRunner::Options options) {
    // New options would close the list under the player's hand.
    if (options == m_Options) return;
    m_Options = std::move(options);
    ShowOptions();
}

void SettingsComponentDropdown::AddOption(std::string text) {
    m_Options.push_back(std::move(text));
    ShowOptions();
}

void SettingsComponentDropdown::RemoveOption(int index) {
    if (!IsIndexOf(m_Options, index)) return;
    m_Options.erase(m_Options.begin() + index);
    ShowOptions();
}

// With four real options, a value of 4 or more adds "Custom" as entry 4, once only. A value of 2
// removes entry 4, and RemoveOption does nothing if it is not there.
void SettingsComponentDropdown::UpdateCustomOption(int realOptionsCount) {
    if (SettingsValue() < realOptionsCount) return RemoveOption(realOptionsCount);
    if (GetOptionsCount() == realOptionsCount) AddOption("Custom");
}

// m_Options keeps the untranslated texts, so a change of language can build the list anew from
// them.
void SettingsComponentDropdown::ShowOptions() {
    std::vector<std::string> texts;
    for (const std::string& option : m_Options) texts.push_back(Locale::HasTerm(option) ? Tr(option) : option);
    m_Dropdown->SetOptions(std::move(texts));
}

void SettingsComponentDropdown::SetDropdownActive(bool isOn) { m_Dropdown->SetInteractable(isOn); }

void SettingsComponentSlider::Initialize(SettingsRunner& runner) {
    SettingsComponent::Initialize(runner);
    m_Slider = GetNode().Get<Slider>();
    m_Slider->SetRange(0, kSliderSteps, true).onChanged.Add(this, [this](float value) { OnValueChanged(value); });
}

void SettingsComponentSlider::UpdateComponent(const SettingsProfile&) {
    m_Slider->SetValueWithoutNotify(SettingsValue() * kSliderSteps);
    ShowValue();
}

void SettingsComponentSlider::OnValueChanged(float value) {
    // A slider at 37 stores 0.37, and UpdateComponent multiplies it back to 37.
    SettingsValue() = value / kSliderSteps;
    ShowValue();
    ApplyOrRegisterChange();
}

void SettingsComponentSlider::ShowValue() {
    // Rounded because 0.37 * 100 may not come back as exactly 37 in floating point.
    if (m_ValueText) m_ValueText->SetText(std::to_string(RoundToInt(m_Slider->Value())));
}

void SettingsComponentToggle::Initialize(SettingsRunner& runner) {
    SettingsComponent::Initialize(runner);
    m_Toggle = GetNode().Get<Toggle>();
    m_Toggle->onChanged.Add(this, [this](bool value) { OnValueChanged(value); });
}

void SettingsComponentToggle::UpdateComponent(const SettingsProfile&) { m_Toggle->SetOnWithoutNotify(SettingsValue()); }

void SettingsComponentToggle::OnValueChanged(bool value) {
    SettingsValue() = value;
    ApplyOrRegisterChange();
}

void SettingsComponentToggle::SetToggleActive(bool isOn) { m_Toggle->SetInteractable(isOn); }
