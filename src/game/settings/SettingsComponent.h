#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiFwd.h"
#include "game/settings/SettingsRunner.h"

/// Binds the widget on its node to one field of the runner's viewed profile.
class SettingsComponent : public Component {
public:
    virtual void Initialize(SettingsRunner& runner) { settingsRunner = runner; }
    virtual void UpdateComponent(const SettingsProfile& settings) = 0;

    /// A change takes effect at once, and does not wait for the apply button.
    bool autoApply = false;

protected:
    virtual void AutoApply() = 0;
    virtual bool AutoApplyValue() const { return autoApply; }
    SettingsProfile& Viewed() const { return settingsRunner->GetNotAppliedSettings(); }
    void ApplyOrRegisterChange();

    Ref<SettingsRunner> settingsRunner;

private:
    void WhenCreated() override;
};

class SettingsComponentDropdown : public SettingsComponent {
public:
    void Initialize(SettingsRunner& runner) override;
    void UpdateComponent(const SettingsProfile& settings) override;

protected:
    virtual void Setup() = 0;
    virtual int& SettingsValue() = 0;
    virtual void OnValueChanged(int value);
    /// From the profile's index to the list's, and back.
    int ProcessValue(int value) const;
    /// An option that is a term is shown translated.
    void CreateOptions(SettingsRunner::Options options);
    void AddOption(std::string text);
    void RemoveOption(int index);
    int GetOptionsCount() const { return static_cast<int>(m_Options.size()); }
    /// Lists "Custom" after the real options exactly while the value is none of them.
    void UpdateCustomOption(int realOptionsCount);
    void SetDropdownActive(bool isOn);

    bool invertedIndex = false;

private:
    void ShowOptions();

    Ref<Dropdown> m_Dropdown;
    SettingsRunner::Options m_Options;
};

/// Shows a fraction as 0 to 100.
class SettingsComponentSlider : public SettingsComponent {
public:
    void Initialize(SettingsRunner& runner) override;
    void UpdateComponent(const SettingsProfile& settings) override;

    /// May be empty.
    Ref<Label> m_ValueText;

protected:
    virtual float& SettingsValue() = 0;

private:
    void OnValueChanged(float value);
    void ShowValue();

    Ref<Slider> m_Slider;
};

class SettingsComponentToggle : public SettingsComponent {
public:
    void Initialize(SettingsRunner& runner) override;
    void UpdateComponent(const SettingsProfile& settings) override;

protected:
    virtual bool& SettingsValue() = 0;
    void SetToggleActive(bool isOn);

private:
    void OnValueChanged(bool value);

    Ref<Toggle> m_Toggle;
};
