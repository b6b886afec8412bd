/*
 * Each tab ties a button to a highlight and perhaps a page, and choosing one switches all of them
 * in a single pass.
 */
#include "engine/ui/TabBar.h"

#include "engine/ui/Kit.h"
#include "engine/ui/Painter.h"

namespace {

constexpr float kTabHeight = 44;
constexpr float kBarRadius = Theme::kControlRadius + 4;

}  // namespace

Button& TabBar::AddTab(std::string term, std::string_view icon, Node* page) {
    Button& button = Create<Button>(*this, term).SetLook(Button::Look::Flat).SetColor(kClear).Height(kTabHeight).Flex();
    Image& highlight = kit::Box(button, Theme::kAccent, Theme::kControlRadius).Fill().Named("Chosen");
    button.SetTerm(std::move(term)).GetLabel().FontSize(Theme::kBodyText);
    if (!icon.empty()) button.SetIcon(icon);
    // The count before `push_back` is the new tab's index, so the first button selects 0.
    button.OnClick(*this, &TabBar::Select, TabCount());
    m_Tabs.push_back({button, highlight.GetNode(), page});
    // Hides the new tab's mark and page unless its index is the chosen one.
    SelectWithoutNotify(m_Selected);
    return button;
}

void TabBar::Select(int index) {
    const int before = m_Selected;
    SelectWithoutNotify(index);
    if (m_Selected != before) onChanged(m_Selected);
}

// An index that no tab has, such as -1, leaves every tab unmarked and its page hidden.
void TabBar::SelectWithoutNotify(int index) {
    m_Selected = index;
    for (int i = 0; i < TabCount(); ++i) {
        m_Tabs[i].highlight->SetActive(i == index);
        if (m_Tabs[i].page) m_Tabs[i].page->SetActive(i == index);
    }
}

void TabBar::Paint(Painter& painter) {
    painter.Box(LocalRect(), Theme::kWell, {kBarRadius});
    // Follows the marks and not `m_Selected`, since a screen may switch them itself.
    for (const Entry& tab : m_Tabs) tab.button->SetInk(tab.highlight->IsActive() ? kWhite : Theme::kInk);
}
