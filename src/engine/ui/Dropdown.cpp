/*
 * Keeps a list of options and a chosen index, and shows the choice in a caption label. Pressing
 * opens a popup on a canvas of its own, placed under the control or, for want of room, over it.
 * Picking an entry closes the popup and goes through SetValue(), which notifies if the index
 * changed. Changes to the options go through SetOptions(), which closes the popup and fits the
 * index to the new list.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Lists.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Painter.h"

namespace {

constexpr int kOverEverything = 10000;
constexpr float kChoiceHeight = 44;
// A list of up to this many is shown whole; a longer one shows half of the row after them, so that it is seen to
// scroll.
constexpr int kMostChoicesShown = 8;
constexpr float kPopupPadding = 6;
constexpr float kArrowSize = 20;
constexpr float kSidePadding = 14;

}  // namespace

Dropdown& Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    // The entries of an open popup were made from the old options and hold their indices, so it
    // must go before the list is used again.
    Close();
    SetValueWithoutNotify(m_Value);
    return *this;
}

void Dropdown::AddOption(std::string option) {
    m_Options.push_back(std::move(option));
    // The list moves out into the parameter and back, so adding gets the same closing, clamping
    // and caption refresh as replacing the list.
    SetOptions(std::move(m_Options));
}

void Dropdown::RemoveOption(int index) {
    if (IsIndexOf(m_Options, index)) m_Options.erase(m_Options.begin() + index);
    SetOptions(std::move(m_Options));
}

Dropdown& Dropdown::Translated(bool areTerms) {
    m_AreTerms = areTerms;
    SetValueWithoutNotify(m_Value);
    return *this;
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before) onChanged(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // An empty list gives 0, which Show() turns into an empty caption. With three options, 5
    // becomes 2.
    m_Value = ClampInt(index, 0, std::max(Count(m_Options) - 1, 0));
    // The caption is made when a value is first set. Its right inset of 41 leaves 7 units before
    // the arrow, which takes 20 and stands 14 from the edge.
    if (!m_Caption) m_Caption = kit::Value(*this).Fill({kSidePadding, 0, kArrowSize + kSidePadding * 1.5f, 0});
    Show(*m_Caption, m_Value);
}

void Dropdown::Show(Label& label, int index) const {
    const std::string option = IsIndexOf(m_Options, index) ? m_Options[index] : "";
    if (m_AreTerms)
        label.SetTerm(option);
    else
        label.SetText(option);
}

void Dropdown::Open() {
    if (IsOpen() || m_Options.empty()) return;
    const BuildScope scope;
    m_Popup = Node::Create("Choices");
    Canvas& canvas = Canvas::AddScreen(*m_Popup, kOverEverything);
    kit::Group(canvas, "Outside").Events().click.Add(this, [this](const PointerEvent&) { Close(); });

    // The panel is placed in the popup canvas's units, so the control's screen rectangle is
    // divided by that canvas's scale.
    const Rect own{ScreenRect().min / canvas.Scale(), ScreenRect().max / canvas.Scale()};
    // Three choices make 3 * 44 + 12 = 144 units; nine make 7.5 rows, 342 units.
    const float rows = Count(m_Options) <= kMostChoicesShown ? float(Count(m_Options)) : kMostChoicesShown - 0.5f;
    const float height = rows * kChoiceHeight + 2 * kPopupPadding;
    const float below = own.min.y - kPopupPadding - height;
    // Y grows upwards. With a height of 144, a control whose lower edge is at 200 gets its list at
    // 50; at 100 the result would be -50, so the list goes above, lowered if its top would leave
    // the canvas.
    const float bottom = below >= 0 ? below : std::min(own.max.y + kPopupPadding, canvas.GetSize().y - height);
    Image& panel = kit::Panel(canvas).SetColor(Theme::kCard).Rounded(Theme::kControlRadius).Border(2, Theme::kLine);
    panel.Pad(kPopupPadding).Size(own.Size().x, height).At(Anchor::BottomLeft, {own.min.x, bottom});
    AddChoices(kit::List(panel, 0));
}

void Dropdown::AddChoices(ScrollList& list) {
    for (int index = 0; index < Count(m_Options); ++index) {
        Button& choice = Create<Button>(list.Content(), m_Options[index]).Height(kChoiceHeight).AsRow(0, {8, 0});
        choice.SetLook(Button::Look::Flat).Rounded(8).SetColor(index == m_Value ? Theme::kAccent : kClear);
        Show(choice.GetLabel().FontSize(Theme::kBodyText), index);
        choice.onClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    // Entries are added in option order, so a child's index is its option's index; OpenChoice()
    // relies on this too. Open() has turned away an empty list, so the chosen child exists.
    list.Reveal(*list.Content().GetNode().Child(m_Value).Get<Widget>(), true);
}

Widget* Dropdown::OpenChoice(int index) const {
    if (!IsOpen() || !IsIndexOf(m_Options, index)) return nullptr;
    return m_Popup->GetInChildren<ScrollList>()->Content().GetNode().Child(index).Get<Widget>();
}

void Dropdown::Close() {
    // The reference is cleared before the node is destroyed, so IsOpen() is already false
    // meanwhile and a second Close() does nothing.
    if (Node* popup = std::exchange(m_Popup, nullptr)) popup->Destroy();
}

void Dropdown::Paint(Painter& painter) {
    PaintFrame(painter, IsOpen());
    const Color ink = LooksEnabled() ? Theme::kInk : Theme::kDisabledInk;
    if (m_Caption) m_Caption->SetColor(ink);
    const Vec2 arrow(LocalRect().max.x - kSidePadding - kArrowSize, LocalRect().Center().y - kArrowSize / 2);
    painter.Picture(Icons::Get(IsOpen() ? "up" : "down"), {arrow, arrow + kArrowSize}, ink);
}
