#pragma once

#include "engine/ui/Control.h"

/// One choice from a list that opens over everything else.
class Dropdown : public Chainable<Dropdown, Control> {
public:
    const std::vector<std::string>& Options() const { return m_Options; }
    /// None of these notifies; the value stays within the list.
    Dropdown& SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    void RemoveOption(int index);
    /// The options are terms and are shown translated.
    Dropdown& Translated(bool areTerms = true);

    int Value() const { return m_Value; }
    /// Clamped; notifies on a real change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return m_Popup; }
    void Open();
    void Close();
    /// An entry of the open list, or null.
    Widget* OpenChoice(int index) const;

    void Paint(Painter& painter) override;

    Signal<int> onChanged;

protected:
    void WhenPressed() override { IsOpen() ? Close() : Open(); }
    void WhenDisabled() override { Close(); }

private:
    void AddChoices(ScrollList& list);
    void Show(Label& label, int index) const;

    std::vector<std::string> m_Options;
    bool m_AreTerms = false;
    int m_Value = 0;
    Ref<Label> m_Caption;
    Ref<Node> m_Popup;
};
