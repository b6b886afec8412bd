// Moving the selection through the lines.

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "game/player/ControllerButton.h"
#include "game/player/ControllerScreenUIExtManager.h"
#include "game/player/ControllerScreenUIExtension.h"
#include "game/player/MenuLayout.h"

#include <numeric>
#include <ranges>

namespace {

/// Lengths that differ by less than this share of the span count as the same.
constexpr float kAboutAlike = 0.1f;

// A span holds its left edge in x and its right edge in y.
float Middle(Vec2 span) { return (span.x + span.y) / 2; }
/// Its left and right edges on the screen.
Vec2 SpanAcross(const ControllerButton& button) {
    // Measures what is framed, so a shown overlay or a pointed choice counts with its own width.
    const Rect rect = button.Framed()->ScreenRect();
    return {rect.min.x, rect.max.x};
}

// Negative when the two are apart, by the width of the gap: 0 to 10 against 14 to 20 gives -4,
// against 6 to 20 gives 4.
float Overlap(Vec2 a, Vec2 b) { return std::min(a.y, b.y) - std::max(a.x, b.x); }

// The whole row, where it fits: a button alone would leave its row's text cut off.
void ScrollIntoView(Widget& control) {
    ScrollList* list = control.GetNode().GetInParents<ScrollList>();
    if (!list) return;
    Widget* shown = &control;
    // Climbs from the control to the list and keeps the outermost widget that is no taller than
    // the list. A button of 40 in a row of 60, within content of 900, shows the row in a list of
    // 300.
    for (Node* node = &control.GetNode(); node != &list->GetNode(); node = node->Parent()) {
        Widget* around = node->Get<Widget>();
        if (around && around->GetSize().y <= list->GetSize().y) shown = around;
    }
    list->Reveal(*shown);
}

}  // namespace

int ControllerScreenUIExtension::LineCount() const { return Count(m_ControllerBtnColumnList); }

int ControllerScreenUIExtension::LineLength(int y) const {
    // A line outside the grid has length 0, so searches accept an index such as -1 and simply find
    // nothing.
    return IsIndexOf(m_ControllerBtnColumnList, y) ? Count(m_ControllerBtnColumnList[y].rowList) : 0;
}

ControllerButton* ControllerScreenUIExtension::GetControllerButton(int x, int y) const {
    y = ClampInt(y, 0, LineCount() - 1);
    // Also covers an empty grid, where no index is valid whatever the clamp gives.
    if (LineLength(y) == 0) return nullptr;
    return m_ControllerBtnColumnList[y].rowList[ClampInt(x, 0, LineLength(y) - 1)];
}

Vec2i ControllerScreenUIExtension::GetControllerButtonIndex(const ControllerButton* button) const {
    Vec2i last(-1);
    for (int y = 0; y < LineCount(); ++y) {
        for (int x = 0; x < LineLength(y); ++x) {
            // A button may stand in several places; the last one counts. Null matches an empty
            // place, so callers that may pass null have to check for it.
            if (GetControllerButton(x, y) == button) last = {x, y};
        }
    }
    return last;
}

ECtrlBtnXChangeMethod ControllerScreenUIExtension::GetCtrlBtnXChangeMethod(int y) const {
    return IsIndexOf(m_CtrlBtnXChangeMethodList, y) ? m_CtrlBtnXChangeMethodList[y] : ECtrlBtnXChangeMethod::Normal;
}

int ControllerScreenUIExtension::FindActive(int y, int x, int direction) const {
    // A start outside the line gives -1 at once, which lets callers pass the place after the last
    // one.
    for (; x >= 0 && x < LineLength(y); x += direction) {
        const ControllerButton* button = GetControllerButton(x, y);
        if (button && button->IsActive()) return x;
    }
    return -1;
}

int ControllerScreenUIExtension::FindActiveLine(int y, int direction) const {
    for (; y >= 0 && y < LineCount(); y += direction) {
        // One active button is enough to make a line count.
        if (LastActive(y) >= 0) return y;
    }
    return -1;
}

// Looks first towards the end of the line that is nearer.
int ControllerScreenUIExtension::NearestActive(int y, int x) const {
    // A place beyond the last active one is pulled back to it, and a line with none active starts
    // at 0.
    x = std::max(std::min(x, LastActive(y)), 0);
    // In a line of 5 where only places 0 and 4 are active, x = 2 looks left first (4 > 5 is false)
    // and finds 0, while x = 3 looks right (6 > 5) and finds 4.
    const int direction = 2 * x > LineLength(y) ? 1 : -1;
    const int found = FindActive(y, x, direction);
    return found >= 0 ? found : std::max(FindActive(y, x, -direction), 0);
}

// Of the buttons under about the most of the span, those about the nearest to its middle; of these, the one towards the
// end of the line that the span is nearer to, as a wide key at a keyboard's edge stands for the keys above that edge.
int ControllerScreenUIExtension::NearestAcross(int y, Vec2 span) const {
    const auto spanAt = [&](int x) { return SpanAcross(*GetControllerButton(x, y)); };
    std::vector<int> places(size_t(LineLength(y)));
    // Taking the maximum below needs at least one place.
    if (places.empty()) return 0;
    std::iota(places.begin(), places.end(), 0);
    // The tolerance grows with the span: one 200 wide treats differences up to 20 as equal.
    const float about = (span.y - span.x) * kAboutAlike;
    const auto keepAboutTheMost = [&](const auto& measure) {
        // The best value is taken from the places still left, so the second pass compares only
        // those that passed the first.
        const float most = std::ranges::max(places | std::views::transform(measure));
        std::erase_if(places, [&](int x) { return measure(x) < most - about; });
    };
    keepAboutTheMost([&](int x) { return Overlap(spanAt(x), span); });
    // Negated, so that the greatest value is the nearest middle. From a span of 0 to 200, buttons
    // at 0 to 100 and 100 to 200 overlap alike and are equally near, so both remain.
    keepAboutTheMost([&](int x) { return -std::abs(Middle(spanAt(x)) - Middle(span)); });
    // Takes the first and last button as the line's edges, so a line has to be ordered from left
    // to right. An exact middle goes to the left one.
    const float lineMiddle = (spanAt(0).x + spanAt(LineLength(y) - 1).y) / 2;
    return Middle(span) > lineMiddle ? places.back() : places.front();
}

// Up and down and back again comes back to where it began, though a wide button lay between.
Vec2 ControllerScreenUIExtension::SpanOfVerticalRun() {
    // The run lasts while the selection is still where the last vertical move left it; a sideways
    // move or a new selection starts a new span.
    if (m_CurrentControllerButton != m_VerticalRunEnd) m_VerticalRunSpan = SpanAcross(*m_CurrentControllerButton);
    return m_VerticalRunSpan;
}

void ControllerScreenUIExtension::UpdateControllerBtnIndex_X(int addX) {
    const int direction = addX < 0 ? -1 : 1;
    // Starts beside the current place, so the current button is not found again.
    const int found = FindActive(m_CurrentCtrlBtnYIndex, m_CurrentCtrlBtnXIndex + addX, direction);
    if (found >= 0) {
        m_CurrentCtrlBtnXIndex = found;
    } else {
        LeaveLineSideways(direction);
    }
    SelectCurrent();
}

void ControllerScreenUIExtension::LeaveLineSideways(int direction) {
    // With m_LoopWithinRowOnly the line does not change and the selection goes round to its other
    // end.
    if (!m_LoopWithinRowOnly) {
        if (m_SettingScreenLoopSpecial) return EvaluateSpecialLoopCaseForSettingScreen();
        const Vec2i before(m_CurrentCtrlBtnXIndex, m_CurrentCtrlBtnYIndex);
        // Right goes on to the next line and left to the one before, without selecting yet, as the
        // place in that line is settled below.
        UpdateControllerBtnIndex_Y(direction, true);
        // No other line to go to: the move above may have changed X, so it is put back and the
        // selection stays where it was.
        if (m_CurrentCtrlBtnYIndex == before.y && !m_CanLoopY) {
            m_CurrentCtrlBtnXIndex = before.x;
            return;
        }
    }
    const int y = m_CurrentCtrlBtnYIndex;
    // Enters from the side it came from: rightwards at the first active place, leftwards at the
    // last.
    m_CurrentCtrlBtnXIndex = direction > 0 ? FindActive(y, 0, 1) : LastActive(y);
}

void ControllerScreenUIExtension::EvaluateSpecialLoopCaseForSettingScreen() {
    constexpr auto kTab = ECtrlBtnXChangeMethod::SettingScreenSkipSideButtonIndexY;
    const int tabCount = int(std::ranges::count(m_CtrlBtnXChangeMethodList, kTab));
    const bool isOnTab = GetCtrlBtnXChangeMethod(m_CurrentCtrlBtnYIndex) == kTab;
    // From a tab to the first active line of the page, and from the page to the fixed line
    // m_IndexYWhenLoopXEnd.
    m_CurrentCtrlBtnYIndex = isOnTab ? FindActiveLine(tabCount, 1) : m_IndexYWhenLoopXEnd;
    m_CurrentCtrlBtnXIndex = FindActive(m_CurrentCtrlBtnYIndex, 0, 1);
}

int ControllerScreenUIExtension::NextLine(int addY) const {
    const int direction = addY < 0 ? -1 : 1;
    int line = FindActiveLine(m_CurrentCtrlBtnYIndex + addY, direction);
    // Past the end the search starts again from the opposite end, if the screen allows it. It may
    // come round to the current line.
    if (line < 0 && m_CanLoopY) line = FindActiveLine(direction > 0 ? 0 : LineCount() - 1, direction);
    return line < 0 ? m_CurrentCtrlBtnYIndex : line;
}

void ControllerScreenUIExtension::UpdateControllerBtnIndex_Y(int addY, bool ignoreUpdateControllerBtn) {
    // Noted before the line is left, so that ApplyLineRule can put X back when the line is entered
    // again.
    if (GetCtrlBtnXChangeMethod(m_CurrentCtrlBtnYIndex) == ECtrlBtnXChangeMethod::RememberIndexX) {
        m_LastChangeMethodCtrlBtnXIndex = m_CurrentCtrlBtnXIndex;
    }
    const bool isAcross = m_FollowsLayout && m_CurrentControllerButton;
    // Taken while the old button is still selected, since the span is that of the place being
    // left.
    const Vec2 span = isAcross ? SpanOfVerticalRun() : Vec2(0);
    const int y = m_CurrentCtrlBtnYIndex = NextLine(addY);
    m_CurrentCtrlBtnXIndex = isAcross ? NearestAcross(y, span) : NearestActive(y, m_CurrentCtrlBtnXIndex);
    // The line's rule comes after the general choice of X and overrides it.
    ApplyLineRule(addY);
    if (ignoreUpdateControllerBtn) return;
    SelectCurrent();
    // Read after selecting, as SelectCurrent may have clamped the place or selected nothing.
    m_VerticalRunEnd = m_CurrentControllerButton;
}

void ControllerScreenUIExtension::ApplyLineRule(int addY) {
    using enum ECtrlBtnXChangeMethod;
    const ECtrlBtnXChangeMethod rule = GetCtrlBtnXChangeMethod(m_CurrentCtrlBtnYIndex);
    if (rule == AlwaysZeroifGoDown && addY > 0) m_CurrentCtrlBtnXIndex = 0;
    if (rule == AlwaysGoIndexYOne) m_CurrentCtrlBtnYIndex = 1;
    if (rule == RememberIndexX) m_CurrentCtrlBtnXIndex = m_LastChangeMethodCtrlBtnXIndex;
}

void ControllerScreenUIExtension::EvaluateCtrlBtnActiveChanged() {
    if (!m_CurrentControllerButton) return;
    ReadLayout();
    // Goes to the nearest active line above, or round to the bottom where looping is allowed, and
    // selects again there.
    UpdateControllerBtnIndex_Y(-1, false);
}

void ControllerScreenUIExtension::ReadLayout() {
    if (!m_FollowsLayout) return;
    m_ControllerBtnColumnList = ReadMenuLayout(GetNode());
    const Vec2i place = GetControllerButtonIndex(m_CurrentControllerButton);
    // When the button has gone from the layout, the old indices stay, so KeepSelectionShown can
    // look near them.
    if (place.x < 0) return;
    m_CurrentCtrlBtnXIndex = place.x;
    m_CurrentCtrlBtnYIndex = place.y;
}

void ControllerScreenUIExtension::SelectStart() {
    Vec2i place = GetControllerButtonIndex(m_StartControllerButton);
    // The null check matters, as null would match an empty place in the grid.
    if (place.x < 0 || !m_StartControllerButton || !m_StartControllerButton->IsActive()) {
        place = GetControllerButtonIndex(FirstUsefulButton(m_ControllerBtnColumnList, m_CloseScreenBtn));
    }
    // A place of (-1, -1) is clamped to the first place by SelectCurrent.
    m_CurrentCtrlBtnXIndex = place.x;
    m_CurrentCtrlBtnYIndex = place.y;
    SelectCurrent();
    // Gives the line a remembered place from the start, before it has been left for the first
    // time.
    if (GetCtrlBtnXChangeMethod(m_CurrentCtrlBtnYIndex) == ECtrlBtnXChangeMethod::RememberIndexX) {
        m_LastChangeMethodCtrlBtnXIndex = m_CurrentCtrlBtnXIndex;
    }
}

void ControllerScreenUIExtension::SelectControl(Control& control) {
    // The grid has to be current before the control is looked up in it.
    ReadLayout();
    const ControllerButton& button = ControllerButton::Of(control);
    const Vec2i place = GetControllerButtonIndex(&button);
    if (place.x < 0 || !button.IsActive()) return;
    m_CurrentCtrlBtnXIndex = place.x;
    m_CurrentCtrlBtnYIndex = place.y;
    SelectCurrent();
}

// A button that was hidden hands the selection to whichever has taken its place, or else to one near it.
void ControllerScreenUIExtension::KeepSelectionShown() {
    if (m_CurrentControllerButton && m_CurrentControllerButton->IsActive()) return;
    ReadLayout();
    if (!m_CurrentControllerButton) return SelectStart();
    int y = FindActiveLine(std::min(m_CurrentCtrlBtnYIndex, LineCount() - 1), -1);
    // Nothing above was active, so the search from the top finds the first line below, or -1 when
    // the whole screen has none.
    if (y < 0) y = FindActiveLine(0, 1);
    m_CurrentCtrlBtnYIndex = y;
    m_CurrentCtrlBtnXIndex = NearestActive(y, m_CurrentCtrlBtnXIndex);
    SelectCurrent();
}

void ControllerScreenUIExtension::SelectCurrent() {
    // The callers may leave -1 or a place past the end, so both indices are brought into the grid
    // here, the line first because the length depends on it.
    m_CurrentCtrlBtnYIndex = ClampInt(m_CurrentCtrlBtnYIndex, 0, LineCount() - 1);
    m_CurrentCtrlBtnXIndex = ClampInt(m_CurrentCtrlBtnXIndex, 0, LineLength(m_CurrentCtrlBtnYIndex) - 1);
    ControllerButton* button = GetControllerButton(m_CurrentCtrlBtnXIndex, m_CurrentCtrlBtnYIndex);
    // An inactive place leaves nothing selected; the next update then begins again at SelectStart.
    Select(button && button->IsActive() ? button : nullptr);
    if (m_CurrentControllerButton && button->m_CanScrollerSlide) ScrollIntoView(*button->m_Button);
}

void ControllerScreenUIExtension::Select(ControllerButton* button) {
    // A screen without the pad only remembers the button. Its highlight is drawn when the focus
    // returns and OnCloseChildScreen selects it again.
    const bool hasPad = ControllerScreenUIExtManager::Current() == this;
    // The old highlight goes before the new one comes: both may be the same shared frame, which
    // deactivating hides.
    if (hasPad && m_CurrentControllerButton) m_CurrentControllerButton->OnSelectionDeactivate();
    m_CurrentControllerButton = button;
    if (hasPad && button) button->OnSelectionActive();
}
