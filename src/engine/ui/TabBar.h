#pragma once

#include "engine/ui/Widget.h"

/// A row (or, after `AsColumn`, a column) of buttons, one of which is chosen.
class TabBar : public Chainable<TabBar> {
public:
    /// The page, if given, is shown exactly while its tab is chosen.
    Button& AddTab(std::string term, std::string_view icon = {}, Node* page = nullptr);
    Button& Tab(int index) const { return *m_Tabs.at(index).button; }
    int TabCount() const { return int(m_Tabs.size()); }
    /// Child of a tab that marks it as chosen, for a screen that shows and hides the marks itself.
    Node& Highlight(int index) const { return *m_Tabs.at(index).highlight; }

    int Selected() const { return m_Selected; }
    /// Notifies on a real change.
    void Select(int index);
    void SelectWithoutNotify(int index);

    void Paint(Painter& painter) override;

    Signal<int> onChanged;

private:
    struct Entry {
        Ref<Button> button;
        Ref<Node> highlight;
        Ref<Node> page;
    };

    std::vector<Entry> m_Tabs;
    int m_Selected = 0;
};
